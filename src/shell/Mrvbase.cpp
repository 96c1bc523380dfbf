// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mrvbase.h"

#include "Autor.h"
#include "Novaver.h"
#include "Progr.h"
#include "common/Picture.h"
#include "common/Report.h"
#include "common/Services.h"
#include "shell/core/Placement.h"
#include "shell/core/ShellValues.h"
#include "shell/core/ZkusebniStranka.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace mervik {

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }

// A window's frame is known only once it has been shown, so Qt puts the
// first showing's client area, not its frame, where the window was moved:
// the first opening would land a caption higher than the later ones. At
// that first showing the main window's frame stands in for the window's
// own; should the window manager frame it otherwise, the frame is put in
// place as soon as it is known.
class PrvniZobrazeni : public QObject {
public:
    PrvniZobrazeni(QWidget* main) : QObject(main), main_(main) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        const auto type = e->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::WindowActivate) return false;
        auto* w = qobject_cast<QDialog*>(o);
        if (!w || !w->isWindow()) return false;
        const bool frameKnown = w->frameGeometry() != w->geometry();
        if (type == QEvent::Show) {
            if (frameKnown || !w->testAttribute(Qt::WA_Moved)) return false;
            const QPoint frame = w->pos();
            w->setProperty(kRam, frame);
            w->move(frame + (main_->geometry().topLeft() - main_->frameGeometry().topLeft()));
            return false;
        }
        const QVariant wanted = w->property(kRam);
        // a window manager that adds no frame never tells it: the activation ends the wait
        if (!wanted.isValid() || (!frameKnown && type != QEvent::WindowActivate)) return false;
        w->setProperty(kRam, QVariant());
        // a centred dialog is centred with its real frame
        auto* info = qobject_cast<InformacniOkno*>(w);
        const QPoint frame = info ? info->Stred() : wanted.toPoint();
        if (w->frameGeometry().topLeft() != frame) w->move(frame);
        return false;
    }

private:
    static constexpr const char* kRam = "mervikRam";
    QWidget* main_;
};
} // namespace

