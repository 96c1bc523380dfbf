#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/Profily.txt: the cross-section areas [mm2] of the profile
tables of the weight calculator, in code page 1250 with CR LF line ends.

Hot-rolled I and U bars take the areas of the published tables; the other
sections are computed from their nominal dimensions by the formulas below,
which the comment lines of the file repeat.

    python3 tools/gen_profily.py            # writes data/Profily.txt
"""
import math
import pathlib

K = 1 - math.pi / 4  # area of a corner fillet per r^2


def mm(x):
    """Nominal dimension as a designer writes it: 4.5 -> '4,5'."""
    return ("%g" % x).replace(".", ",")


def plocha(a, decimals=1):
    return ("%.*f" % (decimals, a)).replace(".", ",")


# --- hot-rolled angles, EN 10056-1: A = t(a+b-t) + (1-pi/4)(r1^2 - 2 r2^2), r2 = r1/2
def uhelnik(a, b, t, r1):
    r2 = r1 / 2
    return t * (a + b - t) + K * (r1 * r1 - 2 * r2 * r2)


L_ROVNORAMENNE = [  # a, t, r1
    (20, 3, 3.5), (25, 3, 3.5), (25, 4, 3.5), (30, 3, 5), (30, 4, 5), (35, 4, 5),
    (40, 4, 6), (40, 5, 6), (45, 4.5, 7), (50, 4, 7), (50, 5, 7), (50, 6, 7),
    (60, 5, 8), (60, 6, 8), (60, 8, 8), (65, 7, 9), (70, 6, 9), (70, 7, 9),
    (75, 6, 9), (75, 8, 9), (80, 8, 10), (80, 10, 10), (90, 7, 11), (90, 8, 11),
    (90, 9, 11), (90, 10, 11), (100, 8, 12), (100, 10, 12), (100, 12, 12),
    (120, 10, 13), (120, 12, 13), (130, 12, 14), (150, 10, 16), (150, 12, 16),
    (150, 15, 16), (160, 15, 17), (180, 16, 18), (180, 18, 18), (200, 16, 18),
    (200, 18, 18), (200, 20, 18), (200, 24, 18),
]

L_NEROVNORAMENNE = [  # a, b, t, r1
    (30, 20, 3, 4), (30, 20, 4, 4), (40, 20, 4, 4), (40, 25, 4, 4), (45, 30, 4, 4.5),
    (50, 30, 5, 5), (60, 30, 6, 6), (60, 40, 5, 6), (60, 40, 6, 6), (65, 50, 5, 6),
    (70, 50, 6, 7), (75, 50, 6, 7), (75, 50, 8, 7), (80, 40, 6, 7), (80, 40, 8, 7),
    (80, 60, 7, 8), (100, 50, 6, 9), (100, 50, 8, 9), (100, 65, 7, 10), (100, 65, 8, 10),
    (100, 65, 10, 10), (100, 75, 8, 10), (100, 75, 10, 10), (100, 75, 12, 10),
    (120, 80, 8, 11), (120, 80, 10, 11), (120, 80, 12, 11), (125, 75, 8, 11),
    (125, 75, 10, 11), (125, 75, 12, 11), (135, 65, 8, 11), (135, 65, 10, 11),
    (150, 75, 9, 12), (150, 75, 10, 12), (150, 75, 12, 12), (150, 90, 10, 12),
    (150, 90, 12, 12), (150, 100, 10, 12), (150, 100, 12, 12), (200, 100, 10, 15),
    (200, 100, 12, 15), (200, 100, 15, 15), (200, 150, 12, 15), (200, 150, 15, 15),
]

# --- I bars, DIN 1025-1 / EN 10365 (IPN): table areas in cm2
I_TABULKA = [
    (80, 7.58), (100, 10.6), (120, 14.2), (140, 18.3), (160, 22.8), (180, 27.9),
    (200, 33.4), (220, 39.5), (240, 46.1), (260, 53.3), (280, 61.0), (300, 69.0),
    (320, 77.7), (340, 86.7), (360, 97.0), (380, 107), (400, 118), (450, 147),
    (500, 179), (550, 212), (600, 254),
]

# --- U bars, DIN 1026-1 / EN 10365 (UPN): table areas in cm2
U_TABULKA = [
    (50, 7.10), (65, 9.00), (80, 11.0), (100, 13.5), (120, 17.0), (140, 20.4),
    (160, 24.0), (180, 28.0), (200, 32.2), (220, 37.4), (240, 42.3), (260, 48.3),
    (280, 53.3), (300, 58.8), (320, 75.8), (350, 77.3), (380, 80.4), (400, 91.5),
]

# --- UPE, parallel flanges: A = h tw + 2(b - tw) tf + (2 - pi/2) r^2
UPE = [  # h, b, tw, tf, r
    (80, 50, 4, 7, 10), (100, 55, 4.5, 7.5, 10), (120, 60, 5, 8, 12), (140, 65, 5, 9, 12),
    (160, 70, 5.5, 9.5, 12), (180, 75, 5.5, 10.5, 12), (200, 80, 6, 11, 13),
    (220, 85, 6.5, 12, 13), (240, 90, 7, 12.5, 15), (270, 95, 7.5, 13.5, 15),
    (300, 100, 9.5, 15, 15), (330, 105, 11, 16, 18), (360, 110, 12, 17, 18),
    (400, 115, 13.5, 18, 18),
]


def upe(h, b, tw, tf, r):
    return h * tw + 2 * (b - tw) * tf + 2 * K * r * r


# --- T bars, EN 10055: h = b, web and flange t, root radius r1 = t, the six
# edges of flange and web rounded with r2 = t/2, the 2 % taper neglected
T_RADA = [(20, 3), (25, 3.5), (30, 4), (35, 4.5), (40, 5), (45, 5.5), (50, 6), (60, 7),
          (70, 8), (80, 9), (100, 11), (120, 13), (140, 15)]


def tprofil(b, t):
    r1, r2 = t, t / 2
    return t * (2 * b - t) + 2 * K * r1 * r1 - 6 * K * r2 * r2


# --- hollow sections, EN 10219-2: A = 2t(a+b-2t) - (4-pi)(ro^2 - ri^2)
def jekl(a, b, t):
    ro = 2 * t if t <= 6 else (2.5 * t if t <= 10 else 3 * t)
    ri = ro - t
    return 2 * t * (a + b - 2 * t) - (4 - math.pi) * (ro * ro - ri * ri)


JEKL_CTVERCOVY = [  # a, t
    (20, 2), (25, 2), (30, 2), (30, 3), (35, 2), (35, 3), (40, 2), (40, 3), (40, 4),
    (45, 3), (50, 2), (50, 3), (50, 4), (50, 5), (60, 2), (60, 3), (60, 4), (60, 5),
    (70, 3), (70, 4), (70, 5), (80, 3), (80, 4), (80, 5), (80, 6), (90, 4), (90, 5),
    (100, 3), (100, 4), (100, 5), (100, 6), (100, 8), (120, 4), (120, 5), (120, 6),
    (120, 8), (140, 5), (140, 6), (140, 8), (150, 5), (150, 6), (150, 8), (160, 6),
    (160, 8), (180, 6), (180, 8), (200, 6), (200, 8), (200, 10),
]

JEKL_OBDELNIKOVY = [  # a, b, t
    (30, 20, 2), (40, 20, 2), (40, 20, 3), (40, 30, 2), (40, 30, 3), (50, 25, 2),
    (50, 30, 2), (50, 30, 3), (50, 30, 4), (60, 30, 2), (60, 30, 3), (60, 40, 2),
    (60, 40, 3), (60, 40, 4), (70, 30, 3), (70, 40, 3), (70, 50, 3), (80, 40, 2),
    (80, 40, 3), (80, 40, 4), (80, 60, 3), (80, 60, 4), (90, 50, 4), (100, 40, 3),
    (100, 40, 4), (100, 50, 3), (100, 50, 4), (100, 50, 5), (100, 60, 4), (100, 80, 4),
    (120, 40, 4), (120, 60, 4), (120, 60, 5), (120, 80, 4), (120, 80, 5), (120, 80, 6),
    (140, 80, 5), (150, 100, 5), (150, 100, 6), (160, 80, 5), (160, 80, 6),
    (180, 100, 6), (200, 100, 6), (200, 100, 8),
]


# --- cold-formed open sections: thickness times the developed length of the
# centre line, outside dimensions, inner bend radius equal to the thickness
def strednice(pasy, ohyby, t):
    """pasy: outside leg lengths with how many bends each touches."""
    ri = t
    primo = sum(d - n * (t + ri) for d, n in pasy)
    return primo + ohyby * math.pi / 2 * (ri + t / 2)


def ohyb_l(a, b, t):
    return t * strednice([(a, 1), (b, 1)], 1, t)


def ohyb_u(h, b, t):  # U and Z alike: web h between two flanges b
    return t * strednice([(h, 2), (b, 1), (b, 1)], 2, t)


def ohyb_c(h, b, c, t):  # web h, flanges b, lips c
    return t * strednice([(h, 2), (b, 2), (b, 2), (c, 1), (c, 1)], 4, t)


OHYB_L_ROVNO = [  # a, t
    (20, 2), (25, 2), (30, 2), (30, 3), (35, 2), (35, 3), (40, 2), (40, 3), (40, 4),
    (45, 3), (50, 2), (50, 3), (50, 4), (50, 5), (60, 3), (60, 4), (60, 5), (60, 6),
    (70, 4), (70, 5), (70, 6), (80, 4), (80, 5), (80, 6), (90, 5), (90, 6), (100, 5),
    (100, 6), (100, 8), (120, 6), (120, 8),
]

OHYB_L_NEROVNO = [  # a, b, t
    (30, 20, 2), (40, 20, 2), (40, 25, 3), (40, 30, 3), (50, 30, 3), (50, 40, 3),
    (60, 30, 3), (60, 40, 3), (60, 40, 4), (70, 50, 4), (80, 40, 4), (80, 50, 4),
    (80, 60, 5), (100, 50, 5), (100, 60, 5), (100, 75, 6), (120, 80, 6),
]

OHYB_U = [  # h, b, t
    (30, 15, 2), (40, 20, 2), (40, 20, 3), (50, 25, 2), (50, 25, 3), (60, 30, 3),
    (60, 40, 3), (80, 40, 3), (80, 40, 4), (100, 40, 3), (100, 50, 3), (100, 50, 4),
    (120, 50, 4), (120, 60, 4), (140, 60, 4), (140, 60, 5), (160, 60, 4), (160, 60, 5),
    (160, 80, 5), (180, 70, 5), (200, 80, 5), (200, 80, 6), (220, 80, 6), (250, 80, 6),
    (300, 100, 6),
]

OHYB_Z = [  # h, b, t
    (40, 20, 2), (50, 25, 2), (60, 30, 3), (80, 40, 3), (100, 40, 3), (100, 50, 4),
    (120, 50, 4), (140, 60, 4), (160, 60, 4), (180, 70, 5), (200, 70, 5), (200, 80, 6),
]

OHYB_C = [  # h, b, c, t
    (40, 20, 10, 2), (50, 25, 10, 2), (60, 30, 10, 2), (80, 40, 15, 2), (80, 40, 15, 3),
    (100, 50, 15, 2), (100, 50, 20, 3), (120, 50, 20, 2.5), (120, 60, 20, 3),
    (140, 60, 20, 2.5), (140, 60, 20, 3), (160, 60, 20, 3), (160, 70, 20, 4),
    (180, 70, 20, 3), (180, 70, 25, 4), (200, 70, 20, 3), (200, 80, 25, 4),
    (220, 80, 25, 4), (250, 80, 25, 4), (300, 100, 30, 5),
]

# --- examples of the user's own profiles
VLASTNI = [
    ("Pásovina 50x8", 50 * 8),
    ("Pásovina 100x10", 100 * 10),
    ("Čtyřhran 20", 20 * 20),
    ("Šestihran 19", math.sqrt(3) / 2 * 19 * 19),
    ("Kulatina 30", math.pi / 4 * 30 * 30),
]

HLAVICKA = """\
Profily.txt - plochy průřezů profilů pro výpočet hmotnosti, v mm2.

