// SPDX-License-Identifier: GPL-3.0-or-later
#include "springs/core/Materials.h"

#include "common/core/Numbers.h"
#include "common/core/TextFile.h"

namespace mervik::springs {

const std::array<SkupinaMaterialu, PocetSkupin> SkupinyMaterialu = {{
    {"Drát z uhlíkové oceli patentovaný zpevněný tažením", true, 1420, 0.50, 80500, 7850},
    {"Drát z uhlíkové nebo slitinové oceli zušlechtěný", true, 1860, 0.60, 78500, 7850},
    {"Drát žíhaný ze slitinové oceli (průměr do 11,8 mm) na zušlechťované pružiny", true, 1470, 0.60, 78500, 7850},
    {"Drát žíhaný ze slitinové oceli (průměr nad 11,8 mm) na zušlechťované pružiny", true, 1370, 0.56, 78500, 7850},
    {"Drát z austenitické korozivzdorné oceli CrNi zpevněný tažením", true, 1570, 0.50, 68500, 7850},
    {"Drát (pružinově tvrdý) ze slitin CuSn (bronz) zpevněný tažením", true, 110, 0.45, 41500, 8800},
    {"Drát (pružinově tvrdý) ze slitin CuZn (mosaz) zpevněný tažením", true, 75, 0.45, 34500, 8430},
    {NazevOstatni, false, 0, 0, 0, 0},
}};

// The last entry is 40.1 so that every diameter from 36 up to 40 finds one
// strictly greater.
const std::array<double, PocetPrumeru> PrumeryDratu = {
    0.2,  0.224, 0.25, 0.28, 0.3,  0.315, 0.355, 0.4,  0.45, 0.5,  0.56, 0.63, 0.71, 0.8,
    0.9,  1.0,   1.06, 1.12, 1.18, 1.25,  1.32,  1.4,  1.5,  1.6,  1.7,  1.8,  1.9,  2.0,
    2.12, 2.24,  2.36, 2.5,  2.65, 2.8,   3.0,   3.15, 3.35, 3.55, 3.75, 4.0,  4.25, 4.5,
    4.75, 5.0,   5.3,  5.6,  6.0,  6.3,   6.7,   7.1,  7.5,  8.0,  8.5,  9.0,  9.5,  10.0,
    10.6, 11.2,  11.8, 12.5, 14.0, 16.0,  18.0,  20.0, 22.0, 25.0, 28.0, 32.0, 36.0, 40.1,
};

TabulkaPevnosti PrazdnaPevnost() {
    TabulkaPevnosti t;
    t.fill(NedefinovanaRm);
    return t;
}

void NastavPevnost(TabulkaPevnosti& PevnostDratu, double Rm) { PevnostDratu.fill(Rm); }

bool VyberSkupinu(int radek, TabulkaPevnosti& PevnostDratu) {
    if (radek < 0 || radek >= PocetSkupin || !SkupinyMaterialu[static_cast<size_t>(radek)].maHodnoty) return false;
    NastavPevnost(PevnostDratu, SkupinyMaterialu[static_cast<size_t>(radek)].Rm);
    return true;
}

double UrciRm(const TabulkaPevnosti& PevnostDratu, double d) {
    for (size_t k = 0; k < PrumeryDratu.size(); ++k)
        if (PrumeryDratu[k] > d) return PevnostDratu[k];
    return NedefinovanaRm;
}

NormovanyPrumer UrciMd(const TabulkaPevnosti& PevnostDratu, double dv) {
    for (size_t k = 0; k < PrumeryDratu.size(); ++k)
        if (PrumeryDratu[k] >= dv) return {true, PrumeryDratu[k], PevnostDratu[k]};
    return {};
}

namespace {
const std::string Oddelovac = "*****";
const std::string KonecSouboru = "Konec souboru";
} // namespace

VysledekCteni Konkretni(const std::string& cesta, std::vector<std::string>& nazvy) {
    std::vector<std::string> radky;
    TextFileResult r = CtiRadky(cesta, radky);
    if (!r.ok) return {false, ChybiSouborDratu};
    for (size_t j = 0; j < radky.size(); ++j) {
        if (radky[j] != Oddelovac) continue;
        if (j + 1 >= radky.size()) break; // a separator on the last line names nothing
        const std::string& nazev = radky[++j];
        // The end marker closes the list; a block after it would not match
        // the separator count the loader uses.
        if (nazev == KonecSouboru) break;
        // a name on the last line has no values, and may be a cut end marker
        if (j + 1 >= radky.size()) return {false, ChybiSouborDratu};
        nazvy.push_back(nazev);
    }
    return {true, {}};
}

VysledekCteni NactiPevnost(const std::string& cesta, int CisloMaterialu, TabulkaPevnosti& PevnostDratu,
                           DataPruziny& data) {
    PevnostDratu = PrazdnaPevnost();
    std::vector<std::string> radky;
    TextFileResult r = CtiRadky(cesta, radky);
    if (!r.ok) return {false, r.error};

    size_t j = 0;
    const size_t n = radky.size();
    int nalezeno = 0;
    while (j < n && nalezeno < CisloMaterialu) {
        if (radky[j] == Oddelovac) ++nalezeno;
        ++j;
    }
    if (nalezeno == CisloMaterialu && CisloMaterialu > 0) {
        // A block that ends early (a value line missing, no separator after
        // its pairs) gives nothing of it: the message, the table undefined.
        const VysledekCteni neuplny{false, ChybiSouborDratu};
        auto hodnota = [&](double& v) {
            if (j >= n || radky[j] == Oddelovac) return false;
            v = CtiCislo(radky[j++]);
            return true;
        };
        double pomer = 0, G = 0, ro = 0;
        ++j; // the name
        if (j > n || !hodnota(pomer) || !hodnota(G) || !hodnota(ro)) return neuplny;
        // Pairs of dmax and Rm; k runs on across pairs, so each pair covers the
        // standard diameters from where the previous one stopped up to its dmax.
        TabulkaPevnosti pevnost = PrazdnaPevnost();
        size_t k = 0;
        for (;;) {
            if (j >= n) return neuplny;
            if (radky[j] == Oddelovac) break;
            const double dmax = CtiCislo(radky[j++]);
            double R = 0;
            if (!hodnota(R)) return neuplny;
            while (k < PrumeryDratu.size() && PrumeryDratu[k] <= dmax) pevnost[k++] = R;
        }
        PevnostDratu = pevnost;
        data.PomerTauDm = pomer;
        data.G = G;
        data.ro = ro;
    }
    data.Rm = UrciRm(PevnostDratu, data.d);
    return {true, {}};
}

} // namespace mervik::springs
