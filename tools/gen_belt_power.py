#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Power per belt P1 [kW] of the V-belt calculator: writes src/belts/core/PowerTables.cpp.

    python3 tools/gen_belt_power.py             write the file
    python3 tools/gen_belt_power.py --check     compare with the committed file, write nothing
    python3 tools/gen_belt_power.py --print PROFILE   show the tables of one profile
    python3 tools/gen_belt_power.py --fit       show the fitted constants and factors
    python3 tools/gen_belt_power.py --compare [FILE]  ratio of a PowerTables.cpp to the catalogue

Python 3 standard library only.  Every run checks the tables (see check()) and stops
with a message when a rule is broken, so a number that leaves this script is one that
passed.

Sources
-------
* Three tables are the printed ratings of the standards and are kept digit for digit:
  Z 50 mm, Z 112 mm (ČSN 02 3111) and SPB 140 mm (ČSN 02 3114).
* One value of profile B: the reference drive B 160/224 mm at 1450 1/min has
  P1 = 3.957 kW at i = 1.4, that is (P(1.2) + 2 P(1.5)) / 3 = 3.9567 kW in the 160 mm table.
* The shape over diameter and speed of every profile comes from the basic power ratings Pb
  (ratio 1) of one manufacturer's V-belt catalogue (English edition; its product names
  could not be read).  The pages were taken from catalog.pdf of the GitHub repository
  VarvarArt/BeltCalculator as that repository extracted them with PyMuPDF (files
  parsed_tables/page_NNN_table_1.csv, commit 10720a758f0bf30fa42fb324b0690c0ee440df7a;
  C page 40 from parsed_data/power_data_C_Pb_findtables.csv, commit
  7ffa5decf3363128446c093989e12016d131914b).  They are in CATALOGUE below as read: the
  marks of speeds above 30 m/s dropped, '-' where nothing is printed, and the two SPC
  cells at 1400 1/min whose column is uncertain left out.  The catalogue prints three
  series of tables, called here
    I   classic, pages 28 32 36 40 (Z A B C), rows 100, 200, 500, 700, 900, 1000 ... 1/min;
    II  classic, pages 30 38 44 46 (Z B D E), rows in even steps, about 1.44 x series I;
    N1  narrow, pages 56 60 64 68 (SPZ SPA SPB SPC).
  Z A B C take series I, D and E series II (the catalogue has no D or E in series I), the
  narrow profiles N1.  Z and B of series II serve only to find the level of series II.

Method
------
1. Shape.  Catalogue ratings follow the rating equation of ISO 5292,
       Pb(d, n) = C1 x - C2 n/1000 - C3 x^3 - C4 x ln x,   x = d n / 100000,
   d small-pulley datum diameter [mm], n its speed [1/min].  Its four constants are fitted
   to each catalogue table (weighted linear least squares, weight 1/sigma^2 with sigma =
   0.005 kW + 0.5 %, the printing precision) over the printed diameters that span the
   profile's tabulated ones and the speeds up to the first printed one at or above its
   last speed column.  The fitted surface meets every printed value it was fitted to
   within 0.011 kW or 2.5 % of it, whichever is larger, and check() holds it to that (E,
   whose rows flatten at their last printed speeds, comes to 2.1 %; the others to
   0.008 kW).  The surface is the interpolation onto the diameters and speeds of the
   program's tables, and carries them past the printed speeds where the program still
   rates a belt.  E's 200 1/min row is left out from 560 mm on: there it lies 1-4 % above
   the surface through the rest of the table, more the larger the pulley, which its
   neighbouring rows do not; it is taken for a misprint.
