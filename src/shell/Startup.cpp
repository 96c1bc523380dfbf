// SPDX-License-Identifier: GPL-3.0-or-later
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
    // the calculators and their dialogs, in the order the program has always
    // named them; each is built the first time it is needed
    Fmrvbase->PripojOkno<TFhmotmenu>(Kalkulacka::Hmotnost);
    Fmrvbase->Registr()->Pripoj<TFmateria>();
    Fmrvbase->Registr()->Pripoj<TFplech>();
    Fmrvbase->Registr()->Pripoj<TFkulatina>();
    Fmrvbase->Registr()->Pripoj<TFtrubka>();
    Fmrvbase->Registr()->Pripoj<TFProfil>();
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
    Fmrvbase->PripojOkno<TFpruzina>(Kalkulacka::Pruziny);
    Fmrvbase->PripojOkno<TFretez>(Kalkulacka::Retezy);
    Fmrvbase->PripojOkno<TFremeny>(Kalkulacka::Remeny);
    return Fmrvbase;
}

} // namespace mervik
