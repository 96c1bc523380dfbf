// SPDX-License-Identifier: GPL-3.0-or-later
// The real start-up, timed from outside: the program quits by itself at the
// first idle moment of its main window. With --okna it first opens and
// closes every calculator window through its button (with --uvolnit each
// gives back its painting buffers when hidden, as UvolniSkryteOkno does);
// with --rss it prints its resident set at each step.
#include "Necinnost.h"
#include "Sluzby.h"
#include "Start.h"
#include "common/Picture.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

#include <cstdio>
#include <cstring>

using namespace mervik::bench;

int main(int argc, char** argv) {
    bool okna = false, rss = false, uvolnit = false;
    for (int i = 1; i < argc; ++i) {
        okna |= std::strcmp(argv[i], "--okna") == 0;
        rss |= std::strcmp(argv[i], "--rss") == 0;
        uvolnit |= std::strcmp(argv[i], "--uvolnit") == 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Mervik");
    PripravProstredi();
    QMainWindow* w = Spust();
    PriNecinnosti(w, [&] {
        if (rss) std::fprintf(stderr, "shown %ld kB\n", RssKb());
        if (okna) {
            TicheSluzby sluzby;
            sluzby.priModalnim = [&](QDialog* d) {
                UkazAPockej(d);
                SkryjAPockej(d);
                if (uvolnit) mervik::UvolniSkryteOkno(d);
                if (rss) std::fprintf(stderr, "%s %ld kB\n", qPrintable(d->objectName()), RssKb());
                return int(QDialog::Rejected);
            };
            for (const char* b : {"Hmotnost", "Rozvin", "Ohyb", "Prumery", "Pruziny", "Bretez", "Blana", "Bremen",
                                  "Baprox"})
                if (auto* button = w->findChild<QPushButton*>(b)) button->click();
        }
        if (rss) std::fprintf(stderr, "peak %ld kB\n", SpickaRssKb());
        QCoreApplication::quit();
    });
    const int rc = QApplication::exec();
    Ukonci(w);
    return rc;
}
