#include "Startup.h"

#include "common/Aprox.h"
#include "ropes/Lano.h"
#include "shell/Mrvbase.h"
#include "sheetmetal/Czadej.h"
#include "sheetmetal/Lzadej.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Obzadej.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/Uzadej.h"
#include "tubes/Prumer.h"
#include "weight/Hmotmenu.h"
#include "weight/Kulatina.h"
#include "weight/Materia.h"
#include "weight/Plech.h"
#include "weight/Profil.h"
#include "weight/Trubka.h"

namespace mervik {

void VytvorOkna() {
    Fmrvbase = new TFmrvbase;
    // calculators and their dialogs, in the order of creation
    Fhmotmenu = new TFhmotmenu(Fmrvbase);
    Fmateria = new TFmateria(Fhmotmenu);
    Fplech = new TFplech(Fhmotmenu);
    Fkulatina = new TFkulatina(Fhmotmenu);
    Ftrubka = new TFtrubka(Fhmotmenu);
    FProfil = new TFProfil(Fhmotmenu);

    // windows not yet built on first need are handed over as they are
    auto hotove = [](Kalkulacka which, QDialog* w) {
        Fmrvbase->PripojOkno(which, QString::fromLatin1(w->metaObject()->className()),
                             [w](QWidget*) { return w; });
        Fmrvbase->Okno(which);
    };
    hotove(Kalkulacka::Hmotnost, Fhmotmenu);
    Fmrvbase->PripojOkno<TFohybhlme>(Kalkulacka::Rozvin);
    Fmrvbase->PripojOkno<TFobecoh>(Kalkulacka::Ohyb);
    Fmrvbase->Registr()->Pripoj<TFlzadej>();
    Fmrvbase->Registr()->Pripoj<TFuzadej>();
    Fmrvbase->Registr()->Pripoj<TFczadej>();
    Fmrvbase->Registr()->Pripoj<TFobzadej>();
    Fmrvbase->Registr()->Pripoj<TFscal>();
    // the drawing scale is read at start, whether or not it is ever shown
    PripojMeritko(Fmrvbase);
    Fmrvbase->PripojOkno<TFprumer>(Kalkulacka::Prumery);
    Fmrvbase->PripojOkno<TFlano>(Kalkulacka::Lana);
    Fmrvbase->PripojOkno<TFaprox>(Kalkulacka::Aprox);
}

} // namespace mervik
