// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Napoveda.h"

#include <algorithm>
#include <initializer_list>

namespace mervik::belts {

namespace {

// Lines joined by one break each; an empty piece makes an empty line.
std::string Spoj(std::initializer_list<const char*> radky) {
    // The break goes in front of each piece but the first, so the text never ends in a break
    // unless the last piece is empty. {"a", "", "b"} gives a, two breaks, b; {"a", ""} gives a and
    // one break.
    std::string text;
    bool prvni = true;
    for (const char* r : radky) {
        if (!prvni) text += kZlomNapovedy;
        text += r;
        prvni = false;
    }
    return text;
}

} // namespace

// Picks the text in two steps: the category first, then the class within it. Narrow belts have two
// classes, the classic section three, so the same stroj can mean a different list of machines
// after the category changes.
std::string NapovedaStroje(KategorieRemenu kategorie, int stroj) {
    // Ends in a blank and without a break, because the first piece given to Spoj completes this
    // heading line. Spoj returns a std::string, which is what makes the + after a plain char
    // pointer valid.
    const char* uvod = "Příklady hnacích strojů ";
    if (kategorie == KategorieRemenu::Uzke) {
        // Narrow belts know only classes A and B: a stroj of 2 left over from a classic profile is
        // clamped to 1 and gets the text of type B, and a negative one gets type A.
        if (std::clamp(stroj, 0, 1) == 0)
            return uvod + Spoj({"typu A pro úzké řemeny :", "",
                                "Elektromotory s normálním rozběhem (do dvojnásobného jmenovitého momentu)", "",
                                "Synchronní a jednofázové motory se spouštěním pomocnou fází",
                                "Stejnosměrné elektromotory se spouštěním při plném napětí,",
                                "při spouštění hvězda-trojúhelník nebo s odporovým spouštěním",
                                "Stejnosměrné elektromotory s paralelním buzením",
                                "Spalovací motory a turbíny s otáčkami nad 600 ot/min"});
        return uvod + Spoj({"typu B pro úzké řemeny :", "",
                            "Elektromotory s větším zátěžným momentem (nad dvojnásobný jmenovitý moment)", "",
                            "Jednofázové motory s vysokým zátěžným momentem",
                            "Stejnosměrné elektromotory se sériovým nebo smíšeným buzením",
                            "Spalovací motory a turbíny s otáčkami do 600 ot/min"});
    }
    // After the clamp only 0, 1 and 2 can arrive, so default stands for class C alone and not for
    // bad input.
    switch (std::clamp(stroj, 0, 2)) {
    case 0:
        return uvod + Spoj({"typu A pro řemeny klasického průřezu :", "",
                            "Střídavý elektromotor pro průmyslové použití",
                            "Stejnosměrný elektromotor derivační turbíny"});
    case 1:
        return uvod + Spoj({"typu B pro řemeny klasického průřezu :", "", "Stejnosměrný elektromotor kompaundní",
                            "Spalovací motor s frekvencí otáček nad 600 ot/min"});
    default:
        return uvod + Spoj({"typu C pro řemeny klasického průřezu :", "",
                            "Střídavý elektromotor se zvýšeným zátěžným momentem",
                            "Stejnosměrný elektromotor se sériovým buzením",
                            "Spalovací motor s frekvencí otáček do 600 ot/min"});
    }
}

// Puts one common heading in front of the text of the chosen load. The percentages must agree with
// those in PopisZatizeni of the report, which holds its own copy of these descriptions.
std::string NapovedaZatizeni(int zatizeni) {
    // Three pieces make two breaks: the heading, one empty line, and then the load's own text
    // starts on the third line. With one empty piece less it would follow directly under the
    // heading.
    std::string text = Spoj({"Příklady typu zatížení:", "", ""});
    // An index outside 0..3 takes the nearest load, so -1 shows the light one and 9 the very heavy
    // one, which is the default branch.
    switch (std::clamp(zatizeni, 0, 3)) {
    case 0:
        return text + Spoj({"Lehký - maximální krátkodobé zatížení do 120% od jmenovitého", "",
                            "Soustruhy, vrtačky, brusky, lehké ventilátory,",
                            "čerpadla a kompresory odstředivé a rotační",
                            "pásové dopravníky, fukary, separátory, lehké prohazovačky,",
                            "stroje na čištění a nakládání obilí aj."});
    case 1:
        return text + Spoj({"Střední - mírné výkyvy zatížení, maximální krátkodobé zatížení do 150% od jmenovitého", "",
                            "Frézky, revolverové vrtačky, polygrafické stroje, elektrické genarátory,",
                            "pístová čerpadla a kompresory se 3-mi a více válci, ventilátory a dmýchadla,",
                            "řetězové dopravníky, elevátory, okružní pily na dřevo, transmise, otočné pece,",
                            "dopřádací, papírenské, potravinářské stroje, těžké prohazovačky, rychloběžné brusky aj."});
    case 2:
        return text + Spoj({"Těžký - značné výkyvy zatížení, maximální krátkodobé zatížení do 200% od jmenovitého", "",
                            "Hoblovky, svislé obrážečky a dřevozpracující stroje, drtiče,",
                            "pístová čerpadla a kompresory s jedním nebo dvěma válci,",
                            "ventilátory a dmýchadla těžkého typu, šroubové a hřeblové dopravníky,",
                            "šnekové lisy excentrické s realtivně těžkým setrvačníkem,",
                            "tkací stroje, stroje na čištění bavlny, stroje na lisování a briketování krmiv aj."});
    default:
        // There is no comma between the first two literals, so the compiler joins them into a
        // single piece and the 300% stays on the same line of the box. A comma there would break
        // the sentence in two.
        return text + Spoj({"Velmi těžký - nárazové a silně nerovnoměrné zatížení, maximální krátkodobé zatížení do "
                            "300% od jmenovitého",
                            "",
                            "Zvedače, exkavátory, rýpadla, lisy, nůžky, buchary, kolové mlýny,",
                            "hnětací stroje na hlínu, kulové, kamenové a kladkové mlýny, drtiče rámové pily aj."});
    }
}

std::string NapovedaC2() {
    // The empty last piece leaves a break after the closing sentence, so this text, unlike those
    // of the machines and loads, ends in a break.
    return Spoj({"Součinitel provozního zatížení c2:", "", "Dosazované hodnoty jsou směrné.",
                 "Ve zvláštních případech např. při zvýšených zátěžných momentech",
                 "nebo u převodů s vysokým počtem spínání je nutno hodnotu c2 zvýšit.", ""});
}

} // namespace mervik::belts
