#include "Startup.h"

#include "belts/Remeny.h"
#include "chains/Retez.h"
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
#include "springs/Pruzina.h"
#include "tubes/Prumer.h"
#include "weight/Hmotmenu.h"
#include "weight/Kulatina.h"
#include "weight/Materia.h"
#include "weight/Plech.h"
#include "weight/Profil.h"
#include "weight/Trubka.h"

namespace mervik {

TFmrvbase* VytvorOkna() {
    auto* Fmrvbase = new TFmrvbase;
    // calculators and their dialogs, in the order of creation
    Flzadej = new TFlzadej(Fmrvbase);
    Fohybhlme = new TFohybhlme(Fmrvbase);
    Fuzadej = new TFuzadej(Fmrvbase);
    Fczadej = new TFczadej(Fmrvbase);
    Fobzadej = new TFobzadej(Fmrvbase);
    Fobecoh = new TFobecoh(Fmrvbase);
    Fscal = new TFscal(Fmrvbase);

    // windows not yet built on first need are handed over as they are
    auto hotove = [Fmrvbase](Kalkulacka which, QDialog* w) {
        Fmrvbase->PripojOkno(which, QString::fromLatin1(w->metaObject()->className()),
                             [w](QWidget*) { return w; });
        Fmrvbase->Okno(which);
    };
    Fmrvbase->PripojOkno<TFhmotmenu>(Kalkulacka::Hmotnost);
    Fmrvbase->Registr()->Pripoj<TFmateria>();
    Fmrvbase->Registr()->Pripoj<TFplech>();
    Fmrvbase->Registr()->Pripoj<TFkulatina>();
    Fmrvbase->Registr()->Pripoj<TFtrubka>();
    Fmrvbase->Registr()->Pripoj<TFProfil>();
    hotove(Kalkulacka::Rozvin, Fohybhlme);
    hotove(Kalkulacka::Ohyb, Fobecoh);
    Fmrvbase->PripojOkno<TFprumer>(Kalkulacka::Prumery);
    Fmrvbase->PripojOkno<TFlano>(Kalkulacka::Lana);
    Fmrvbase->PripojOkno<TFaprox>(Kalkulacka::Aprox);
    Fmrvbase->PripojOkno<TFpruzina>(Kalkulacka::Pruziny);
    Fmrvbase->PripojOkno<TFretez>(Kalkulacka::Retezy);
    Fmrvbase->PripojOkno<TFremeny>(Kalkulacka::Remeny);
    return Fmrvbase;
}

} // namespace mervik
