#include "Startup.h"

#include "common/Aprox.h"
#include "shell/Mrvbase.h"
#include "tubes/Prumer.h"

namespace mervik {

void VytvorOkna() {
    Fmrvbase = new TFmrvbase;
    // calculators and their dialogs, in the order of creation
    Faprox = new TFaprox(Fmrvbase);
    Fprumer = new TFprumer(Fmrvbase);

    Fmrvbase->PripojOkno(Kalkulacka::Prumery, Fprumer);
    Fmrvbase->PripojOkno(Kalkulacka::Aprox, Faprox);
}

} // namespace mervik
