#!/usr/bin/env python3
"""Power per belt P1 [kW] of the V-belt calculator: writes src/belts/core/PowerTables.cpp.

    python3 tools/gen_belt_power.py             write the file
    python3 tools/gen_belt_power.py --check     compare with the committed file, write nothing
    python3 tools/gen_belt_power.py --print PROFILE   show the tables of one profile
    python3 tools/gen_belt_power.py --fit       show the fitted constants

Python 3 standard library only.  Every run checks the tables (see check()) and stops
with a message when a rule is broken, so a number that leaves this script is one that
passed.

Sources
-------
* Three tables are the printed ratings of the standards and are kept digit for digit:
  Z 50 mm, Z 112 mm (ČSN 02 3111) and SPB 140 mm (ČSN 02 3114).
* One value of profile B: the reference drive B 160/224 mm at 1450 1/min has
  P1 = 3.957 kW at i = 1.4, that is (P(1.2) + 2 P(1.5)) / 3 = 3.9567 kW in the 160 mm table.
* Everything else comes from the power-rating equation of V-belts in the form used by
  ISO 5292 (and RMA IP-20 before it): power per belt at ratio 1 is the belt speed times
  the usable tension, which falls with the bending over the small pulley, with the
  centrifugal load and with the fatigue term,

      P0(d, n) = A * v * (1 - kappa*h/d - gamma*v^2 - eps*ln v),   v = pi*d*n/60000 [m/s]

  d small-pulley datum diameter [mm], n its speed [1/min], h belt height [mm] (the second
  number of the old designation: Z 10 x 6 has h = 6), A the capacity of the profile [kW s/m].

Fit
---
Classic belts (Z A B C D E):
  * ratio factor k(i), one per row, fitted to both Z tables (least squares of P(i)/P(1));
    the Z tables grow by about the same factor at every speed and diameter, so the
    classic rows are P(i) = k(i) * P0;
  * A_Z, kappa, gamma, eps: weighted linear least squares of P/k(i) over both Z tables
    (relative errors, 175 values);
  * the other classic profiles scale the capacity with the datum width lp of the groove,
    A = A_Z * (lp / 8.5)^m, and m is the one number fitted to the B value above.
Narrow belts (SPZ SPA SPB SPC):
  * the ratio rows of SPB 140 lie above the first row by an amount in proportion to n,
    whatever the power (as the ISO term C2*n*(1 - 1/Ki) does): g(i) per row is the
    least-squares slope of P(i) - P(1) against n;
  * gamma, eps and A_SPB: weighted linear least squares of the first row of SPB 140; one
    diameter cannot separate the bending term, so kappa is that of the classic fit (the
    bending loss is a matter of belt height over pulley diameter in both families);
  * A = A_SPB * (lp / 14)^mn; one narrow table cannot give the exponent, so mn is fitted
    to keep the advantage of the narrow belt the same across the widths: SPZ 63 carries
    the multiple of Z 63 that the printed SPB 140 carries of B 140 (at 1450 1/min, i = 1);
  * the ratio term scales with the bending term, g(i) * (A / A_SPB) * (h / 13).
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

# name, narrow?, lp, h, speeds, [(diameter, first forbidden speed or None)]
PROFILES = [
    ("Z", False, 8.5, 6.0, SPEEDS_Z,
     [(50, None), (56, None), (63, None), (71, None), (80, None), (90, None), (100, None),
      (112, 6000)]),
    ("A", False, 11.0, 8.0, SPEEDS_A,
     [(90, None), (100, None), (112, None), (125, None), (140, None), (160, 4000),
      (180, 3600)]),
    ("B", False, 14.0, 11.0, SPEEDS_B,
     [(125, None), (140, None), (160, None), (180, None), (200, None), (224, 2900),
      (250, 2600), (280, 2400)]),
    ("C", False, 19.0, 14.0, SPEEDS_C,
     [(200, None), (224, None), (250, None), (280, None), (315, None), (355, 2000),
      (400, 1600), (450, 1450)]),
    ("D", False, 27.0, 20.0, SPEEDS_D,
     [(355, None), (400, None), (450, None), (500, None), (560, 1200), (630, 1000),
      (710, 1000), (800, 950)]),
    ("E", False, 32.0, 23.5, SPEEDS_E,
     [(500, None), (560, None), (630, None), (710, 950), (800, 800), (900, 700),
      (1000, 650)]),
    ("SPZ", True, 8.5, 8.0, SPEEDS_Z,
     [(63, None), (71, None), (80, None), (90, None), (100, None), (112, None), (125, None),
      (140, 5500), (160, 5000), (180, 4500)]),
    ("SPA", True, 11.0, 10.0, SPEEDS_Z,
     [(90, None), (100, None), (112, None), (125, None), (140, 5500), (160, 5000),
      (180, 4500), (200, 4000), (224, 3600), (250, 3200)]),
    ("SPB", True, 14.0, 13.0, SPEEDS_SPB,
     [(140, None), (160, None), (180, 4500), (200, 4000), (224, 3600), (250, 3200),
      (280, 2800), (315, 2800), (355, 2200), (400, 2000)]),
    ("SPC", True, 19.0, 18.0, SPEEDS_SPC,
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


def belt_speed(d, n):
    return math.pi * d * n / 60000.0


def printed(name, d):
    rows = PRINTED.get((name, d))
    return None if rows is None else [[float(x) for x in r.split()] for r in rows]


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


# ---- the fit ------------------------------------------------------------------------------

def fit():
    z_tables = [(50, printed("Z", 50)), (112, printed("Z", 112))]
    # classic ratio factors
    k = [1.0]
    for r in range(1, 5):
        num = den = 0.0
        for _, t in z_tables:
            for j, p in enumerate(t[0]):
                if p > 0:
                    num += t[r][j] * p
                    den += p * p
        k.append(num / den)
    # classic equation with the constants lumped, linear in them:
    # P/k = v*(c0 - c1/d - c2*v^2 - c3*ln v), c0 = A_Z, c1 = A_Z*kappa*6, ...
    xs, ys, ws = [], [], []
    for d, t in z_tables:
        for r in range(5):
            for j, n in enumerate(SPEEDS_Z):
                p = t[r][j]
                if p < 0:
                    continue
                v = belt_speed(d, n)
                xs.append([v, -v / d, -v ** 3, -v * math.log(v)])
                ys.append(p / k[r])
                ws.append(1.0 / (p * p))
    c0, c1, c2, c3 = least_squares(xs, ys, ws)
    h_z = 6.0
    classic = {"A": c0, "kappa": c1 / (c0 * h_z), "gamma": c2 / c0, "eps": c3 / c0}

    # narrow ratio slopes
    spb = printed("SPB", 140)
    g = [0.0]
    for r in range(1, 5):
        num = den = 0.0
        for j, n in enumerate(SPEEDS_SPB):
            num += (spb[r][j] - spb[0][j]) * n
            den += n * n
        g.append(num / den)
    xs, ys, ws = [], [], []
    for j, n in enumerate(SPEEDS_SPB):
        v = belt_speed(140, n)
        p = spb[0][j]
        xs.append([v, -v ** 3, -v * math.log(v)])
        ys.append(p)
        ws.append(1.0 / (p * p))
    q0, q1, q2 = least_squares(xs, ys, ws)
    a_spb = q0 / (1.0 - classic["kappa"] * 13.0 / 140.0)
    narrow = {"A": a_spb, "kappa": classic["kappa"], "gamma": q1 / a_spb, "eps": q2 / a_spb}

    model = {"k": k, "g": g, "classic": classic, "narrow": narrow, "m": 2.0, "mn": 2.0}

    # m from the B value: bisection on the unrounded interpolation at i = 1.4
    def anchor(m):
        model["m"] = m
        p12 = power(model, "B", 160, 1450, 2)
        p15 = power(model, "B", 160, 1450, 3)
        return (p12 + 2.0 * p15) / 3.0

    lo, hi = 1.0, 3.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if anchor(mid) < ANCHOR_B:
            lo = mid
        else:
            hi = mid
    model["m"] = 0.5 * (lo + hi)

    # mn from the narrow advantage: SPZ 63 / Z 63 = SPB 140 (printed) / B 140
    target = spb[0][SPEEDS_SPB.index(1450)] / power(model, "B", 140, 1450, 0)
    lo, hi = 0.5, 3.0
    for _ in range(200):
        model["mn"] = 0.5 * (lo + hi)
        if power(model, "SPZ", 63, 1450, 0) / power(model, "Z", 63, 1450, 0) > target:
            lo = model["mn"]
        else:
            hi = model["mn"]
    model["mn"] = 0.5 * (lo + hi)
    return model


def profile(name):
    for p in PROFILES:
        if p[0] == name:
            return p
    raise KeyError(name)


def power(model, name, d, n, row):
    _, narrow, lp, h, _, _ = profile(name)
    v = belt_speed(d, n)
    if narrow:
        c = model["narrow"]
        cap = c["A"] * (lp / 14.0) ** model["mn"]
    else:
        c = model["classic"]
        cap = c["A"] * (lp / 8.5) ** model["m"]
    p0 = cap * v * (1.0 - c["kappa"] * h / d - c["gamma"] * v * v - c["eps"] * math.log(v))
    if narrow:
        return p0 + model["g"][row] * (cap / model["narrow"]["A"]) * (h / 13.0) * n
    return model["k"][row] * p0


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
    for name, _, _, _, speeds, diameters in PROFILES:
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


def check(tables):
    """The rules every table must keep; returns a list of broken ones."""
    bad = []
    for name, narrow, _, _, speeds, diameters in PROFILES:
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
    return bad


# ---- output ---------------------------------------------------------------------------------

def cpp(tables, model):
    lines = []
    w = lines.append
    w("// Power per belt P1 [kW] by profile, small-pulley diameter, ratio and speed.")
    w("// Generated by tools/gen_belt_power.py; change the script, not this file.")
    w(f"// Fit: m = {model['m']:.6f}, mn = {model['mn']:.6f}, classic k(i) = "
      + ", ".join(f"{x:.6f}" for x in model["k"][1:]) + ".")
    w("#include \"belts/core/Tables.h\"")
    w("")
    w("namespace mervik::belts {")
    w("")
    w("namespace {")
    w("")
    for name, _, _, _, _, _ in PROFILES:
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
    for name, _, _, _, _, _ in PROFILES:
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


def main(argv):
    root = Path(__file__).resolve().parent.parent
    target = root / "src" / "belts" / "core" / "PowerTables.cpp"
    model = fit()
    tables = build(model)
    bad = check(tables)
    if bad:
        print("tables break their rules:", *bad[:40], sep="\n  ", file=sys.stderr)
        return 1
    if len(argv) > 1 and argv[1] == "--fit":
        for key, value in model.items():
            print(f"{key}: {value}")
        return 0
    if len(argv) > 1 and argv[1] == "--print":
        speeds, tabs = tables[argv[2]]
        for d, rows in tabs:
            print(d)
            for r in rows:
                print("   ", " ".join(f"{x:>6}" for x in r))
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
