// SPDX-License-Identifier: GPL-3.0-or-later
// The bare program: shows its main window and quits at the first idle
// moment. With --dialog it then opens and closes its dialog first; with
// --rss it prints its resident set at each step.
#include "Necinnost.h"
#include "bare/Holy.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

using namespace mervik::bench;

int main(int argc, char** argv) {
    bool dialog = false, rss = false;
    for (int i = 1; i < argc; ++i) {
        dialog |= std::strcmp(argv[i], "--dialog") == 0;
        rss |= std::strcmp(argv[i], "--rss") == 0;
    }
    QApplication app(argc, argv);
    QMainWindow* w = HoleOkno();
    QDialog* d = HolyDialog(w);
    w->show();
    PriNecinnosti(w, [&] {
        if (rss) std::fprintf(stderr, "shown %ld kB\n", RssKb());
        if (dialog) {
            UkazAPockej(d);
            SkryjAPockej(d);
            if (rss) std::fprintf(stderr, "dialog %ld kB\n", RssKb());
        }
        if (rss) std::fprintf(stderr, "peak %ld kB\n", SpickaRssKb());
        QCoreApplication::quit();
    });
    const int rc = QApplication::exec();
    delete w;
    return rc;
}
