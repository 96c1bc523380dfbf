#include "Startup.h"

#include "belts/Remeny.h"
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
    Flzadej = new TFlzadej(Fmrvbase);
    Fohybhlme = new TFohybhlme(Fmrvbase);
    Fuzadej = new TFuzadej(Fmrvbase);
    Fczadej = new TFczadej(Fmrvbase);
    Fobzadej = new TFobzadej(Fmrvbase);
    Fobecoh = new TFobecoh(Fmrvbase);
    Fscal = new TFscal(Fmrvbase);
    Faprox = new TFaprox(Fmrvbase);
    Flano = new TFlano(Fmrvbase);
    Fprumer = new TFprumer(Fmrvbase);

    // windows not yet built on first need are handed over as they are
    auto hotove = [](Kalkulacka which, QDialog* w) {
        Fmrvbase->PripojOkno(which, QString::fromLatin1(w->metaObject()->className()),
                             [w](QWidget*) { return w; });
        Fmrvbase->Okno(which);
    };
    hotove(Kalkulacka::Hmotnost, Fhmotmenu);
    hotove(Kalkulacka::Rozvin, Fohybhlme);
    hotove(Kalkulacka::Ohyb, Fobecoh);
    hotove(Kalkulacka::Prumery, Fprumer);
    hotove(Kalkulacka::Lana, Flano);
    hotove(Kalkulacka::Aprox, Faprox);
    Fmrvbase->PripojOkno<TFremeny>(Kalkulacka::Remeny);
}

} // namespace mervik
