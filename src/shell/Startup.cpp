#include "Startup.h"

#include "shell/Mrvbase.h"
#include "sheetmetal/Czadej.h"
#include "sheetmetal/Lzadej.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Obzadej.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/Uzadej.h"
#include "tubes/Prumer.h"

namespace mervik {

void VytvorOkna() {
    Fmrvbase = new TFmrvbase;
    // calculators and their dialogs, in the order of creation
    Flzadej = new TFlzadej(Fmrvbase);
    Fohybhlme = new TFohybhlme(Fmrvbase);
    Fuzadej = new TFuzadej(Fmrvbase);
    Fczadej = new TFczadej(Fmrvbase);
    Fobzadej = new TFobzadej(Fmrvbase);
    Fobecoh = new TFobecoh(Fmrvbase);
    Fscal = new TFscal(Fmrvbase);
    Fprumer = new TFprumer(Fmrvbase);

    Fmrvbase->PripojOkno(Kalkulacka::Rozvin, Fohybhlme);
    Fmrvbase->PripojOkno(Kalkulacka::Ohyb, Fobecoh);
    Fmrvbase->PripojOkno(Kalkulacka::Prumery, Fprumer);
}

} // namespace mervik
