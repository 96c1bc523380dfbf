#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the three spring pictures of the springs window (490 x 465 SVG).

Technical-drawing style: thick outlines of the wire, thin dimension lines with
drawn arrowheads (Qt's SVG renderer knows no markers), large labels.
Run from the repository root: python3 tools/gen_spring_svg.py
"""
import math

W, H = 490, 465
THICK, THIN = 2.6, 1.0
FONT = 'font-family="Liberation Sans, Arial, Helvetica, sans-serif"'


class Kresba:
    def __init__(self, title):
        self.items = [f'<!-- {title} -->', f'<rect width="{W}" height="{H}" fill="#fff"/>']

    def add(self, s):
        self.items.append(s)

    def line(self, x1, y1, x2, y2, w=THIN, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ''
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#000" '
                 f'stroke-width="{w}" stroke-linecap="round"{d}/>')

    def head(self, x, y, dx, dy, length=10, width=3.5):
        # arrowhead with its tip at x, y pointing along dx, dy
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = x - ux * length, y - uy * length
        px, py = -uy * width, ux * width
        self.add(f'<polygon points="{x:.1f},{y:.1f} {bx + px:.1f},{by + py:.1f} {bx - px:.1f},{by - py:.1f}" '
                 f'fill="#000"/>')

    def text(self, x, y, s, size=18, anchor="middle", italic=True):
        style = ' font-style="italic"' if italic else ''
        sub = ''
        base = s
        if len(s) > 1 and s[1:].isdigit() or s in ('L0', 'F0'):
            base, sub = s[0], s[1:]
        if sub:
            self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-size="{size}" text-anchor="{anchor}" {FONT}'
                     f'{style} font-weight="bold">{base}<tspan font-size="{size * 0.7:.0f}" dy="4">{sub}</tspan></text>')
        else:
            self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-size="{size}" text-anchor="{anchor}" {FONT}'
                     f'{style} font-weight="bold">{s}</text>')

    def dim_v(self, x, y1, y2, label, side=1):
        """Vertical dimension from y1 to y2 at x, label beside its middle."""
        self.line(x, y1, x, y2)
        self.head(x, y1, 0, y1 - y2)
        self.head(x, y2, 0, y2 - y1)
        self.text(x + side * 6, (y1 + y2) / 2 + 6, label, anchor="start" if side > 0 else "end")

    def dim_h(self, y, x1, x2, label, above=True):
        self.line(x1, y, x2, y)
        self.head(x1, y, x1 - x2, 0)
        self.head(x2, y, x2 - x1, 0)
        self.text((x1 + x2) / 2, y - 6 if above else y + 20, label)

    def force(self, x1, y1, x2, y2, label, lx, ly):
        self.line(x1, y1, x2, y2, w=THICK)
        self.head(x2, y2, x2 - x1, y2 - y1, length=14, width=5)
        self.text(lx, ly, label, size=20)

    def hatch_h(self, x1, x2, y, down=True):
        self.line(x1, y, x2, y, w=THICK)
        s = 9 if down else -9
        x = x1
        while x < x2 - 4:
            self.line(x + 9, y, x, y + s, w=0.8)
            x += 9

    def hatch_v(self, x, y1, y2):
        self.line(x, y1, x, y2, w=THICK)
        y = y1
        while y < y2 - 4:
            self.line(x, y + 9, x - 9, y, w=0.8)
            y += 9

    def svg(self):
        body = "\n  ".join(self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n  '
                f'{body}\n</svg>\n')


def tlacna_pruzina(k, cx, base, L, D, turns, r=4.0):
    """A compression spring standing on y = base, length L, closed and ground ends."""
    top = base - L
    n = int(round(2 * turns))
    pts = []
    for j in range(n + 1):
        # the first and last half turns lie flat: closed end coils
        if j <= 1:
            y = base - r
        elif j >= n - 1:
            y = top + r
        else:
            y = base - r - (L - 2 * r) * (j - 1) / (n - 2)
        x = cx - D / 2 if j % 2 == 0 else cx + D / 2
        pts.append((x, y))
    for j in range(n):
        (x1, y1), (x2, y2) = pts[j], pts[j + 1]
        front = j % 2 == 0
        k.line(x1, y1, x2, y2, w=THICK if front else THIN)
    for x, y in pts:
        k.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#fff" stroke="#000" stroke-width="1.8"/>')
    # centre line
    k.line(cx, top - 12, cx, base + 6, w=0.7, dash="10,3,2,3")
    return pts


def obrazek1():
    k = Kresba("Compression spring: free, preloaded, fully loaded and limit state")
    base = 430
    k.hatch_h(18, 472, base)
    D = 58
    stavy = [("L0", None, 330), ("L1", "F1", 290), ("L8", "F8", 196), ("L9", "F9", 150)]
    for j, (l, f, L) in enumerate(stavy):
        cx = 62 + j * 112
        pts = tlacna_pruzina(k, cx, base, L, D, 7.5)
        if j == 0:
            volna = pts
        top = base - L
        if f:
            # the plate that loads the spring and the force on it
            k.line(cx - D / 2 - 12, top, cx + D / 2 + 12, top, w=THICK)
            k.force(cx, top - 58, cx, top - 3, f, cx + 22, top - 30)
        xd = cx + D / 2 + 20
        k.line(cx + D / 2 + 6, top, xd + 6, top)
        k.dim_v(xd, base, top, l)
    # D and d on the free spring
    cx = 62
    top = base - 330
    y = top - 26
    k.line(cx - D / 2, top - 6, cx - D / 2, y - 6)
    k.line(cx + D / 2, top - 6, cx + D / 2, y - 6)
    k.dim_h(y, cx - D / 2, cx + D / 2, "D")
    # d across one wire of the right side, arrows from outside
    xr, yr = volna[7]
    r = 4.0
    k.line(xr - r, yr + 3, xr - r, yr + 22, w=0.7)
    k.line(xr + r, yr + 3, xr + r, yr + 22, w=0.7)
    k.line(xr - r - 14, yr + 18, xr - r, yr + 18)
    k.line(xr + r, yr + 18, xr + r + 14, yr + 18)
    k.head(xr - r, yr + 18, 1, 0, length=7, width=3)
    k.head(xr + r, yr + 18, -1, 0, length=7, width=3)
    k.text(xr + r + 8, yr + 38, "d", anchor="start")
    return k.svg()


def tazna_pruzina(k, x0, yc, L, D, Re, body, closed, r=3.4, eye_label=False):
    """A tension spring hung on a pin at x0: eye, coiled body, eye; L is between the pins."""
    xa = x0 + 2 * Re          # where the body starts
    xb = x0 + L - 2 * Re      # where it ends
    n = max(2, int(body))
    if closed:
        # coils touching: the pitch is the wire
        n = max(2, int((xb - xa) / (2 * r)))
    pts = []
    for j in range(2 * n + 1):
        x = xa + (xb - xa) * j / (2 * n)
        y = yc - D / 2 if j % 2 == 0 else yc + D / 2
        pts.append((x, y))
    for j in range(2 * n):
        (x1, y1), (x2, y2) = pts[j], pts[j + 1]
        k.line(x1, y1, x2, y2, w=THICK if j % 2 == 0 else THIN)
    for x, y in pts:
        k.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#fff" stroke="#000" stroke-width="1.5"/>')
    # the eyes: loops of wire with their inner edge on the pin, joined to
    # the body along its outline
    for xc in (x0 + Re, x0 + L - Re):
        k.add(f'<circle cx="{xc:.1f}" cy="{yc:.1f}" r="{Re}" fill="none" stroke="#000" stroke-width="{THICK}"/>')
    k.line(x0 + Re, yc - Re, xa, yc - D / 2, w=THICK)
    k.line(xb, yc - D / 2, x0 + L - Re, yc - Re, w=THICK)
    # centre line
    k.line(x0 - 8, yc, x0 + L + 8, yc, w=0.7, dash="10,3,2,3")
    return xa, xb


def obrazek_tazne(preload):
    title = "Tension spring with preload" if preload else "Tension spring"
    k = Kresba(title + ": free, preloaded, fully loaded and limit state, with the eye")
    x0 = 44
    k.hatch_v(x0 - 10, 20, 445)
    D, Re = 40, 20
    stavy = [("L0", "F0" if preload else None, 240), ("L1", "F1", 290), ("L8", "F8", 350), ("L9", "F9", 385)]
    for j, (l, f, L) in enumerate(stavy):
        yc = 62 + j * 108
        xa, xb = tazna_pruzina(k, x0, yc, L, D, Re, 8, closed=preload and j == 0)
        # pins the spring hangs on
        for xp in (x0, x0 + L):
            k.add(f'<circle cx="{xp:.1f}" cy="{yc:.1f}" r="3" fill="#000"/>')
        k.line(x0 - 10, yc, x0, yc, w=THICK)
        if f:
            k.force(x0 + L + 2, yc, x0 + L + 50, yc, f, x0 + L + 30, yc - 10)
        # length between the pins
        yd = yc + D / 2 + 24
        k.line(x0, yc + 4, x0, yd + 6)
        k.line(x0 + L, yc + 4, x0 + L, yd + 6)
        k.dim_h(yd, x0, x0 + L, l, above=False)
    yc = 62
    L = 240
    xa, xb = x0 + 2 * Re, x0 + L - 2 * Re
    # D: beyond the free spring, on extension lines of the body
    xD = x0 + L + 95
    k.line(xb + 2, yc - D / 2, xD + 6, yc - D / 2, w=0.7)
    k.line(xb + 2, yc + D / 2, xD + 6, yc + D / 2, w=0.7)
    k.dim_v(xD, yc - D / 2, yc + D / 2, "D")
    # d: across one wire at the top
    xw = xa + (xb - xa) * 2 / 16 if not preload else xa + 14
    yw = yc - D / 2
    k.head(xw, yw - 4, 0, 1, length=7, width=3)
    k.head(xw, yw + 4, 0, -1, length=7, width=3)
    k.line(xw, yw - 4, xw, yw - 22)
    k.line(xw, yw + 4, xw, yw + 14)
    k.text(xw - 4, yw - 26, "d", anchor="end")
    # o: the height of the right eye, from the end of the body to the pin
    yo = yc - Re - 16
    k.line(xb, yc - D / 2 - 4, xb, yo - 6)
    k.line(x0 + L, yc - 4, x0 + L, yo - 6)
    k.dim_h(yo, xb, x0 + L, "o")
    # the eye itself, named
    k.text(x0 + L - Re, yc + Re + 22, "oko", size=15, italic=False)
    return k.svg()


if __name__ == "__main__":
    files = {"Obrazek1.svg": obrazek1(), "Obrazek2.svg": obrazek_tazne(False), "Obrazek3.svg": obrazek_tazne(True)}
    for name, svg in files.items():
        with open(f"resources/springs/{name}", "w", encoding="utf-8") as f:
            f.write(svg)