Jak je soubor stavěn:
- Sekce začíná řádkem s klíčem (například CSN 42 5550) a končí řádkem s pěti hvězdičkami.
- V sekci se střídá řádek s označením profilu (ukáže se v nabídce) a řádek s plochou
  průřezu v mm2 s desetinnou čárkou (například 480,3). Do sekce nepatří prázdné řádky ani poznámky.
- Řádky mimo sekce (jako tento) program nečte.
- Vlastní profily doplňte do sekce Uzivatel na konci souboru: před její poslední řádek
  vložte řádek s označením a pod něj řádek s plochou. Soubor ukládejte v kódování
  Windows-1250. Změna platí při dalším otevření nabídky profilů.

Odkud hodnoty jsou (a = výška, b = šířka, c = ohyb okraje, t = tloušťka, r = poloměr):
- CSN 42 6935 a 42 6936, jekly: EN 10219-2, A = 2t(a+b-2t) - (4-pi)(ro^2-ri^2),
  vnější poloměr rohu ro = 2t pro t do 6 mm, 2,5t pro t do 10 mm, jinak 3t; ri = ro - t.
- CSN 42 6949, 42 6950, 42 6963, 42 6964 a 42 6968, ohýbané profily L, U, Z a C:
  tloušťka krát rozvinutá délka střednice z vnějších rozměrů, vnitřní poloměr ohybu r = t.
