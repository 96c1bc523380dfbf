#include "Startup.h"

#include "ropes/Lano.h"
#include "shell/Mrvbase.h"
#include "tubes/Prumer.h"

namespace mervik {

void VytvorOkna() {
    Fmrvbase = new TFmrvbase;
    // calculators and their dialogs, in the order of creation
    Flano = new TFlano(Fmrvbase);
    Fprumer = new TFprumer(Fmrvbase);

    Fmrvbase->PripojOkno(Kalkulacka::Prumery, Fprumer);
    Fmrvbase->PripojOkno(Kalkulacka::Lana, Flano);
}

} // namespace mervik
