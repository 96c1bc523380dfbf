// SPDX-License-Identifier: GPL-3.0-or-later
#include "springs/core/Report.h"

#include "common/core/Numbers.h"

namespace mervik::springs {

// Each quantity is turned into text once, and the reports reuse these strings instead of the
// numbers, so a printed result has the same digits as its label. The second argument of PisCislo
// is the number of decimals. The padding in the report rows depends on it, so a change here needs
// the matching za1 or za2 there changed too.
TextyVysledku UrciTextyVysledku(const DataPruziny& w, TypVypoctu typ) {
    TextyVysledku r;
    r.f1 = PisCislo(w.F1, 3);
    r.f8 = PisCislo(w.F8, 3);
    r.f9 = PisCislo(w.F9, 3);
    r.fdos = PisCislo(w.Fdosed, 3);
    r.tau8v = PisCislo(w.Tau8vyp, 1);
    r.tau8 = PisCislo(w.Tau8odh, 1);
    r.tau0 = PisCislo(w.Tau0, 1);
    r.c = PisCislo(w.c, 3);
    r.stpo = PisCislo(w.stpo, 1);
    r.cz = PisCislo(w.N, 2);
    r.pz = PisCislo(w.Nc, 2);
    r.l0 = PisCislo(w.L0, 1);
    r.l1 = PisCislo(w.L1, 1);
    r.l8 = PisCislo(w.L8, 1);
    r.l9 = PisCislo(w.L9, 1);
    r.ldos = PisCislo(w.Ldosed, 1);
    r.lmf = PisCislo(w.Lminf, 1);
    r.lz = PisCislo(w.Lz, 1);
    r.ldrt = PisCislo(w.Ldrt, 1);
    r.vd = PisCislo(w.D, 3);
    r.vd1 = PisCislo(w.D1, 3);
    r.vd2 = PisCislo(w.D2, 3);
    // In the check mode the diameter is given, not calculated. The string then stays empty, and
    // the reports take that as the sign to leave the row out.
    if (typ == TypVypoctu::Navrh) r.mdv = PisCislo(w.dv, 3);
    r.mdn = PisCislo(w.d, 3);
    r.i = PisCislo(w.i, 3);
    r.t = PisCislo(w.t, 3);
    r.vk = PisCislo(w.vk, 1);
    r.fvl = PisCislo(w.fvl, 1);
    r.postl = PisCislo(w.postl, 1);
    r.o = PisCislo(w.o, 1);
    // Printed by TiskniTazna2, where Ko is a result. TiskniTazna1 prints the text of the input
    // field instead.
    r.ko = PisCislo(w.Ko, 2);
    return r;
}

namespace {

// Units padded to five characters so that the values end in one column.
const std::string N_ = "N    ";
const std::string mm = "mm   ";
const std::string MPa = "MPa  ";
const std::string Mpa = "Mpa  "; // written so for Rm and G
const std::string kgm3 = "kg/m3";
const std::string Nmm = "N/mm ";
// Rows without a unit pass five blanks, so their values still end in the common column.
const std::string nic = "     ";

// Blanks that line a one-decimal, two-decimal or whole value up with three decimals.
const std::string za1 = "  ";
const std::string za2 = " ";
// Four blanks replace the decimal separator and three decimals, so a whole 80500 takes the width
// it would have with three decimals.
const std::string za0 = "    ";

// Holds a reference to the caller's list, which must outlive it. Rows are only appended, so the
// order of the calls is the layout of the report.
struct Zapis {
    ReportLines& r;
    void radek(const std::string& text) { r.push_back(text); }
    void pr(const std::string& popis, const std::string& hodnota, const std::string& jednotka) {
        r.push_back(SetLine(popis, hodnota, jednotka));
    }
    // The verdict goes through pr in the place of a value, with a blank description and no unit,
    // and so is laid out like the value rows.
    void verdikt(const std::string& text) { pr(" ", " => " + text, nic); }
};

std::string titulek(const std::string& zacatek, TypVypoctu typ) {
    return zacatek + (typ == TypVypoctu::Navrh ? " - NÁVRH PRUŽINY" : " - KONTROLA PRUŽINY");
}

// Ends with the heading of the input block, so the input rows must follow directly.
void hlavicka(Zapis& z, const std::string& zacatek, TypVypoctu typ) {
    z.radek(titulek(zacatek, typ));
    z.radek("Výpočet je proveden programem MERVIK V-2.0");
    z.radek("");
    z.radek("Zadané hodnoty pro výpočet:");
    z.radek("---------------------------");
    z.radek("");
}

// The input rows every kind shares, from F1 down to the spring index.
void vstupy(Zapis& z, const VstupyReportu& v) {
    // A design starts from the forces and finds the free length and the wire; a check starts from
    // the free length and the wire and finds the forces. The rows printed as inputs change
    // accordingly, and the quantities left out here appear among the results.
    const bool navrh = v.typ == TypVypoctu::Navrh;
    if (navrh) {
        z.pr("Síla v předpruženém stavu", v.pf1, N_);
        z.pr("Síla v plně zatíženém stavu", v.pf8, N_);
    } else {
        z.pr("Délka pružiny ve volném stavu", v.pl0, mm);
    }
    z.pr("Délka pružiny v předpruženém stavu", v.pl1 + za1, mm);
    z.pr("Délka pružiny v plně zatíženém stavu", v.pl8 + za1, mm);
    z.pr("Pracovní zdvih pružiny", v.ph + za1, mm);
    // The four tests on zadanyRozmer exclude each other, so just the dimension the user gave is
    // listed. The other three are derived and come with the results.
    if (v.zadanyRozmer == Rozmer::D) z.pr("Střední průměr pružiny", v.pvd, mm);
    if (v.zadanyRozmer == Rozmer::D1) z.pr("Vnější průměr pružiny", v.pvd1, mm);
    if (v.zadanyRozmer == Rozmer::D2) z.pr("Vnitřní průměr pružiny", v.pvd2, mm);
    if (!navrh) z.pr("Průměr drátu pružiny", v.pmd, mm);
    if (v.zadanyRozmer == Rozmer::I) z.pr("Poměr vinutí pružiny", v.ppv, nic);
}

// Also writes the heading of the results, so it has to be called after the last input row and
// before the first result row.
void material(Zapis& z, const VstupyReportu& v, double TauDm) {
    z.radek("");
    z.radek("Materiálové charakteristiky pružiny (při teplotě 20°C)");
    z.radek("");
    z.radek(v.material);
    z.pr("Mez pevnosti v tahu Rm", v.rm + za1, Mpa);
    // The one value formatted here from a number; the other rows take the texts of the input
    // fields. It must come from the same computation as the result texts.
    z.pr("Dovolené napětí v krutu TAUDm", PisCislo(TauDm, 1) + za1, MPa);
    z.pr("Modul pružnosti ve smyku G", v.g + za0, Mpa);
    z.pr("Hustota materiálu ro", v.ro + za0, kgm3);
    z.radek("");
    z.radek("Vypočítané hodnoty:");
    z.radek("-------------------");
    z.radek("");
}

// The coefficient is a parameter because its source differs: an input field without preload, a
// computed result with it.
void okoVstup(Zapis& z, const VstupyReportu& v, const std::string& ko) {
    // The name of the eye takes the place of the unit and the value stays empty. A type outside
    // the table prints the name of the row without an eye, through VyberTypOka.
    z.pr("Typ závěsného oka", "", std::string(VyberTypOka(v.typOka).nazev) + "   ");
    z.pr("Koeficient výšky oka", ko + za2, nic);
}

// Shared by both tension reports. It needs only the label texts, so the two kinds differ in what
// is printed before and after it.
void vysledkyTazne(Zapis& z, const TextyVysledku& r) {
    z.pr("Síla vyvinutá pružinou v předpruženém stavu", r.f1, N_);
    z.pr("Síla vyvinutá pružinou v plně zatíženém stavu", r.f8, N_);
    z.pr("Síla vyvinutá pružinou v mezním stavu", r.f9, N_);
    z.pr("Délka pružiny ve volném stavu", r.l0 + za1, mm);
    z.pr("Délka pružiny v předpruženém stavu", r.l1 + za1, mm);
    z.pr("Délka pružiny v plně zatíženém stavu", r.l8 + za1, mm);
    z.pr("Délka pružiny v mezním stavu", r.l9 + za1, mm);
    z.pr("Délka části pružiny tvořené závity ve stavu volném", r.lz + za1, mm);
    z.pr("Výška závěsného oka", r.o + za1, mm);
    z.pr("Střední průměr pružiny", r.vd, mm);
    z.pr("Vnější průměr pružiny", r.vd1, mm);
    z.pr("Vnitřní průměr pružiny", r.vd2, mm);
    // An empty text means the check mode, where no calculated diameter exists.
    if (!r.mdv.empty()) z.pr("Průměr drátu vypočítaný", r.mdv, mm);
    z.pr("Průměr drátu normalizovaný", r.mdn, mm);
    z.pr("Poměr vinutí pružiny", r.i, nic);
    z.pr("Rozteč závitů ve volném stavu", r.t, mm);
    z.pr("Napětí v krutu ve stavu plně zatíženém", r.tau8v + za1, MPa);
    z.pr("Tuhost pružiny", r.c, Nmm);
    z.pr("Počet činných závitů", r.pz + za2, nic);
    z.pr("Délka drátu pružiny", r.ldrt + za1, mm);
}

// radek3 says what h.Rozsah holds: the pitch range in mm from Zhodnoceni2 or the preload stress
// range in MPa from Zhodnoceni3. The caller must pass the wording that belongs to its evaluation.
void hodnoceniTazne(Zapis& z, const HodnoceniTazne& h, int typOka, const std::string& radek3) {
    z.radek("");
    z.radek("Maximální délka na kterou smí být pružina roztažena " + h.MaxDelka);
    z.radek("");
    z.radek("Maximální délka " + h.Znak + " délka v plně zatíženém stavu");
    z.verdikt(h.Delka.text);
    z.radek("");
    z.radek(radek3 + " " + h.Rozsah);
    z.verdikt(h.RozsahVerdikt.text);
    z.radek("Koeficient výšky závěsného oka by měl být  " + h.RozsahKo);
    // Without an eye RozsahKo is empty and the coefficient is not judged, so the note is printed
    // without the arrow that marks a verdict.
    if (VyberTypOka(typOka).maOko)
        z.verdikt(h.KoVerdikt.text);
    else
        z.pr(" ", TextBezOka, nic);
}

} // namespace

// Writes inputs, material, results and evaluation in that order. Nothing is judged here: the
// comparison signs, ranges and verdicts come ready in h, which must belong to the same computation
// as r.
ReportLines TiskniTlacna(const VstupyReportu& v, const TextyVysledku& r, const Hodnoceni1& h, double TauDm) {
    ReportLines out;
    Zapis z{out};
    hlavicka(z, "Výpočet tlačné pružiny dle ČSN 02 6001", v.typ);
    vstupy(z, v);
    z.pr("Počet závěrných závitů", v.nz + za2, nic);
    // The ground length has a meaning only for ground end faces, so its row is left out for
    // unground ones.
    if (v.plochy == OpernePlochy::Obrobene) {
        z.radek("Opěrné plochy tlačné pružiny obrobené");
        z.pr("Délka obrobených ploch vyjádřená počtem závitů", v.zo + za2, nic);
    } else {
        z.radek("Opěrné plochy tlačné pružiny neobrobené");
    }
    // The number of active coils is an input only in a check; a design finds it and prints it with
    // the results alone.
    if (v.typ == TypVypoctu::Kontrola) z.pr("Počet činných závitů pružiny", v.pcz, nic);
    material(z, v, TauDm);

    z.pr("Síla vyvinutá pružinou v předpruženém stavu", r.f1, N_);
    z.pr("Síla vyvinutá pružinou v plně zatíženém stavu", r.f8, N_);
    z.pr("Síla vyvinutá pružinou v mezním stavu", r.f9, N_);
    z.pr("Síla vyvinutá pružinou při dosednutí závitů", r.fdos, N_);
    z.pr("Délka pružiny ve volném stavu", r.l0 + za1, mm);
    z.pr("Délka pružiny v předpruženém stavu", r.l1 + za1, mm);
    z.pr("Délka pružiny v plně zatíženém stavu", r.l8 + za1, mm);
    z.pr("Délka pružiny v mezním stavu", r.l9 + za1, mm);
    z.pr("Délka pružiny při dosednutí závitů", r.ldos + za1, mm);
    z.pr("Mezní zkušební délka (při podkročení výrazně roste tuhost)", r.lmf + za1, mm);
    z.pr("Střední průměr pružiny", r.vd, mm);
    z.pr("Vnější průměr pružiny", r.vd1, mm);
    z.pr("Vnitřní průměr pružiny", r.vd2, mm);
    if (!r.mdv.empty()) z.pr("Průměr drátu vypočítaný", r.mdv, mm);
    z.pr("Průměr drátu normalizovaný", r.mdn, mm);
    z.pr("Poměr vinutí pružiny", r.i, nic);
    z.pr("Štíhlostní poměr pružiny", r.stpo, nic);
    z.pr("Rozteč činných závitů ve volném stavu", r.t, mm);
    z.pr("Napětí v krutu ve stavu plně zatíženém", r.tau8v, MPa);
    z.pr("Tuhost pružiny", r.c, Nmm);
    z.pr("Kritická rychlost stlačování", r.vk, "m/s  ");
    z.pr("Vlastní kmitočet pružiny", r.fvl, "Hz   ");
    z.pr("Počet činných závitů", r.pz, nic);
    z.pr("Celkový počet závitů", r.cz, nic);
    z.pr("Délka drátu pružiny", r.ldrt, mm);

    z.radek("");
    z.radek("Minimální počet činných závitů " + h.MinZavitu);
    z.verdikt(h.Zavity.text);
    z.radek("");
    z.radek("Mezní zkušební délka tlačné pružiny " + h.ZnakZkusebni + " délka v plně zatíženém stavu");
    z.verdikt(h.Zkusebni.text);
    z.radek("");
    z.radek("Rozteč činných závitů ve stavu volném by měla být " + h.Roztec);
    z.verdikt(h.RoztecVerdikt.text);
    z.radek("");
    // This ratio is printed here and not among the results, so that it stands directly above the
    // verdict that follows from the evaluation.
    z.pr("Poměr stlačení v mezním stavu k volnému stavu   (s8/L0*100)  [%]", r.postl, nic);
    z.verdikt(h.Vzper.text);
    z.radek("Délka tlačné pružiny v mezním stavu " + h.ZnakMezni + " délka při dosednutí");
    z.verdikt(h.Mezni.text);
    return out;
}

// Needs h from Zhodnoceni2, because the third evaluation row is worded for the pitch.
ReportLines TiskniTazna1(const VstupyReportu& v, const TextyVysledku& r, const HodnoceniTazne& h, double TauDm) {
    ReportLines out;
    Zapis z{out};
    hlavicka(z, "Výpočet tažné pružiny dle ČSN 02 6001", v.typ);
    vstupy(z, v);
    if (v.typ == TypVypoctu::Kontrola) z.pr("Počet činných závitů pružiny", v.pcz, nic);
    // Without preload the user enters the coefficient, so the field text is printed.
    okoVstup(z, v, v.ko);
    material(z, v, TauDm);
    vysledkyTazne(z, r);
    hodnoceniTazne(z, h, v.typOka, "Rozteč činných závitů ve stavu volném by měla být");
    return out;
}

// Needs h from Zhodnoceni3, because the third evaluation row is worded for the preload stress.
ReportLines TiskniTazna2(const VstupyReportu& v, const TextyVysledku& r, const HodnoceniTazne& h, double TauDm) {
    ReportLines out;
    Zapis z{out};
    hlavicka(z, "Výpočet tažné pružiny s předpětím dle ČSN 02 6001", v.typ);
    // The preload comes before the shared input rows, which do not contain it.
    z.pr("Předpětí pružiny", v.pf0, N_);
    vstupy(z, v);
    if (v.typ == TypVypoctu::Kontrola) z.pr("Počet činných závitů pružiny", v.pcz, nic);
    // Here the coefficient results from the free length, so the result text is printed and v.ko is
    // not used.
    okoVstup(z, v, r.ko);
    material(z, v, TauDm);
    vysledkyTazne(z, r);
    hodnoceniTazne(z, h, v.typOka, "Napětí v krutu vyvolané předpětím pružiny by mělo být");
    return out;
}

} // namespace mervik::springs