- CSN 42 5541 a 42 5545, tyče L: EN 10056-1, A = t(a+b-t) + (1-pi/4)(r1^2-2r2^2)
  s poloměry normy r1 a r2 = r1/2.
- CSN 42 5550, tyče I: tabulka DIN 1025-1 a EN 10365 (řada IPN), cm2 krát 100.
- CSN 42 5570, tyče U: tabulka DIN 1026-1 a EN 10365 (řada UPN), cm2 krát 100.
- CSN 42 5571, tyče UE: řada UPE s rovnoběžnými přírubami (DIN 1026-2, EN 10365), která
  tyče UE ve skladech nahradila; A = h tw + 2(b-tw)tf + (2-pi/2)r^2. Pro starší tyče UE
  vezměte plochu z tabulky dodavatele.
- CSN 42 5580, tyče T: EN 10055, A = t(2b-t) + (1-pi/4)(2r1^2-6r2^2), r1 = t, r2 = t/2,
  úkos přírub a stojiny 2 % zanedbán.
- Vypočtené plochy jsou zaokrouhleny na 0,1 mm2. Soubor vytváří skript tools/gen_profily.py.
"""


def sekce():
    s = []
    s.append(("CSN 42 6935", [("Jekl %sx%sx%s" % (mm(a), mm(a), mm(t)), plocha(jekl(a, a, t)))
                              for a, t in JEKL_CTVERCOVY]))
    s.append(("CSN 42 6936", [("Jekl %sx%sx%s" % (mm(a), mm(b), mm(t)), plocha(jekl(a, b, t)))
                              for a, b, t in JEKL_OBDELNIKOVY]))
    s.append(("CSN 42 6949", [("L %sx%sx%s" % (mm(a), mm(a), mm(t)), plocha(ohyb_l(a, a, t)))
                              for a, t in OHYB_L_ROVNO]))
    s.append(("CSN 42 6950", [("L %sx%sx%s" % (mm(a), mm(b), mm(t)), plocha(ohyb_l(a, b, t)))
                              for a, b, t in OHYB_L_NEROVNO]))
    s.append(("CSN 42 6963", [("U %sx%sx%s" % (mm(h), mm(b), mm(t)), plocha(ohyb_u(h, b, t)))
                              for h, b, t in OHYB_U]))
    s.append(("CSN 42 6964", [("Z %sx%sx%s" % (mm(h), mm(b), mm(t)), plocha(ohyb_u(h, b, t)))
                              for h, b, t in OHYB_Z]))
    s.append(("CSN 42 6968", [("C %sx%sx%sx%s" % (mm(h), mm(b), mm(c), mm(t)), plocha(ohyb_c(h, b, c, t)))
                              for h, b, c, t in OHYB_C]))
    s.append(("CSN 42 5541", [("L %sx%sx%s" % (mm(a), mm(a), mm(t)), plocha(uhelnik(a, a, t, r1)))
                              for a, t, r1 in L_ROVNORAMENNE]))
    s.append(("CSN 42 5545", [("L %sx%sx%s" % (mm(a), mm(b), mm(t)), plocha(uhelnik(a, b, t, r1)))
                              for a, b, t, r1 in L_NEROVNORAMENNE]))
    s.append(("CSN 42 5550", [("I %d" % h, plocha(a * 100, 0)) for h, a in I_TABULKA]))
    s.append(("CSN 42 5570", [("U %d" % h, plocha(a * 100, 0)) for h, a in U_TABULKA]))
    s.append(("CSN 42 5571", [("UPE %d" % r[0], plocha(upe(*r))) for r in UPE]))
    s.append(("CSN 42 5580", [("T %sx%sx%s" % (mm(b), mm(b), mm(t)), plocha(tprofil(b, t))) for b, t in T_RADA]))
    s.append(("Uzivatel", [(n, plocha(a)) for n, a in VLASTNI]))
    return s


def main():
    lines = HLAVICKA.splitlines()
    keys = {k for k, _ in sekce()}
    assert not keys & set(lines), "a comment line must not be a section key"
    for key, rows in sekce():
        lines.append("")
        lines.append(key)
        for name, area in rows:
            lines.append(name)
            lines.append(area)
        lines.append("*****")
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "Profily.txt"
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1250"))


if __name__ == "__main__":
    main()
