// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prohlizec.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace mervik::help {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

std::vector<std::string> Std(const QStringList& l) {
    std::vector<std::string> v;
    for (const QString& s : l) v.push_back(s.toStdString());
    return v;
}

// Table headings take their colours from the palette, so that they stay
// readable under a dark one too.
QString styl(const QPalette& p) {
    return QStringLiteral("h1 { font-size: 17pt; margin-bottom: 10px; }"
                          "h2 { font-size: 13pt; margin-top: 14px; }"
                          "h3 { font-size: 11pt; margin-top: 10px; }"
                          "th { background-color: %1; color: %2; }"
                          "code { font-family: monospace; }")
        .arg(p.color(QPalette::AlternateBase).name(), p.color(QPalette::Text).name());
}
} // namespace

TFprohlizec::TFprohlizec(QWidget* parent) : QWidget(parent) {
    setObjectName("TFprohlizec");
    setWindowTitle(QString::fromUtf8("Mervik - nápověda"));

    Bobsah = new QPushButton(QString::fromUtf8("&Obsah"), this);
    Bobsah->setObjectName("Bobsah");
    Bzpet = new QPushButton(QString::fromUtf8("&Zpět"), this);
    Bzpet->setObjectName("Bzpet");
    Bvpred = new QPushButton(QString::fromUtf8("&Vpřed"), this);
    Bvpred->setObjectName("Bvpred");

    Seznam = new QListWidget(this);
    Seznam->setObjectName("Seznam");
    Seznam->setAccessibleName(QString::fromUtf8("Témata nápovědy"));
    Text = new QTextBrowser(this);
    Text->setObjectName("Text");
    Text->setOpenLinks(false);
    Text->document()->setDefaultStyleSheet(styl(palette()));

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Bobsah);
    tlacitka->addWidget(Bzpet);
    tlacitka->addWidget(Bvpred);
    tlacitka->addStretch();

    auto* delic = new QSplitter(Qt::Horizontal, this);
    delic->addWidget(Seznam);
    delic->addWidget(Text);
    delic->setStretchFactor(1, 1);
    delic->setSizes({290, 690});

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(tlacitka);
    sloupec->addWidget(delic, 1);
    resize(1000, 720);

    connect(Bobsah, &QPushButton::clicked, this, [this] {
        if (const Tema* t = soubor_.ok ? soubor_.napoveda.Obsah() : nullptr) UkazTema(Q(t->id));
    });
    connect(Bzpet, &QPushButton::clicked, this, [this] {
        const std::string id = historie_.Zpet();
        if (!id.empty()) Ukaz(StrankaTematu(soubor_, id), false);
    });
    connect(Bvpred, &QPushButton::clicked, this, [this] {
        const std::string id = historie_.Vpred();
        if (!id.empty()) Ukaz(StrankaTematu(soubor_, id), false);
    });
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, Bzpet, &QPushButton::click);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, Bvpred, &QPushButton::click);
    connect(Text, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "tema") UkazTema(url.path());
    });
    connect(Seznam, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!plnim_ && item) UkazTema(item->data(Qt::UserRole).toString());
    });
    Tlacitka();
}

QString TFprohlizec::Zobraz(const QStringList& argumenty) {
    const Pozadavek p = RozeberPozadavek(Std(argumenty));
    const QString cesta = Q(p.soubor);
    if (cesta != cesta_) historie_.Vymaz();
    cesta_ = cesta;
    soubor_ = p.soubor.empty() ? NactenaNapoveda{} : NactiNapovedu(p.soubor);
    if (p.soubor.empty()) soubor_.chyba = "Nebyl zadán soubor nápovědy.";
    NaplnSeznam();
    const Stranka s = Vyhodnot(p, soubor_);
    Ukaz(s, true);
    Vynes();
    return Q(Odpoved(s));
}

void TFprohlizec::UkazTema(const QString& id) { Ukaz(StrankaTematu(soubor_, id.toStdString()), true); }

void TFprohlizec::Ukaz(const Stranka& s, bool doHistorie) {
    zobrazene_ = Q(s.id);
    if (doHistorie && !s.id.empty()) historie_.Navstiv(s.id);
    html_ = Q(s.html);
    Text->setHtml(html_);
    setWindowTitle(QString::fromUtf8("Mervik - nápověda: ") + Q(s.nazev));

    plnim_ = true;
    Seznam->setCurrentItem(nullptr);
    for (int i = 0; i < Seznam->count(); ++i)
        if (Seznam->item(i)->data(Qt::UserRole).toString() == zobrazene_ && !zobrazene_.isEmpty())
            Seznam->setCurrentRow(i);
    plnim_ = false;
    Tlacitka();
}

void TFprohlizec::NaplnSeznam() {
    plnim_ = true;
    Seznam->clear();
    if (soubor_.ok)
        for (const Tema& t : soubor_.napoveda.temata) {
            auto* item = new QListWidgetItem(Q(t.nazev), Seznam);
            item->setData(Qt::UserRole, Q(t.id));
        }
    plnim_ = false;
}

void TFprohlizec::Tlacitka() {
    Bzpet->setEnabled(historie_.MuzeZpet());
    Bvpred->setEnabled(historie_.MuzeVpred());
    Bobsah->setEnabled(soubor_.ok && soubor_.napoveda.Obsah());
}

void TFprohlizec::Vynes() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TFprohlizec::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        Text->document()->setDefaultStyleSheet(styl(palette()));
        // the page on show is laid out again in the new colours
        if (!html_.isEmpty()) Text->setHtml(html_);
    }
    QWidget::changeEvent(event);
}

} // namespace mervik::help
