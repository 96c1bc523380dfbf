#include "Startup.h"

#include "shell/Mrvbase.h"
#include "tubes/Prumer.h"

namespace mervik {

void VytvorOkna() {
    Fmrvbase = new TFmrvbase;
    // calculators and their dialogs, in the order of creation
    Fprumer = new TFprumer(Fmrvbase);

    Fmrvbase->PripojOkno(Kalkulacka::Prumery, Fprumer);
}

} // namespace mervik