TFmrvbase::TFmrvbase(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                                 Qt::WindowCloseButtonHint) {
    setObjectName("Fmrvbase");
    setWindowTitle(u("Mervik výpočty"));
    registr_ = new Okna(this);
    qApp->installEventFilter(new PrvniZobrazeni(this));

    auto* central = new QWidget(this);
    central->setObjectName("Client");
    setCentralWidget(central);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 6);
    v->setSpacing(6);

    Panel1 = new QFrame(central);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setFixedHeight(92);
    auto* pl = new QHBoxLayout(Panel1);
    pl->setContentsMargins(7, 7, 6, 7);
    pl->setSpacing(6);
    Image2 = new Obrazek(":/emblem.svg", Panel1);
    Image2->setObjectName("Image2");
    Image1 = new Obrazek(":/banner.svg", Panel1);
    Image1->setObjectName("Image1");
    pl->addWidget(ObrazekVRamu(Image2, QSize(65, 78), Panel1));
    pl->addWidget(ObrazekVRamu(Image1, QSize(257, 78), Panel1));
    pl->addStretch();
    v->addWidget(Panel1);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(7, 0, 7, 0);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(6);
    auto button = [&](const char* name, const char* caption, const char* hint, int row, int col) {
        auto* b = new QPushButton(u(caption), central);
        b->setObjectName(name);
        if (hint) b->setToolTip(u(hint));
        b->setMinimumWidth(60);
        grid->addWidget(b, row, col);
        return b;
    };
    Hmotnost = button("Hmotnost", "&Hmotnost", "Výpočet hmotnosti různých profilů a materiálů", 0, 0);
    Rozvin = button("Rozvin", "&Rozvin", "Výpočet rozvinutých délek plechu pro L, U, Z a C-profil", 0, 1);
    Ohyb = button("Ohyb", "&Ohyb", "Výpočet rozvinutých délek pro obecný úhel ohybu", 0, 2);
    Prumery = button("Prumery", "Průměr&y", "Výpočet mezních rozměrů trubek dle ČSN 42 5715", 0, 3);
    Konec = button("Konec", "&Konec", nullptr, 0, 5);
    Pruziny = button("Pruziny", "Pr&užiny", "Výpočet zkrutných pružin dle ČSN 02 6001", 1, 0);
    Bretez = button("Bretez", "Ř&etězy", "Výpočet řetězových převodů dle ČSN 01 4809", 1, 1);
    Blana = button("Blana", "&Lana", "Výpočet ocelových lan pro jeřáby a zdvihadla dle ČSN 27 0100", 1, 2);
    Bremen = button("Bremen", "Ře&meny", nullptr, 1, 3);
    Bhlp = button("Bhlp", "&Nápověda", nullptr, 1, 5);
    Baprox = button("Baprox", "&Aproximace", nullptr, 2, 5);
    grid->setColumnMinimumWidth(4, 4);
    v->addLayout(grid);

    auto* menu = menuBar();
    menu->setObjectName("Menu");
    auto item = [this](QMenu* m, const char* name, const char* caption) {
        auto* a = m->addAction(u(caption));
        a->setObjectName(name);
        return a;
    };
    QMenu* vyp = menu->addMenu(u("&Výpočty"));
    M1VypHmot1 = item(vyp, "M1VypHmot1", "&Hmotnost");
    M1VypRozv1 = item(vyp, "M1VypRozv1", "&Rozvin");
    M1VypOhyb1 = item(vyp, "M1VypOhyb1", "&Ohyb");
    M1VypPruz1 = item(vyp, "M1VypPruz1", "&Pružiny");
    M1VypLana1 = item(vyp, "M1VypLana1", "&Lana");
    M1VypPrum1 = item(vyp, "M1VypPrum1", "Průměr&y");
    QMenu* prevody = vyp->addMenu(u("Př&evody"));
    M1VypRet1 = item(prevody, "M1VypRet1", "Ř&etězy");
    M1VypRem1 = item(prevody, "M1VypRem1", "Ře&meny");
    vyp->addSeparator();
    M1Aprox = item(vyp, "M1Aprox", "&Aproximace");
    vyp->addSeparator();
    M1Konec1 = item(vyp, "M1Konec1", "&Konec");
    QMenu* nas = menu->addMenu(u("Nás&troje"));
    M1NasSprint1 = item(nas, "M1NasSprint1", "&Font tiskárny");
    M1NasTisk1 = item(nas, "M1NasTisk1", "&Zkušební stránka");
    M1NasIni1 = item(nas, "M1NasIni1", "&Reset INI");
    M1NasStretch1 = item(nas, "M1NasStretch1", "&Obrázky 1:1");
    QMenu* pomoc = menu->addMenu(u("&Pomoc"));
    M1HelpMan1 = item(pomoc, "M1HelpMan1", "&Nápověda");
    M1HelpAutor1 = item(pomoc, "M1HelpAutor1", "O &autorovi");
    M1HelpProgr1 = item(pomoc, "M1HelpProgr1", "O &programu");

    // "Reset INI" waits for the settings to join
    M1NasIni1->setEnabled(false);

    // the information dialogs show the main window's own pictures
    registr_->Pripoj(QString::fromLatin1(TFautor::staticMetaObject.className()), [this](QWidget* parent) {
        auto* d = new TFautor(parent);
        d->PrevezmiObrazek(Image2->Zdroj());
        return d;
    });
    registr_->Pripoj(QString::fromLatin1(TFprogr::staticMetaObject.className()), [this](QWidget* parent) {
        auto* d = new TFprogr(parent);
        d->PrevezmiObrazek(Image1->Zdroj());
        return d;
    });
    registr_->Pripoj<TFNovaver>();
    connect(M1NasSprint1, &QAction::triggered, this, &TFmrvbase::M1NasSprint1Click);
    connect(M1NasTisk1, &QAction::triggered, this, &TFmrvbase::M1NasTisk1Click);
    connect(M1NasStretch1, &QAction::triggered, this, &TFmrvbase::M1NasStretch1Click);
    connect(M1HelpAutor1, &QAction::triggered, this, &TFmrvbase::M1HelpAutor1Click);
    connect(M1HelpProgr1, &QAction::triggered, this, &TFmrvbase::M1HelpProgr1Click);

    const std::array<Vstup, static_cast<size_t>(Kalkulacka::Pocet)> vstupy{{
        {Hmotnost, M1VypHmot1}, {Rozvin, M1VypRozv1}, {Ohyb, M1VypOhyb1}, {Prumery, M1VypPrum1},
        {Pruziny, M1VypPruz1}, {Bretez, M1VypRet1}, {Blana, M1VypLana1}, {Bremen, M1VypRem1},
        {Baprox, M1Aprox},
    }};
    vstupy_ = vstupy;
    for (size_t i = 0; i < vstupy_.size(); ++i) {
        auto which = static_cast<Kalkulacka>(i);
        auto open = [this, which] { OtevriKalkulacku(which); };
        connect(vstupy_[i].button, &QPushButton::clicked, this, open);
        connect(vstupy_[i].action, &QAction::triggered, this, open);
        vstupy_[i].button->setEnabled(false);
        vstupy_[i].action->setEnabled(false);
    }

    connect(Konec, &QPushButton::clicked, this, &QWidget::close);
    connect(M1Konec1, &QAction::triggered, this, &QWidget::close);
    auto help = [] { Sluzby().HelpContents(); };
    connect(Bhlp, &QPushButton::clicked, this, help);
    connect(M1HelpMan1, &QAction::triggered, this, help);

    setFixedSize(sizeHint().expandedTo(QSize(341, 175 + menuBar()->sizeHint().height())));
}