2. Level.  Each profile's catalogue surface is multiplied by the factor that brings it to
   the standards:
     Z    at each speed, printed / surface of the ratio-1 rows of Z 50 and Z 112,
          linear in d between the two (beyond Z 112's last speed its last ratio holds),
          so that the tables between join both printed ones;
     B    the factor that gives the reference drive its P1 (in the rounded table);
     SPB  from SPB 140: the median of printed / surface over its ratio-1 row;
     A C  the classic factor of series I: geometric mean of the Z factor (median over
          both printed tables) and the B factor;
     D E  the classic factor of series II, found the same way on Z and B of series II;
     SPZ SPA SPC  the narrow factor, that of SPB.
   Only Z, B and SPB are tied to the standards; the others are estimates.  check() holds
   every profile's ratio to its catalogue table flat over the diameter.
3. Ratio rows, in the form of the printed tables.  The classic rows of Z 50 and Z 112 are
   the first row times a factor per row, k(i), about the same at every speed and both
   diameters; k(i) is the least-squares fit of P(i)/P(1) over both tables and serves
   every classic profile.  The narrow rows of SPB 140 lie above the first by an amount in proportion to
   the speed whatever the power, g(i) n, as ISO 5292's term C2 n (1 - 1/Ki) does; g(i) is
   the least-squares slope of P(i) - P(1) against n, and another narrow profile takes
   g(i) C2/C2(SPB) with the C2 of its fitted surface (the catalogue's own ratio additions
   stand in the same proportion: SPA 0.455, SPC 2.70 of SPB).
Values are rounded to two decimals, below 0.1 kW to three; the speeds at and above the
first forbidden speed of a diameter hold -1.
"""

import math
import sys
from pathlib import Path

RATIOS = [1.0, 1.05, 1.2, 1.5, 3.0]

SPEEDS_Z = [200, 400, 700, 800, 950, 1200, 1450, 1600, 2000, 2400, 2800, 3200, 3600, 4000,
            4500, 5000, 5500, 6000]
SPEEDS_A = [200, 400, 700, 800, 950, 1200, 1450, 1600, 1800, 2000, 2200, 2400, 2600, 2800,
            3200, 3600, 4000, 4500]
SPEEDS_B = [200, 300, 400, 500, 600, 700, 800, 950, 1000, 1200, 1450, 1600, 1800, 2000,
            2200, 2400, 2600, 2900]
SPEEDS_C = [50, 100, 200, 300, 400, 500, 600, 700, 800, 950, 1000, 1100, 1200, 1300, 1450,
            1600, 1800, 2000]
SPEEDS_D = [50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 700, 800, 950, 1000,
            1100, 1200]
SPEEDS_E = [50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800,
            850, 950]
SPEEDS_SPB = [200, 400, 700, 800, 950, 1200, 1450, 1600, 1800, 2000, 2200, 2400, 2800, 3200,
              3600, 4000, 4500]
SPEEDS_SPC = [200, 300, 400, 500, 600, 700, 800, 950, 1200, 1450, 1600, 1800, 2000, 2200,
              2400, 2800, 3200]

# name, narrow?, catalogue series, speeds, [(diameter, first forbidden speed or None)]
PROFILES = [
    ("Z", False, "I", SPEEDS_Z,
     [(50, None), (56, None), (63, None), (71, None), (80, None), (90, None), (100, None),
      (112, 6000)]),
    ("A", False, "I", SPEEDS_A,
     [(90, None), (100, None), (112, None), (125, None), (140, None), (160, 4000),
      (180, 3600)]),
    ("B", False, "I", SPEEDS_B,
     [(125, None), (140, None), (160, None), (180, None), (200, None), (224, 2900),
      (250, 2600), (280, 2400)]),
    ("C", False, "I", SPEEDS_C,
     [(200, None), (224, None), (250, None), (280, None), (315, None), (355, 2000),
      (400, 1600), (450, 1450)]),
    ("D", False, "II", SPEEDS_D,
     [(355, None), (400, None), (450, None), (500, None), (560, 1200), (630, 1000),
      (710, 1000), (800, 950)]),
    ("E", False, "II", SPEEDS_E,
     [(500, None), (560, None), (630, None), (710, 950), (800, 800), (900, 700),
      (1000, 650)]),
    ("SPZ", True, "N1", SPEEDS_Z,
     [(63, None), (71, None), (80, None), (90, None), (100, None), (112, None), (125, None),
      (140, 5500), (160, 5000), (180, 4500)]),
    ("SPA", True, "N1", SPEEDS_Z,
     [(90, None), (100, None), (112, None), (125, None), (140, 5500), (160, 5000),
      (180, 4500), (200, 4000), (224, 3600), (250, 3200)]),
    ("SPB", True, "N1", SPEEDS_SPB,
     [(140, None), (160, None), (180, 4500), (200, 4000), (224, 3600), (250, 3200),
      (280, 2800), (315, 2800), (355, 2200), (400, 2000)]),
    ("SPC", True, "N1", SPEEDS_SPC,
     [(224, None), (250, 3200), (280, 2800), (315, 2800), (355, 2200), (400, 2000),
      (450, 1800), (500, 1600), (560, 1450), (630, 1450)]),
]

# The printed tables, as text so that they go into the program digit for digit.
PRINTED = {
    ("Z", 50): [
        "0.062 0.11 0.16 0.18 0.21 0.25 0.28 0.30 0.35 0.40 0.44 0.47 0.50 0.53 0.55 0.57 0.57 0.57",
        "0.064 0.11 0.17 0.19 0.21 0.25 0.29 0.31 0.36 0.41 0.45 0.49 0.52 0.54 0.57 0.59 0.59 0.59",
        "0.066 0.11 0.18 0.19 0.22 0.26 0.30 0.32 0.38 0.42 0.47 0.50 0.54 0.56 0.59 0.61 0.61 0.61",
        "0.068 0.12 0.18 0.20 0.23 0.27 0.31 0.33 0.39 0.44 0.48 0.52 0.55 0.58 0.61 0.63 0.63 0.63",
        "0.07 0.12 0.19 0.21 0.24 0.28 0.32 0.34 0.40 0.45 0.50 0.54 0.57 0.60 0.63 0.65 0.65 0.65",
    ],
    ("Z", 112): [
        "0.21 0.39 0.63 0.71 0.82 1.00 1.17 1.26 1.51 1.72 1.91 2.06 2.19 2.27 2.32 2.30 2.21 -1",
        "0.22 0.40 0.65 0.73 0.85 1.03 1.21 1.31 1.56 1.78 1.97 2.14 2.26 2.35 2.40 2.38 2.29 -1",
        "0.23 0.42 0.68 0.76 0.88 1.07 1.25 1.35 1.61 1.84 2.04 2.21 2.34 2.43 2.48 2.46 2.36 -1",
        "0.23 0.43 0.70 0.78 0.91 1.10 1.29 1.40 1.66 1.90 2.11 2.28 2.42 2.51 2.57 2.54 2.44 -1",
        "0.24 0.44 0.72 0.81 0.94 1.14 1.33 1.44 1.72 1.96 2.17 2.35 2.49 2.59 2.65 2.63 2.62 -1",
    ],
    ("SPB", 140): [
        "1.08 1.92 3.02 3.35 3.83 4.55 5.19 5.54 5.95 6.31 6.62 6.86 7.15 7.17 6.89 6.28 5.00",
        "1.12 2.02 3.19 3.55 4.06 4.84 5.55 5.93 6.39 6.80 7.15 7.44 7.84 7.95 7.77 7.25 6.10",
        "1.17 2.12 3.36 3.74 4.29 5.14 5.90 6.32 6.83 7.29 7.69 8.03 8.52 8.73 8.65 8.23 7.20",
        "1.22 2.21 3.53 3.94 4.52 5.43 6.25 6.71 7.27 7.78 8.23 8.61 9.20 9.51 9.52 9.20 8.30",
        "1.27 2.31 3.70 4.13 4.76 5.72 6.61 7.10 7.71 8.26 8.76 9.20 9.89 10.29 10.40 10.18 9.39",
    ],
}

# B 160 mm at 1450 1/min, i = 1.4: P1 of the reference drive, and the window the rounded
# table must keep it in (so that the drive shows Pr = 3.296 kW and Pc = 6.262 kW).
ANCHOR_B = 3.9567
ANCHOR_B_LOW, ANCHOR_B_HIGH = 3.9565, 3.9569



# Basic power ratings Pb [kW] of the catalogue by series and profile: (page, table).  The
# table's first line holds the diameters [mm], each further line a speed [1/min] and its
# values; '-' where nothing is printed.
CATALOGUE = {
    ("I", "Z"): (28, """
     d/n   40   45   50   56   71   80   90  100  112  125  132  150
     100 0.02 0.03 0.03 0.04 0.06 0.07 0.09 0.10 0.12 0.13 0.14 0.17
     200 0.03 0.05 0.06 0.08 0.11 0.14 0.16 0.19 0.22 0.25 0.27 0.32
     500 0.06 0.10 0.13 0.16 0.26 0.31 0.37 0.43 0.50 0.58 0.62 0.72
     700 0.08 0.12 0.17 0.22 0.34 0.42 0.50 0.58 0.68 0.78 0.84 0.98
     900 0.10 0.15 0.20 0.27 0.43 0.52 0.62 0.73 0.85 0.97 1.04 1.22
    1000 0.10 0.16 0.22 0.29 0.47 0.57 0.68 0.80 0.93 1.07 1.14 1.33
    1400 0.13 0.21 0.29 0.38 0.62 0.76 0.91 1.06 1.24 1.42 1.52 1.77
    1500 0.13 0.22 0.30 0.41 0.66 0.81 0.97 1.12 1.31 1.51 1.61 1.88
    1700 0.14 0.24 0.33 0.45 0.73 0.89 1.07 1.25 1.45 1.67 1.79 2.07
    1800 0.14 0.25 0.35 0.47 0.76 0.94 1.12 1.31 1.52 1.75 1.87 2.17
    2500 0.17 0.31 0.44 0.60 0.99 1.22 1.46 1.69 1.96 2.24 2.39 2.73
    2900 0.18 0.33 0.49 0.67 1.11 1.36 1.63 1.88 2.18 2.47 2.62 2.97
    3000 0.18 0.34 0.50 0.68 1.13 1.39 1.67 1.93 2.22 2.52 2.67 3.02
    3500 0.18 0.37 0.55 0.76 1.26 1.55 1.84 2.13 2.44 2.74 2.88 3.20
    3600 0.18 0.37 0.56 0.77 1.28 1.57 1.88 2.16 2.47 2.77 2.92 3.22
    4000 0.18 0.39 0.59 0.82 1.37 1.68 1.99 2.28 2.59 2.88 3.01 3.26
    5000 0.17 0.41 0.65 0.92 1.54 1.86 2.19 2.46 2.71 2.90 2.95    -
    6000 0.14 0.41 0.67 0.97 1.62 1.94 2.22 2.42    -    -    -    -
"""),
    ("I", "A"): (32, """
     d/n   71   80   90  100  112  125  132  150  170  190  200  212
     100 0.10 0.13 0.17 0.20 0.24 0.29 0.31 0.37 0.44 0.50 0.53 0.57
     200 0.18 0.23 0.30 0.36 0.44 0.52 0.57 0.68 0.80 0.93 0.99 1.06
     500 0.34 0.48 0.63 0.78 0.95 1.14 1.24 1.50 1.78 2.05 2.19 2.35
     700 0.43 0.62 0.82 1.02 1.26 1.51 1.64 1.99 2.36 2.73 2.91 3.13
     900 0.51 0.74 0.99 1.24 1.54 1.85 2.02 2.45 2.91 3.37 3.59 3.86
    1000 0.54 0.80 1.07 1.35 1.67 2.02 2.20 2.67 3.17 3.67 3.91 4.20
    1400 0.66 1.00 1.37 1.73 2.16 2.62 2.87 3.48 4.14 4.77 5.08 5.45
    1500 0.68 1.04 1.44 1.82 2.28 2.76 3.02 3.66 4.36 5.02 5.35 5.73
    1700 0.72 1.12 1.56 1.99 2.50 3.03 3.31 4.02 4.77 5.49 5.84 6.24
    1800 0.74 1.16 1.62 2.07 2.60 3.16 3.45 4.19 4.97 5.71 6.07 6.48
    2500 0.83 1.38 1.98 2.56 3.23 3.93 4.29 5.18 6.09 6.91 7.28 7.70
    2900 0.85 1.47 2.13 2.77 3.51 4.26 4.65 5.58 6.51 7.30 7.65 8.01
    3000 0.85 1.48 2.16 2.82 3.57 4.33 4.73 5.67 6.59 7.36 7.69 8.04
    3500 0.84 1.54 2.29 3.01 3.81 4.62 5.02 5.95 6.80 7.43    -    -
    3600 0.83 1.55 2.31 3.03 3.85 4.65 5.06 5.98 6.80    -    -    -
    4000 0.79 1.55 2.36 3.11 3.95 4.76 5.15 6.01    -    -    -    -
    5000 0.58 1.43 2.30 3.07 3.87 4.57 4.86    -    -    -    -    -
    6000 0.20 1.09 1.94 2.64    -    -    -    -    -    -    -    -
"""),
    ("I", "B"): (36, """
     d/n   112   118   132   140   150   160   180   200   224   250   265   280
     100  0.27  0.31  0.38  0.42  0.48  0.53  0.63  0.73  0.85  0.98  1.06  1.13
     200  0.48  0.54  0.68  0.76  0.86  0.95  1.15  1.34  1.57  1.81  1.95  2.09
     500  0.97  1.11  1.42  1.61  1.83  2.05  2.49  2.92  3.44  3.98  4.30  4.61
     700  1.23  1.42  1.85  2.09  2.39  2.69  3.28  3.86  4.54  5.27  5.68  6.09
     900  1.47  1.70  2.23  2.53  2.91  3.28  4.00  4.72  5.55  6.44  6.94  7.43
    1000  1.57  1.82  2.41  2.74  3.15  3.55  4.34  5.12  6.03  6.98  7.52  8.04
    1400  1.93  2.26  3.04  3.47  4.01  4.53  5.56  6.55  7.69  8.86  9.51 10.13
    1500  2.00  2.36  3.18  3.63  4.20  4.75  5.83  6.86  8.04  9.25  9.91 10.55
    1700  2.14  2.53  3.43  3.93  4.55  5.15  6.31  7.42  8.68  9.94 10.61 11.25
    1800  2.19  2.60  3.54  4.06  4.71  5.33  6.54  7.68  8.96 10.22 10.90 11.53
    2500  2.44  2.96  4.12  4.75  5.52  6.25  7.61  8.82 10.06 11.13 11.60     -
    2900  2.45  3.01  4.26  4.93  5.72  6.47  7.81  8.93  9.95     -     -     -
    3000  2.44  3.01  4.27  4.94  5.74  6.49  7.81  8.89     -     -     -     -
    3500  2.29  2.88  4.18  4.86  5.64  6.33  7.46     -     -     -     -     -
    3600  2.23  2.84  4.13  4.81  5.57  6.25  7.32     -     -     -     -     -
    4000  1.96  2.56  3.83  4.46  5.15  5.73     -     -     -     -     -     -
    4500  1.44  2.03  3.19  3.73     -     -     -     -     -     -     -     -
    5000  0.73  1.26  2.23     -     -     -     -     -     -     -     -     -
"""),
    ("I", "C"): (40, """
     d/n   180   190   200   212   236   265   300   335   375   400   425   450
     100  0.78  0.87  0.95  1.04  1.24  1.47  1.74  2.01  2.32  2.51  2.70  2.89
     150  1.10  1.22  1.34  1.48  1.76  2.09  2.49  2.88  3.32  3.60  3.87  4.14
     200  1.40  1.55  1.70  1.89  2.25  2.68  3.19  3.70  4.28  4.63  4.99  5.34
     400  2.45  2.73  3.02  3.36  4.03  4.83  5.78  6.72  7.77  8.42  9.06  9.69
     600  3.35  3.76  4.17  4.65  5.60  6.74  8.08  9.39 10.85 11.74 12.61 13.47
     700  3.76  4.23  4.69  5.24  6.33  7.62  9.13 10.60 12.24 13.23 14.19 15.14
     750  3.96  4.45  4.94  5.53  6.68  8.04  9.63 11.18 12.89 13.93 14.93 15.91
     900  4.51  5.09  5.66  6.33  7.66  9.23 11.05 12.80 14.70 15.84 16.94 17.99
    1000  4.85  5.48  6.10  6.83  8.27  9.96 11.91 13.77 15.77 16.96 18.09 19.16
    1400  5.98  6.78  7.57  8.50 10.30 12.35 14.63 16.70 18.78 19.91 20.90 21.75
    1500  6.20  7.05  7.87  8.84 10.70 12.80 15.12 17.18 19.18 20.23 21.11     -
    1700  6.58  7.49  8.37  9.40 11.36 13.53 15.83 17.77 19.49     -     -     -
    1800  6.74  7.67  8.58  9.63 11.62 13.79 16.05 17.88     -     -     -     -
    2000  6.96  7.94  8.88  9.97 11.98 14.11 16.19     -     -     -     -     -
    2500  7.05  8.06  9.01 10.07 11.89 13.53     -     -     -     -     -     -
    2900  6.57  7.52  8.39  9.29     -     -     -     -     -     -     -     -
    3000  6.36  7.29  8.12  8.97     -     -     -     -     -     -     -     -
    3200  5.85  6.70  7.44     -     -     -     -     -     -     -     -     -
"""),
    ("II", "Z"): (30, """
     d/n   40   45   50   56   63   71   80   85   90   95  100  106  112  125  132  140  150
     100 0.03 0.04 0.05 0.06 0.07 0.09 0.11 0.12 0.13 0.14 0.14 0.16 0.17 0.19 0.21 0.22 0.24
     200 0.05 0.07 0.09 0.11 0.13 0.16 0.20 0.22 0.24 0.25 0.27 0.29 0.32 0.36 0.39 0.42 0.45
     300 0.06 0.09 0.12 0.15 0.19 0.24 0.28 0.31 0.34 0.36 0.39 0.42 0.46 0.52 0.56 0.60 0.65
     400 0.08 0.12 0.15 0.20 0.25 0.30 0.37 0.40 0.44 0.47 0.51 0.55 0.59 0.68 0.73 0.78 0.85
     500 0.09 0.14 0.18 0.24 0.30 0.37 0.45 0.49 0.53 0.58 0.62 0.67 0.72 0.83 0.89 0.95 1.04
     600 0.10 0.16 0.21 0.28 0.35 0.43 0.52 0.58 0.63 0.68 0.73 0.79 0.85 0.98 1.04 1.12 1.22
     700 0.12 0.18 0.24 0.31 0.40 0.49 0.60 0.66 0.72 0.78 0.83 0.90 0.97 1.12 1.20 1.29 1.40
     800 0.13 0.20 0.27 0.35 0.45 0.55 0.67 0.74 0.81 0.87 0.94 1.02 1.09 1.26 1.35 1.45 1.57
     900 0.14 0.22 0.29 0.39 0.49 0.61 0.75 0.82 0.89 0.97 1.04 1.13 1.21 1.40 1.49 1.61 1.74
    1000 0.15 0.23 0.32 0.42 0.54 0.67 0.82 0.90 0.98 1.06 1.14 1.23 1.33 1.53 1.64 1.76 1.91
    1200 0.17 0.27 0.37 0.49 0.63 0.78 0.96 1.05 1.15 1.24 1.33 1.45 1.56 1.79 1.92 2.06 2.23
    1400 0.18 0.30 0.41 0.55 0.71 0.89 1.09 1.20 1.31 1.41 1.52 1.65 1.77 2.04 2.18 2.34 2.54
    1600 0.20 0.33 0.46 0.61 0.79 0.99 1.22 1.34 1.46 1.58 1.70 1.84 1.98 2.28 2.44 2.62 2.83
    1800 0.21 0.35 0.50 0.67 0.87 1.10 1.34 1.48 1.61 1.74 1.88 2.03 2.18 2.51 2.68 2.87 3.11
    2000 0.22 0.38 0.54 0.73 0.95 1.19 1.46 1.61 1.76 1.90 2.04 2.21 2.38 2.73 2.91 3.11 3.36
    2400 0.24 0.43 0.62 0.84 1.09 1.38 1.69 1.86 2.03 2.19 2.35 2.54 2.73 3.12 3.33 3.55 3.82
    2800 0.25 0.47 0.68 0.94 1.22 1.55 1.90 2.09 2.27 2.46 2.64 2.84 3.05 3.47 3.68 3.91 4.18
    3200 0.26 0.50 0.74 1.03 1.35 1.70 2.09 2.29 2.50 2.69 2.88 3.11 3.32 3.75 3.97 4.20 4.46
    3500 0.26 0.53 0.78 1.09 1.43 1.81 2.22 2.43 2.65 2.85 3.05 3.28 3.49 3.92 4.13 4.35 4.59
    4000 0.26 0.56 0.84 1.18 1.55 1.97 2.40 2.64 2.86 3.07 3.27 3.50 3.72 4.12 4.31 4.49 4.67
    4600 0.26 0.58 0.90 1.27 1.68 2.12 2.59 2.82 3.05 3.26 3.46 3.68 3.87 4.21 4.34 4.44    -
    5000 0.24 0.59 0.93 1.32 1.75 2.20 2.67 2.91 3.14 3.34 3.53 3.72 3.89 4.15 4.23    -    -
"""),
    ("II", "B"): (38, """
     d/n   112   118   132   140   150   160   170   180   190   200   212   224   236   250   265   280
     100  0.40  0.44  0.55  0.61  0.69  0.76  0.84  0.91  0.99  1.06  1.15  1.24  1.32  1.42  1.53  1.64
     200  0.70  0.78  0.99  1.10  1.24  1.38  1.52  1.66  1.80  1.94  2.11  2.27  2.43  2.62  2.82  3.02
     300  0.96  1.08  1.37  1.54  1.74  1.95  2.15  2.35  2.55  2.75  2.99  3.22  3.46  3.73  4.02  4.31
     400  1.19  1.35  1.73  1.95  2.21  2.48  2.74  3.00  3.26  3.51  3.82  4.12  4.43  4.78  5.15  5.52
     500  1.41  1.61  2.07  2.33  2.65  2.97  3.29  3.61  3.93  4.24  4.61  4.98  5.35  5.77  6.22  6.67
     600  1.61  1.84  2.38  2.69  3.07  3.45  3.82  4.20  4.56  4.93  5.37  5.80  6.23  6.72  7.25  7.77
     700  1.79  2.06  2.68  3.03  3.47  3.90  4.33  4.75  5.18  5.59  6.09  6.58  7.07  7.63  8.23  8.82
     800  1.97  2.27  2.97  3.36  3.85  4.34  4.82  5.29  5.76  6.23  6.78  7.33  7.88  8.50  9.16  9.82
     900  2.13  2.47  3.24  3.68  4.22  4.75  5.28  5.81  6.33  6.84  7.45  8.05  8.65  9.33 10.05 10.76
    1000  2.28  2.65  3.50  3.98  4.57  5.15  5.73  6.30  6.86  7.42  8.08  8.74  9.38 10.12 10.89 11.66
    1200  2.56  2.99  3.98  4.53  5.22  5.90  6.57  7.22  7.87  8.51  9.27 10.01 10.74 11.57 12.44 13.29
    1400  2.81  3.29  4.41  5.04  5.82  6.58  7.33  8.06  8.79  9.50 10.33 11.15 11.95 12.85 13.78 14.69
    1600  3.02  3.56  4.80  5.50  6.36  7.19  8.02  8.82  9.61 10.38 11.28 12.15 12.99 13.94 14.92 15.84
    1800  3.20  3.79  5.15  5.91  6.84  7.74  8.63  9.49 10.33 11.14 12.09 13.00 13.87 14.84 15.81 16.73
    2000  3.34  3.99  5.45  6.26  7.26  8.22  9.16 10.06 10.94 11.78 12.76 13.68 14.56 15.52 16.46 17.32
    2400  3.54  4.27  5.91  6.81  7.90  8.95  9.96 10.91 11.82 12.68 13.64 14.53 15.33 16.17 16.92     -
    2800  3.60  4.39  6.17  7.14  8.28  9.37 10.38 11.33 12.21 13.00 13.86 14.59 15.20     -     -     -
    3200  3.52  4.36  6.22  7.21  8.37  9.43 10.40 11.27 12.03 12.68     -     -     -     -     -     -
    3500  3.36  4.23  6.11  7.09  8.22  9.23 10.12 10.87 11.50     -     -     -     -     -     -     -
    4000  2.90  3.77  5.61  6.53  7.54  8.37     -     -     -     -     -     -     -     -     -     -
    4600  1.98  2.81  4.46  5.21     -     -     -     -     -     -     -     -     -     -     -     -
"""),
    ("II", "D"): (44, """
     d/n   300   315   355   400   450   500   560   630   710   800   900
      50  1.76  1.90  2.26  2.66  3.10  3.53  4.05  4.65  5.32  6.07  6.90
     100  3.22  3.47  4.15  4.90  5.72  6.54  7.51  8.63  9.89 11.30 12.83
     150  4.55  4.92  5.89  6.98  8.17  9.34 10.74 12.34 14.15 16.15 18.34
     200  5.80  6.28  7.54  8.94 10.48 12.00 13.80 15.86 18.17 20.73 23.51
     300  8.13  8.82 10.62 12.63 14.81 16.96 19.50 22.39 25.61 29.12 32.88
     400 10.27 11.15 13.47 16.03 18.81 21.52 24.70 28.29 32.23 36.46 40.89
     500 12.26 13.32 16.11 19.17 22.48 25.68 29.40 33.54 38.00 42.66 47.35
     600 14.10 15.33 18.55 22.06 25.82 29.44 33.56 38.08 42.81 47.56 52.04
     750 16.60 18.05 21.83 25.91 30.20 34.24 38.72 43.41 48.00 52.09     -
     900 18.77 20.41 24.65 29.13 33.74 37.95 42.40 46.71 50.37     -     -
    1000 20.03 21.78 26.24 30.90 35.59 39.74 43.93 47.64     -     -     -
    1200 22.07 23.97 28.70 33.45 37.93 41.51     -     -     -     -     -
    1400 23.43 25.38 30.10 34.52 38.23     -     -     -     -     -     -
    1500 23.83 25.77 30.36 34.45     -     -     -     -     -     -     -
    1700 24.04 25.86 30.56     -     -     -     -     -     -     -     -
    1800 24.44 25.98 30.69     -     -     -     -     -     -     -     -
    1900 24.89 26.12     -     -     -     -     -     -     -     -     -
    2000 25.15 26.33     -     -     -     -     -     -     -     -     -
"""),
    ("II", "E"): (46, """
     d/n   450   500   560   630   710   800   900  1000  1120  1250
      50  4.06  4.71  5.49  6.38  7.40  8.52  9.76 10.99 12.44 14.00
     100  7.41  8.64 10.09 11.77 13.66 15.77 18.07 20.34 23.04 25.91
     150 10.48 12.25 14.34 16.75 19.46 22.46 25.73 28.95 32.74 36.76
     200 13.37 15.64 18.49 21.64 25.21 29.17 33.51 37.81 42.91 48.37
     250 16.09 18.85 22.11 25.84 30.01 34.58 39.52 44.30 49.82 55.54
     300 18.68 21.90 25.69 30.01 34.81 40.05 45.66 51.02 57.14 63.34
     400 23.46 27.52 32.26 37.62 43.49 49.76 56.31 62.37 68.97 75.21
     500 27.76 32.54 38.06 44.21 50.81 57.67 64.52 70.51 76.44 81.20
     600 31.54 36.91 43.03 49.69 56.63 63.52 69.92 74.88 78.76 85.23
     700 34.80 40.60 47.09 53.94 60.77 67.04 72.08 74.91 80.22     -
     750 36.22 42.18 48.75 55.57 62.14 67.83 72.15 75.05     -     -
     900 39.57 45.71 52.13 58.23 63.17 67.94     -     -     -     -
    1000 41.00 46.99 52.92 57.97 63.23     -     -     -     -     -
    1100 41.73 47.33 53.05 58.16     -     -     -     -     -     -
    1200 41.69 47.52 53.19     -     -     -     -     -     -     -
    1300 41.89 47.64 53.27     -     -     -     -     -     -     -
    1400 42.03 47.79     -     -     -     -     -     -     -     -
    1450 42.15 47.90     -     -     -     -     -     -     -     -
"""),
    ("N1", "SPZ"): (56, """
     d/n   63   71   80   90  100  112  125  140  150  160  170  180
     100 0.08 0.10 0.13 0.16 0.18 0.22 0.25 0.30 0.32 0.35 0.38 0.41
     200 0.14 0.19 0.24 0.29 0.34 0.41 0.48 0.56 0.61 0.66 0.71 0.77
     500 0.30 0.41 0.52 0.65 0.78 0.93 1.09 1.27 1.40 1.52 1.64 1.76
     700 0.40 0.54 0.70 0.87 1.04 1.25 1.47 1.72 1.89 2.05 2.21 2.38
     900 0.48 0.66 0.86 1.08 1.30 1.55 1.83 2.15 2.35 2.56 2.77 2.97
    1000 0.52 0.72 0.94 1.18 1.42 1.70 2.01 2.35 2.58 2.81 3.03 3.26
    1400 0.68 0.94 1.24 1.57 1.89 2.27 2.68 3.15 3.45 3.75 4.05 4.35
    1500 0.71 1.00 1.31 1.66 2.00 2.41 2.85 3.34 3.66 3.98 4.29 4.60
    1700 0.78 1.10 1.45 1.84 2.23 2.68 3.16 3.71 4.06 4.41 4.76 5.10
    1800 0.81 1.15 1.52 1.93 2.33 2.81 3.31 3.88 4.26 4.62 4.98 5.34
    2500 1.02 1.47 1.96 2.50 3.03 3.65 4.30 5.03 5.50 5.95 6.39 6.82
    2900 1.12 1.63 2.19 2.80 3.39 4.08 4.80 5.60 6.10 6.59 7.05 7.49
    3000 1.15 1.67 2.25 2.87 3.48 4.19 4.92 5.73 6.24 6.73 7.20 7.64
    3400 1.23 1.81 2.45 3.14 3.80 4.57 5.35 6.20 6.73 7.24 7.70 8.14
    3600 1.27 1.88 2.54 3.26 3.95 4.74 5.55 6.41 6.95 7.45 7.91 8.33
    4000 1.34 2.00 2.72 3.49 4.22 5.05 5.89 6.77 7.30 7.78    -    -
    5000 1.47 2.24 3.06 3.93 4.73 5.61 6.45    -    -    -    -    -
    6000 1.51 2.37 3.26 4.17 4.99    -    -    -    -    -    -    -
"""),
    ("N1", "SPA"): (60, """
     d/n    90   100   106   112   118   132   150   170   190   212   236   250
     100  0.18  0.23  0.26  0.29  0.31  0.38  0.46  0.55  0.64  0.74  0.85  0.91
     200  0.33  0.42  0.47  0.53  0.58  0.70  0.86  1.04  1.21  1.40  1.61  1.72
     500  0.70  0.91  1.04  1.17  1.29  1.58  1.95  2.36  2.77  3.21  3.68  3.96
     700  0.92  1.21  1.38  1.55  1.72  2.12  2.63  3.18  3.73  4.32  4.97  5.34
     900  1.12  1.48  1.70  1.92  2.13  2.63  3.27  3.96  4.64  5.38  6.18  6.64
    1000  1.21  1.62  1.85  2.09  2.33  2.88  3.57  4.34  5.08  5.89  6.76  7.26
    1400  1.56  2.11  2.43  2.75  3.07  3.81  4.74  5.75  6.74  7.79  8.91  9.54
    1500  1.64  2.22  2.57  2.91  3.25  4.03  5.01  6.08  7.12  8.23  9.40 10.05
    1700  1.80  2.44  2.82  3.21  3.58  4.45  5.54  6.72  7.85  9.06 10.31 11.01
    1800  1.87  2.55  2.95  3.35  3.74  4.65  5.79  7.02  8.20  9.45 10.74 11.46
    2500  2.31  3.20  3.72  4.24  4.75  5.92  7.35  8.85 10.25 11.66 13.03 13.74
    2900  2.50  3.50  4.09  4.66  5.23  6.51  8.05  9.64 11.08 12.46     -     -
    3000  2.55  3.57  4.17  4.76  5.34  6.64  8.21  9.81 11.24 12.60     -     -
    3500  2.72  3.86  4.52  5.16  5.79  7.19  8.83 10.43 11.77     -     -     -
    3600  2.74  3.90  4.58  5.23  5.87  7.28  8.92 10.51     -     -     -     -
    4000  2.82  4.05  4.76  5.45  6.11  7.55  9.18     -     -     -     -     -
    4600  2.85  4.16  4.90  5.61  6.28  7.71     -     -     -     -     -     -
    5000  2.80  4.14  4.89  5.60  6.27  7.63     -     -     -     -     -     -
"""),
    ("N1", "SPB"): (64, """
     d/n   140   150   160   170   180   200   225   250   280   315   355   400
     100  0.51  0.59  0.66  0.73  0.81  0.95  1.13  1.31  1.53  1.78  2.06  2.37
     200  0.93  1.07  1.22  1.36  1.50  1.78  2.12  2.46  2.87  3.34  3.88  4.47
     500  2.02  2.36  2.69  3.02  3.34  3.99  4.79  5.59  6.53  7.61  8.83 10.18
     700  2.67  3.12  3.57  4.02  4.46  5.34  6.42  7.49  8.75 10.20 11.82 13.59
     900  3.27  3.83  4.40  4.95  5.51  6.60  7.95  9.27 10.83 12.59 14.55 16.67
    1000  3.55  4.17  4.79  5.40  6.01  7.21  8.68 10.12 11.80 13.71 15.82 18.07
    1400  4.59  5.42  6.24  7.05  7.85  9.42 11.33 13.18 15.30 17.64 20.12 22.64
    1500  4.82  5.70  6.57  7.42  8.27  9.93 11.93 13.86 16.06 18.46 20.98 23.49
    1700  5.26  6.23  7.19  8.13  9.06 10.87 13.04 15.10 17.43 19.91 22.42     -
    1800  5.47  6.48  7.48  8.47  9.43 11.31 13.55 15.67 18.03 20.53 22.99     -
    2000  5.85  6.95  8.03  9.09 10.12 12.12 14.48 16.67 19.07 21.52     -     -
    2500  6.63  7.90  9.14 10.34 11.50 13.70 16.19 18.38     -     -     -     -
    2900  7.05  8.43  9.75 11.02 12.23 14.46 16.86     -     -     -     -     -
    3000  7.13  8.53  9.87 11.14 12.35 14.57     -     -     -     -     -     -
    3500  7.32  8.78 10.15 11.42 12.59     -     -     -     -     -     -     -
    3600  7.32  8.78 10.14 11.40 12.56     -     -     -     -     -     -     -
    4000  7.17  8.61  9.93     -     -     -     -     -     -     -     -     -
    4600  6.48     -     -     -     -     -     -     -     -     -     -     -
"""),
    ("N1", "SPC"): (68, """
     d/n   224   236   250   280   315   355   400   450   500   560   600   630
      50  0.84  0.92  1.02  1.23  1.46  1.73  2.04  2.37  2.70  3.09  3.35  3.55
     100  1.55  1.71  1.89  2.29  2.74  3.26  3.83  4.47  5.10  5.85  6.34  6.71
     150  2.21  2.44  2.71  3.28  3.94  4.70  5.54  6.46  7.38  8.47  9.19  9.72
     200  2.83  3.13  3.48  4.23  5.10  6.08  7.18  8.38  9.57 10.99 11.93 12.62
     300  4.01  4.45  4.96  6.05  7.31  8.73 10.31 12.05 13.77 15.80 17.14 18.14
     400  5.11  5.68  6.35  7.77  9.40 11.25 13.29 15.53 17.74 20.34 22.04 23.31
     600  7.15  7.98  8.94 10.97 13.31 15.93 18.82 21.95 25.01 28.55 30.84 32.52
     700  8.10  9.04 10.14 12.47 15.13 18.10 21.37 24.89 28.28 32.19 34.69 36.51
     750  8.55  9.56 10.72 13.19 16.01 19.15 22.59 26.28 29.83 33.89 36.46 38.32
     900  9.86 11.03 12.39 15.25 18.50 22.11 26.01 30.14 34.05 38.41 41.10 43.01
    1000 10.67 11.95 13.43 16.53 20.05 23.92 28.08 32.43 36.48 40.91 43.59 45.43
    1400 13.47 15.12 17.00 20.91 25.23 29.80 34.47     -     -     -     -     -
    1500 14.05 15.77 17.74 21.80 26.24 30.89 35.53     -     -     -     -     -
    1700 15.05 16.91 19.01 23.30 27.88 32.53     -     -     -     -     -     -
    1800 15.48 17.38 19.54 23.90 28.51     -     -     -     -     -     -     -
    2000 16.15 18.14 20.37 24.80     -     -     -     -     -     -     -     -
    2500 16.74 18.77 20.96     -     -     -     -     -     -     -     -     -
"""),
}

# Catalogue cells left out of the fits, with the reason.
MISPRINTS = {
    ("II", "E"): ([(d, 200) for d in (560, 630, 710, 800, 900, 1000, 1120, 1250)],
                  "from 560 mm on the 200 1/min row lies 1-4 % above the rest of the table"),
}

# What check() allows: the fitted surface off a catalogue cell by at most the larger of
# SURFACE_KW and SURFACE_SHARE of it; a table's ratio to the catalogue off the profile's
# median by at most SHAPE_SHARE.
SURFACE_KW, SURFACE_SHARE = 0.011, 0.025
SHAPE_SHARE = 0.03


def printed(name, d):
    rows = PRINTED.get((name, d))
    return None if rows is None else [[float(x) for x in r.split()] for r in rows]


def profile(name):
    for p in PROFILES:
        if p[0] == name:
            return p
    raise KeyError(name)


def catalogue(series, name):
    """{(d, n): Pb} of one catalogue table, as printed."""
    lines = CATALOGUE[(series, name)][1].strip().splitlines()
    diameters = [int(x) for x in lines[0].split()[1:]]
    out = {}
    for line in lines[1:]:
        cells = line.split()
        n = int(cells[0])
        for d, x in zip(diameters, cells[1:]):
            if x != "-":
                out[(d, n)] = float(x)
    return out


# ---- small linear least squares (normal equations, Gauss-Jordan) -------------------------

def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for i in range(n):
        p = max(range(i, n), key=lambda r: abs(m[r][i]))
        m[i], m[p] = m[p], m[i]
        for r in range(n):
            if r != i:
                f = m[r][i] / m[i][i]
                for c in range(i, n + 1):
                    m[r][c] -= f * m[i][c]
    return [m[i][n] / m[i][i] for i in range(n)]


def least_squares(xs, ys, ws):
    k = len(xs[0])
    a = [[0.0] * k for _ in range(k)]
    b = [0.0] * k
    for x, y, w in zip(xs, ys, ws):
        for i in range(k):
            b[i] += w * x[i] * y
            for j in range(k):
                a[i][j] += w * x[i] * x[j]
    return solve(a, b)


def median(xs):
    s = sorted(xs)
    m = len(s) // 2
    return s[m] if len(s) % 2 else 0.5 * (s[m - 1] + s[m])


# ---- the catalogue surfaces ---------------------------------------------------------------

def terms(d, n):
    x = d * n / 100000.0
    return [x, -n / 1000.0, -x ** 3, -x * math.log(x)]


def rating(c, d, n):
    return sum(a * t for a, t in zip(c, terms(d, n)))


def fit_points(series, name):
    """The catalogue cells a profile's surface is fitted to: the printed diameters that span
    the profile's tabulated ones, the speeds up to the first printed one at or above the
    profile's last speed column, misprints left out."""
    cells = catalogue(series, name)
    _, _, _, speeds, diameters = profile(name)
    printed_d = sorted({d for d, _ in cells})
    printed_n = sorted({n for _, n in cells})
    lo = max([d for d in printed_d if d <= diameters[0][0]] or printed_d[:1])
    hi = min([d for d in printed_d if d >= diameters[-1][0]] or printed_d[-1:])
    top = min([n for n in printed_n if n >= speeds[-1]] or printed_n[-1:])
    skip = set(MISPRINTS.get((series, name), ([], ""))[0])
    return {(d, n): p for (d, n), p in cells.items()
            if lo <= d <= hi and n <= top and (d, n) not in skip}


def fit_surface(points):
    xs, ys, ws = [], [], []
    for (d, n), p in points.items():
        xs.append(terms(d, n))
        ys.append(p)
        ws.append(1.0 / (0.005 ** 2 + (0.005 * p) ** 2))
    return least_squares(xs, ys, ws)


# ---- the fit ------------------------------------------------------------------------------

def pin_factor(k, surface_b):
    """B factor with which the unrounded reference drive gives ANCHOR_B."""
    return ANCHOR_B / ((k[2] + 2.0 * k[3]) / 3.0 * rating(surface_b, 160, 1450))


def fit():
    surfaces = {}
    for series, name in CATALOGUE:
        surfaces[(series, name)] = fit_surface(fit_points(series, name))

    # classic ratio factors from both Z tables
    z_tables = [(50, printed("Z", 50)), (112, printed("Z", 112))]
    k = [1.0]
    for r in range(1, 5):
        num = den = 0.0
        for _, t in z_tables:
            for p, q in zip(t[0], t[r]):
                if p > 0:
                    num += q * p
                    den += p * p
        k.append(num / den)

    # narrow ratio slopes from SPB 140
    spb = printed("SPB", 140)
    g = [0.0]
    for r in range(1, 5):
        num = den = 0.0
        for j, n in enumerate(SPEEDS_SPB):
            num += (spb[r][j] - spb[0][j]) * n
            den += n * n
        g.append(num / den)

    def over_surface(name, d, series):
        """printed / surface along the ratio-1 row of a printed table"""
        t = printed(name, d)
        c = surfaces[(series, name)]
        return [p / rating(c, d, n) for p, n in zip(t[0], profile(name)[3]) if p > 0]

    factors = {}
    for series in ("I", "II"):
        z = over_surface("Z", 50, series) + over_surface("Z", 112, series)
        b = pin_factor(k, surfaces[(series, "B")])
        factors[series] = {"Z": median(z), "B": b, "family": math.sqrt(median(z) * b)}
    factors["N1"] = {"SPB": median(over_surface("SPB", 140, "N1"))}
    factors["N1"]["family"] = factors["N1"]["SPB"]

    # Z's level at each speed: the printed tables' ratio to the surface; beyond the last
    # speed of Z 112 its last ratio holds
    def ratios(d):
        t = printed("Z", d)[0]
        c = surfaces[("I", "Z")]
        out = [p / rating(c, d, n) if p > 0 else None for p, n in zip(t, SPEEDS_Z)]
        for j in range(1, len(out)):
            if out[j] is None:
                out[j] = out[j - 1]
        return out

    model = {"k": k, "g": g, "surfaces": surfaces, "factors": factors,
             "z50": ratios(50), "z112": ratios(112)}
    model["b"] = factors["I"]["B"]  # unrounded; pinned_b() moves it for the rounded table
    model["b"] = pinned_b(model)
    return model


def level(model, name, d, n):
    """The factor that brings the catalogue surface of a profile to the standards."""
    if name == "Z":
        j = SPEEDS_Z.index(n)
        a, b = model["z50"][j], model["z112"][j]
        return a + (b - a) * (d - 50) / (112 - 50)
    if name == "B":
        return model["b"]
    if name == "SPB":
        return model["factors"]["N1"]["SPB"]
    return model["factors"][profile(name)[2]]["family"]


def power(model, name, d, n, row):
    _, narrow, series, _, _ = profile(name)
    c = model["surfaces"][(series, name)]
    p1 = level(model, name, d, n) * rating(c, d, n)
    if narrow:
        spb = model["surfaces"][("N1", "SPB")]
        return p1 + model["g"][row] * c[1] / spb[1] * n
    return model["k"][row] * p1


def reference_drive(model, rounded_values):
    p12 = power(model, "B", 160, 1450, 2)
    p15 = power(model, "B", 160, 1450, 3)
    if rounded_values:
        p12, p15 = float(rounded(p12)), float(rounded(p15))
    return (p12 + 2.0 * p15) / 3.0


def pinned_b(model):
    """The B factor nearest to the unrounded one whose rounded table keeps the reference
    drive in its window."""
    f0 = model["b"]
    for step in range(2001):
        for f in (f0 * (1 + step * 1e-6), f0 * (1 - step * 1e-6)):
            model["b"] = f
            if ANCHOR_B_LOW <= reference_drive(model, True) <= ANCHOR_B_HIGH:
                return f
    raise RuntimeError("no B factor keeps the reference drive")


def rounded(p):
    # halves go up, as in a table rounded by hand (round() would go to even)
    places = 3 if p < 0.1 else 2
    scale = 10 ** places
    q = math.floor(p * scale + 0.5) / scale
    return f"{q:.{places}f}"


# ---- the tables -----------------------------------------------------------------------------

def build(model):
    """{name: (speeds, [(d, rows of text)])}"""
    out = {}
    for name, _, _, speeds, diameters in PROFILES:
        tables = []
        for d, forbidden in diameters:
            fixed = PRINTED.get((name, d))
            if fixed is not None:
                rows = [r.split() for r in fixed]
            else:
                rows = []
                for r in range(5):
                    row = []
                    for n in speeds:
                        if forbidden is not None and n >= forbidden:
                            row.append("-1")
                        else:
                            row.append(rounded(power(model, name, d, n, r)))
                    rows.append(row)
            tables.append((d, rows))
        out[name] = (speeds, tables)
    return out


def shape(tables, name, series):
    """Per tabulated diameter, the median of table / catalogue over the ratio-1 cells whose
    diameter and speed the catalogue prints; the printed tables left out."""
    cells = catalogue(series, name)
    speeds, tabs = tables[name]
    out = []
    for d, rows in tabs:
        if (name, d) in PRINTED:
            continue
        q = [float(x) / cells[(d, n)] for n, x in zip(speeds, rows[0])
             if x != "-1" and (d, n) in cells]
        if q:
            out.append((d, median(q)))
    return out


def check(tables, model):
    """The rules every table must keep; returns a list of broken ones."""
    bad = []
    for name, narrow, _, speeds, diameters in PROFILES:
        sp, tabs = tables[name]
        for (d, forbidden), (_, rows) in zip(diameters, tabs):
            if len(rows) != 5 or any(len(r) != len(speeds) for r in rows):
                bad.append(f"{name} {d}: shape")
                continue
            vals = [[float(x) for x in r] for r in rows]
            for j, n in enumerate(speeds):
                col = [vals[r][j] for r in range(5)]
                should_forbid = forbidden is not None and n >= forbidden
                if should_forbid != all(x == -1 for x in col):
                    bad.append(f"{name} {d}: -1 column at {n}")
                if not should_forbid:
                    if any(x <= 0 for x in col):
                        bad.append(f"{name} {d} n={n}: not positive")
                    if any(col[r + 1] < col[r] for r in range(4)):
                        bad.append(f"{name} {d} n={n}: falls with the ratio")
            for r in range(5):
                row = [x for x in vals[r] if x != -1]
                top = row.index(max(row))
                if any(row[j + 1] < row[j] for j in range(top)) or \
                   any(row[j + 1] > row[j] for j in range(top, len(row) - 1)):
                    bad.append(f"{name} {d} row {r}: not rising to one maximum")
        for t in range(len(tabs) - 1):
            d0, a = tabs[t]
            d1, b = tabs[t + 1]
            for r in range(5):
                for j, n in enumerate(speeds):
                    x, y = float(a[r][j]), float(b[r][j])
                    if x != -1 and y != -1 and not y > x:
                        bad.append(f"{name} n={n} row {r}: {d1} mm ({y}) not above {d0} mm ({x})")
    for cl, nw in (("Z", "SPZ"), ("A", "SPA"), ("B", "SPB"), ("C", "SPC")):
        sc, tc = tables[cl]
        sn, tn = tables[nw]
        for d, rc in tc:
            for d2, rn in tn:
                if d2 != d:
                    continue
                for j, n in enumerate(sc):
                    if n not in sn:
                        continue
                    jn = sn.index(n)
                    for r in range(5):
                        x, y = float(rc[r][j]), float(rn[r][jn])
                        if x != -1 and y != -1 and not y > x:
                            bad.append(f"{nw} {d} n={n} row {r}: {y} not above {cl} {x}")
    # the reference drive
    speeds, tabs = tables["B"]
    rows = dict(tabs)[160]
    j = speeds.index(1450)
    value = (float(rows[2][j]) + 2.0 * float(rows[3][j])) / 3.0
    if not ANCHOR_B_LOW <= value <= ANCHOR_B_HIGH:
        bad.append(f"B 160 at 1450: (P(1.2) + 2 P(1.5))/3 = {value}")
    # the fitted surfaces are the catalogue's tables to their printing precision
    for (series, name), c in model["surfaces"].items():
        for (d, n), p in sorted(fit_points(series, name).items()):
            e = rating(c, d, n) - p
            if abs(e) > max(SURFACE_KW, SURFACE_SHARE * p):
                bad.append(f"catalogue {series} {name} {d} mm n={n}: surface {e:+.3f} kW off {p}")
    # the shape over the diameter is the catalogue's: table / catalogue is flat
    for name, _, series, _, _ in PROFILES:
        q = shape(tables, name, series)
        mid = median([x for _, x in q])
        for d, x in q:
            if abs(x / mid - 1) > SHAPE_SHARE:
                bad.append(f"{name} {d}: table / catalogue {x:.3f}, the profile's median {mid:.3f}")
    return bad


# ---- comparison with the catalogue ---------------------------------------------------------

def parse_cpp(text):
    """The tables of a generated PowerTables.cpp, in the form build() gives."""
    out = {}
    lines = text.splitlines()
    for name, _, _, _, _ in PROFILES:
        head = f"constexpr double kOtacky{name}[] = {{"
        speeds = [int(float(x)) for x in next(l for l in lines if l.startswith(head))
                  [len(head):].rstrip("};").split(",")]
        tabs = []
        for k, line in enumerate(lines):
            prefix = f"constexpr double k{name}_"
            if line.startswith(prefix) and line.endswith("[] = {"):
                d = int(line[len(prefix):-len("[] = {")])
                rows = [lines[k + 1 + r].split("//")[0].strip().rstrip(",").split(", ")
                        for r in range(5)]
                tabs.append((d, rows))
        out[name] = (speeds, tabs)
    return out


def catalogue_at(cells, d, n):
    """Pb at (d, n), linear between the printed neighbours in n and then in d; None outside."""
    def along_n(dd):
        row = sorted((m, p) for (e, m), p in cells.items() if e == dd)
        for (n0, p0), (n1, p1) in zip(row, row[1:]):
            if n0 <= n <= n1:
                return p0 + (p1 - p0) * (n - n0) / (n1 - n0)
        return row[-1][1] if row and row[-1][0] == n else None
    printed_d = sorted({e for e, _ in cells})
    if d in printed_d:
        return along_n(d)
    below = [e for e in printed_d if e < d]
    above = [e for e in printed_d if e > d]
    if not below or not above:
        return None
    p0, p1 = along_n(below[-1]), along_n(above[0])
    if p0 is None or p1 is None:
        return None
    return p0 + (p1 - p0) * (d - below[-1]) / (above[0] - below[-1])


def compare(tables):
    lines = ["profile series  points  median  (range)        smallest d    largest d     "
             "largest/smallest"]
    for name, _, series, _, _ in PROFILES:
        cells = catalogue(series, name)
        speeds, tabs = tables[name]
        per_d = []
        everything = []
        for d, rows in tabs:
            q = []
            for n, x in zip(speeds, rows[0]):
                p = catalogue_at(cells, d, n)
                if x != "-1" and p is not None:
                    q.append(float(x) / p)
            if q:
                per_d.append((d, median(q)))
                everything += q
        (d0, q0), (d1, q1) = per_d[0], per_d[-1]
        lines.append(f"{name:7} {series:6} {len(everything):6}  {median(everything):6.3f}  "
                     f"({min(everything):.2f}..{max(everything):.2f})  "
                     f"{d0:4} {q0:6.3f}   {d1:4} {q1:6.3f}   {q1 / q0:6.3f}")
    return "\n".join(lines)


# ---- output ---------------------------------------------------------------------------------

def cpp(tables, model):
    f = model["factors"]
    lines = []
    w = lines.append
    w("// SPDX-License-Identifier: GPL-3.0-or-later")
    w("// Power per belt P1 [kW] by profile, small-pulley diameter, ratio and speed.")
    w("// Generated by tools/gen_belt_power.py; change the script, not this file.")
    w("// Z 50, Z 112 (ČSN 02 3111) and SPB 140 (ČSN 02 3114) are the standards' printed tables.")
    w("// Every other table has the shape over diameter and speed of a manufacturer's catalogue")
    w("// (basic ratings Pb of catalog.pdf in github.com/VarvarArt/BeltCalculator: series I for")
    w("// Z A B C, II for D E, N1 for the narrow belts), through the ISO 5292 rating equation")
    w("// fitted to each catalogue table, brought to the level of the standards by a factor:")
    w("//   Z  at each speed Z 50's and Z 112's own ratio, linear in d between them")
    w(f"//      ({min(model['z50']):.3f}..{max(model['z50']):.3f} at 50 mm,"
      f" {min(model['z112']):.3f}..{max(model['z112']):.3f} at 112 mm);")
    w(f"//   B  {model['b']:.4f}, which gives the reference drive (160 mm, 1450 1/min, i = 1.4)"
      " its 3.957 kW;")
    w(f"//   SPB {f['N1']['SPB']:.4f}, SPB 140's median ratio;")
    w(f"//   estimates: A C {f['I']['family']:.4f}, the geometric mean of Z {f['I']['Z']:.4f}"
      f" and B {f['I']['B']:.4f} on series I;")
    w(f"//   D E {f['II']['family']:.4f}, the same of Z {f['II']['Z']:.4f} and B"
      f" {f['II']['B']:.4f} on series II;")
    w(f"//   SPZ SPA SPC {f['N1']['family']:.4f}, that of SPB.")
    w("// Ratio rows as in the printed tables: classic P(i) = k(i) P(1) with k(i) from Z 50 and")
    w("// Z 112, " + ", ".join(f"{x:.4f}" for x in model["k"][1:]) + "; narrow P(i) = P(1) + g(i) n"
      " C2/C2(SPB) with g(i) from")
    w("// SPB 140, " + ", ".join(f"{x * 1e4:.4f}" for x in model["g"][1:])
      + " x 1e-4 kW min, and C2 that of the profile's equation.")
    w("#include \"belts/core/Tables.h\"")
    w("")
    w("namespace mervik::belts {")
    w("")
    w("namespace {")
    w("")
    for name, _, _, _, _ in PROFILES:
        speeds, tabs = tables[name]
        w(f"constexpr double kOtacky{name}[] = {{" + ", ".join(str(n) for n in speeds) + "};")
        for d, rows in tabs:
            w(f"constexpr double k{name}_{d}[] = {{")
            for r, row in enumerate(rows):
                sep = "," if r < 4 else ""
                w("    " + ", ".join(row) + sep + f"  // i = {RATIOS[r]}")
            w("};")
        w(f"constexpr TabulkaP1 kTabulky{name}[] = {{"
          + ", ".join(f"{{{d}, k{name}_{d}}}" for d, _ in tabs) + "};")
        w("")
    w("constexpr TabulkyP1Profilu kVsechny[] = {")
    for name, _, _, _, _ in PROFILES:
        w(f"    {{kOtacky{name}, kTabulky{name}}},")
    w("};")
    w("")
    w("} // namespace")
    w("")
    w("const TabulkyP1Profilu& TabulkyP1(ProfilRemenu profil) {")
    w("    return kVsechny[PoradiProfilu(profil)];")
    w("}")
    w("")
    w("} // namespace mervik::belts")
    return "\n".join(lines) + "\n"


def show_fit(model, tables):
    out = [f"k(i): {', '.join(f'{x:.6f}' for x in model['k'])}",
           f"g(i) [kW min]: {', '.join(f'{x:.4e}' for x in model['g'])}",
           f"Z level at 50 mm: {', '.join(f'{x:.4f}' for x in model['z50'])}",
           f"Z level at 112 mm: {', '.join(f'{x:.4f}' for x in model['z112'])}",
           f"B factor: {model['b']:.6f}"]
    for series, f in model["factors"].items():
        out.append(f"series {series}: " + ", ".join(f"{k} {v:.6f}" for k, v in f.items()))
    for (series, name), c in model["surfaces"].items():
        pts = fit_points(series, name)
        worst = max(abs(rating(c, d, n) - p) for (d, n), p in pts.items())
        share = max(abs(rating(c, d, n) / p - 1) for (d, n), p in pts.items())
        out.append(f"surface {series:2} {name:3}: C = {', '.join(f'{x:.6g}' for x in c)}; "
                   f"{len(pts)} cells, worst {worst:.3f} kW, {share * 100:.1f} %")
    for name, _, series, _, _ in PROFILES:
        q = shape(tables, name, series)
        out.append(f"shape {name:3}: " + ", ".join(f"{d} {x:.3f}" for d, x in q))
    return "\n".join(out)


def main(argv):
    root = Path(__file__).resolve().parent.parent
    target = root / "src" / "belts" / "core" / "PowerTables.cpp"
    model = fit()
    tables = build(model)
    bad = check(tables, model)
    if bad:
        print("tables break their rules:", *bad[:40], sep="\n  ", file=sys.stderr)
        return 1
    if len(argv) > 1 and argv[1] == "--fit":
        print(show_fit(model, tables))
        return 0
    if len(argv) > 1 and argv[1] == "--print":
        speeds, tabs = tables[argv[2]]
        for d, rows in tabs:
            print(d)
            for r in rows:
                print("   ", " ".join(f"{x:>6}" for x in r))
        return 0
    if len(argv) > 1 and argv[1] == "--compare":
        path = Path(argv[2]) if len(argv) > 2 else target
        print(compare(parse_cpp(path.read_text(encoding="utf-8"))))
        return 0
    text = cpp(tables, model)
    if len(argv) > 1 and argv[1] == "--check":
        path = Path(argv[2]) if len(argv) > 2 else target
        if path.read_text(encoding="utf-8") != text:
            print(f"{path} differs from what the script generates", file=sys.stderr)
            return 1
        return 0
    target.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
