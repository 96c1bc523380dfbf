// SPDX-License-Identifier: GPL-3.0-or-later
#include "chains/core/Fields.h"

#include "common/core/Numbers.h"

#include <limits>

namespace mervik::chains {

// The position in this array is the input type, so entry n has to name the same three quantities
// that case n of ViditZadani switches on. Entry 4, for example, promises n1, z1 and i, and case 4
// shows Om, Zm and I. Reordering one without the other would label the wrong fields.
const std::array<const char*, PocetTypuZadani> TypyZadani = {
    "Otáčky n1,n2 a počet zubů z1",
    "Otáčky n1,n2 a počet zubů z2",
    "Počet zubů z1, z2 a otáčky n1",
    "Počet zubů z1, z2 a otáčky n2",
    "Otáčky n1, počet zubů z1 a převodový poměr i",
    "Otáčky n2, počet zubů z2 a převodový poměr i",
    "Otáčky n1, počet zubů z2 a převodový poměr i",
    "Otáčky n2, počet zubů z1 a převodový poměr i",
};

PoleRetezu VychoziPole() {
    PoleRetezu p;
    p.Rtz = 0;
    p.Om = "100";
    p.Ov = "25";
    p.Zm = "20";
    p.Zv = "80";
    p.I = "4";
    p.Ap = "1000";
    p.Pp = "1";
    p.Ozret = "12 B";
    p.Hm1m = "1.25";
    p.Rozcl = "19.05";
    p.Sklou = "89";
    p.Fpret = "30";
    p.Psmer = "28.3";
    p.K1 = "1.108";
    p.K2 = "2";
    p.K3 = "0.73";
    p.K4 = "1";
    p.K5 = "1";
    p.K6 = "1.042";
    p.K7 = "1.101";
    return p;
}

// Each known type turns on exactly three of the five flags. An unknown type leaves all of them
// false, so no speed, tooth count or ratio is shown. Tiskni uses the same flags to choose the
// input lines it prints.
ViditelnaPole ViditZadani(int typ) {
    ViditelnaPole v;
    switch (typ) {
    case 0: v.Om = v.Ov = v.Zm = true; break;
    case 1: v.Om = v.Ov = v.Zv = true; break;
    case 2: v.Zm = v.Zv = v.Om = true; break;
    case 3: v.Zm = v.Zv = v.Ov = true; break;
    case 4: v.Om = v.Zm = v.I = true; break;
    case 5: v.Ov = v.Zv = v.I = true; break;
    case 6: v.Om = v.Zv = v.I = true; break;
    case 7: v.Ov = v.Zm = v.I = true; break;
    default: break;
    }
    return v;
}

int CtiZuby(std::string_view text) {
    long long z = CtiCele(text);
    // The range is tested while the value is still a long long, because narrowing first would turn
    // a large number into an unrelated count. 3000000000 therefore reads as 0, Cele writes "0",
    // and Kontrola then finds it.
    if (z < std::numeric_limits<int>::min() || z > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(z);
}

namespace {

// A number out of range keeps the text as typed: written out it would be
// hundreds of digits. The calculation refuses it (VRozsahu).
double Realne(std::string& text) {
    double v = CtiCislo(text);
    // Only the text is rounded; the caller gets the number as read. Typing 0.0004 returns 0.0004
    // but leaves "0.000" in the field, which Nuluj then treats as zero.
    if (VejdeSe(v)) text = PisCislo(v, 3);
    return v;
}

int Cele(std::string& text) {
    int z = CtiZuby(text);
    text = PisCislo(z, 0);
    return z;
}

// The "1" goes in without decimals even for a real field; the next DosadHodnoty brings it to
// "1.000".
bool Nuluj(std::string& text, bool celeCislo) {
    if (!NulovyText(text, celeCislo)) return false;
    text = "1";
    return true;
}

} // namespace

// Has to run before Kontrola, which recognises zeros only in the spelling written here. When
// Kontrola then changes a field, the record returned earlier still holds the old zero, so the
// fields must be read again.
VstupRetezu DosadHodnoty(PoleRetezu& pole) {
    VstupRetezu v;
    v.typ = pole.Rtz;
    v.n1 = Realne(pole.Om);
    v.n2 = Realne(pole.Ov);
    v.z1 = Cele(pole.Zm);
    v.z2 = Cele(pole.Zv);
    v.i = Realne(pole.I);
    v.a = Realne(pole.Ap);
    v.P = Realne(pole.Pp);
    v.oznaceni = pole.Ozret;
    v.q = Realne(pole.Hm1m);
    v.t = Realne(pole.Rozcl);
    v.S = Realne(pole.Sklou);
    v.Ftp = Realne(pole.Fpret);
    v.ps = Realne(pole.Psmer);
    v.k1 = Realne(pole.K1);
    v.k2 = Realne(pole.K2);
    v.k3 = Realne(pole.K3);
    v.k4 = Realne(pole.K4);
    v.k5 = Realne(pole.K5);
    v.k6 = Realne(pole.K6);
    v.k7 = Realne(pole.K7);
    return v;
}

// Compares spelling, not value: "0.0" in a real field or "00" in a whole-number field would not
// match.
bool NulovyText(std::string_view text, bool celeCislo) { return text == (celeCislo ? "0" : "0.000"); }

bool Kontrola(PoleRetezu& pole) {
    bool zmena = false;
    // Pp, Hm1m, Fpret and Psmer are left out, so a zero there stays. Nuluj stands to the left of
    // || so that it runs for every field; the other way round, the first change would stop the
    // rest from being corrected.
    for (std::string* t : {&pole.Om, &pole.Ov, &pole.I, &pole.Ap, &pole.Rozcl, &pole.Sklou, &pole.K1, &pole.K2,
                           &pole.K3, &pole.K4, &pole.K5, &pole.K6, &pole.K7})
        zmena = Nuluj(*t, false) || zmena;
    for (std::string* t : {&pole.Zm, &pole.Zv}) zmena = Nuluj(*t, true) || zmena;
    return zmena;
}

// Counts get no decimals, the two centre distances one and everything else three. Tiskni pads the
// texts on that assumption, so a change of decimals here needs a matching change there.
TextyVysledku ZobrazVysledky(const VysledekRetezu& r) {
    const Prevod& p = r.prevod;
    TextyVysledku l;
    l.Pj = PisCislo(r.Pj, 3);
    l.Pc = PisCislo(r.Pc, 3);
    l.Z1 = PisCislo(p.z1, 0);
    l.Z2 = PisCislo(p.z2, 0);
    l.O1 = PisCislo(p.n1, 3);
    l.O2 = PisCislo(p.n2, 3);
    l.Dt1 = PisCislo(p.Dt1, 3);
    l.Dt2 = PisCislo(p.Dt2, 3);
    l.Ipres = PisCislo(p.i, 3);
    l.Npres = PisCislo(r.X, 3);
    l.Nzaok = PisCislo(r.Xr, 0);
    l.Rychl = PisCislo(p.v, 3);
    l.Aoso = PisCislo(r.a, 1);
    l.Aos = PisCislo(r.A, 1);
    l.Ks = PisCislo(r.Ks, 3);
    l.Kd = PisCislo(r.Kd, 3);
    l.Pvp = PisCislo(r.p, 3);
    l.Pdv = PisCislo(r.pd, 3);
    l.Aosvysledek = r.Aosvysledek;
    l.Ksvysledek = r.Ksvysledek;
    l.Kdvysledek = r.Kdvysledek;
    l.Pdvysledek = r.Pdvysledek;
    return l;
}

} // namespace mervik::chains