void TFmrvbase::PripojOkno(Kalkulacka which, const QString& className, Okna::Tovarna tovarna) {
    const auto i = static_cast<size_t>(which);
    const bool joined = static_cast<bool>(tovarna);
    tridy_[i] = joined ? className : QString();
    if (joined) registr_->Pripoj(className, std::move(tovarna));
    vstupy_[i].button->setEnabled(joined);
    vstupy_[i].action->setEnabled(joined);
}

QDialog* TFmrvbase::Okno(Kalkulacka which) {
    const QString& c = tridy_[static_cast<size_t>(which)];
    if (c.isEmpty()) return nullptr;
    if (QDialog* w = registr_->Hotove(c)) return w;
    QDialog* w = registr_->Dej(c, this);
    if (w) {
        // placed as if it had been there all along
        const auto p = PolohaOstatnich();
        w->move(p.left, p.top);
    }
    return w;
}

QDialog* TFmrvbase::Hotove(Kalkulacka which) const {
    const QString& c = tridy_[static_cast<size_t>(which)];
    return c.isEmpty() ? nullptr : registr_->Hotove(c);
}

int TFmrvbase::clientHeight() const { return centralWidget()->height(); }

int TFmrvbase::outerHeight() const { return frameGeometry().height(); }

shell::Poloha TFmrvbase::PolohaOstatnich() const {
    const QRect frame = frameGeometry();
    return shell::UmisteniOkna({frame.left(), frame.top()}, outerHeight(), clientHeight(), Panel1->height());
}

void TFmrvbase::UmistiOstatni() {
    const auto p = PolohaOstatnich();
    // a window not built yet is placed when it is opened
    for (size_t i = 0; i < tridy_.size(); ++i)
        if (QDialog* w = Hotove(static_cast<Kalkulacka>(i))) w->move(p.left, p.top);
}

void TFmrvbase::PresunNa(int left, int top) {
    obnova_.reset();
    // Before the first showing a move is taken for the client area, and a
    // move to where the window already is for no position at all: the window
    // manager would put the window where it likes.
    if (frameGeometry() == geometry() && windowHandle()) windowHandle()->setFramePosition(QPoint(left, top));
    else move(left, top);
}

void TFmrvbase::ObnovPolohu(int calculatorLeft, int calculatorTop) {
    obnova_ = shell::Poloha{calculatorLeft, calculatorTop};
    obnovDleRamu();
}

void TFmrvbase::obnovDleRamu() {
    if (!obnova_) return;
    ramObnovy_ = outerHeight() - clientHeight();
    const auto p = shell::PolohaHlavnihoOkna(*obnova_, outerHeight(), clientHeight(), Panel1->height());
    // the stored position may lie off every screen: the frame stays visible
    std::vector<shell::Plocha> screens;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        screens.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    const auto q = shell::NaObrazovku(p, frameGeometry().width(), outerHeight(), screens);
    move(q.left, q.top);
}

bool TFmrvbase::event(QEvent* event) {
    const bool r = QMainWindow::event(event);
    // A window manager adds its frame only after the window is first shown;
    // the restored position must count that frame, or the window would
    // creep down by its caption on every start.
    if (obnova_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                    event->type() == QEvent::WindowActivate)) {
        if (outerHeight() - clientHeight() != ramObnovy_) obnovDleRamu();
        if (event->type() == QEvent::WindowActivate) obnova_.reset();
    }
    return r;
}

void TFmrvbase::OtevriKalkulacku(Kalkulacka which) {
    QDialog* w = Okno(which);
    if (!w) return;
    UmistiOstatni();
    Sluzby().ShowModal(w);
}

void TFmrvbase::showEvent(QShowEvent* event) {
    // the first activation: calculator windows are modal, so the main
    // window is not activated again in a way that matters
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
    QMainWindow::showEvent(event);
}

void TFmrvbase::FormActivate() {
    // the settings first: the steps after them rely on what they hold
    if (PriAktivaci && !PriAktivaci()) return;
    const QDate dnes = QDate::currentDate();
    // once the main window is on the screen, so that the reminder is not
    // alone on it
    if (shell::UkazUpozorneni(shell::Shell, dnes.year(), dnes.month(), dnes.day()))
        QTimer::singleShot(0, this, &TFmrvbase::ukazUpozorneni);
    NastavObrazky();
}

void TFmrvbase::ukazUpozorneni() {
    if (QDialog* d = registr_->Dej<TFNovaver>()) Sluzby().ShowModal(d);
}

void TFmrvbase::NastavObrazky() {
    const bool stretch = shell::Shell.Obrazky != 0;
    M1NasStretch1->setText(u(stretch ? "&Obrázky 1:1 NE" : "&Obrázky 1:1 ANO"));
    Obrazek::NastavRoztazeniVsech(stretch);
}

void TFmrvbase::M1NasStretch1Click() {
    shell::Shell.Obrazky = shell::Shell.Obrazky == 1 ? 0 : 1;
    NastavObrazky();
}

void TFmrvbase::M1NasSprint1Click() {
    TiskovePismo& pismo = PismoTiskarny();
    QFont font = PismoProTisk(pismo);
    if (!Sluzby().FontDialog(this, font)) return;
    // Qt chooses glyphs by Unicode, so the character set stays as stored
    pismo.nazev = font.family();
    const int size = font.pointSize() > 0 ? font.pointSize() : static_cast<int>(font.pointSizeF() + 0.5);
    if (size > 0) pismo.velikost = std::min(size, 1000);
}

void TFmrvbase::M1NasTisk1Click() { TiskniZpravu(this, shell::ZkusebniStranka()); }

void TFmrvbase::M1HelpAutor1Click() {
    if (QDialog* d = registr_->Dej<TFautor>()) Sluzby().ShowModal(d);
}

void TFmrvbase::M1HelpProgr1Click() {
    if (QDialog* d = registr_->Dej<TFprogr>()) Sluzby().ShowModal(d);
}

void TFmrvbase::FormClose() {
    UmistiOstatni();
    if (PriZavreni) PriZavreni();
}

void TFmrvbase::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TFmrvbase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        Sluzby().HelpContext(1);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace mervik
