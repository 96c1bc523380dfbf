#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/Material.txt: material names and densities [kg/m3] for the
weight calculator, two lines a material, code page 1250, CR LF.

Densities are the nominal values of the material standards and producers'
sheets (steel 7850 for the EN 10025 and EN 10083 grades, stainless after
EN 10088-1, aluminium after EN 573 / EN 485, copper alloys after the DKI
sheets, plastics at 23 degC). The first entry keeps the program's default
material, "Ocel" of 7860 kg/m3.

    python3 tools/gen_material.py           # writes data/Material.txt
"""
import pathlib

MATERIALY = [
    ("Ocel", 7860),
    ("Ocel konstrukční S235JR (11 375)", 7850),
    ("Ocel konstrukční S355J2 (11 523)", 7850),
    ("Ocel k zušlechťování C45 (12 050)", 7850),
    ("Ocel k zušlechťování 42CrMo4 (15 142)", 7850),
    ("Ocel k cementování 16MnCr5 (14 220)", 7850),
    ("Ocel pružinová 54SiCr6 (14 260)", 7850),
    ("Ocel nástrojová X210Cr12 (19 436)", 7700),
    ("Ocel nástrojová X40CrMoV5-1 (19 552)", 7800),
    ("Ocel rychlořezná HS6-5-2 (19 830)", 8150),
    ("Ocel nerezová X5CrNi18-10 (17 240)", 7900),
    ("Ocel nerezová X2CrNiMo17-12-2 (17 349)", 8000),
    ("Ocel nerezová X20Cr13 (17 022)", 7700),
    ("Ocelolitina", 7850),
    ("Litina šedá EN-GJL-250 (42 2425)", 7200),
    ("Litina tvárná EN-GJS-400-15 (42 2304)", 7100),
    ("Hliník EN AW-1050A (Al 99,5)", 2700),
    ("Hliník EN AW-6060 (AlMgSi)", 2700),
    ("Hliník EN AW-6082 (AlSi1MgMn)", 2700),
    ("Hliník EN AW-5754 (AlMg3)", 2670),
    ("Dural EN AW-2017A (AlCu4MgSi)", 2790),
    ("Hliník EN AW-7075 (AlZn5,5MgCu)", 2810),
    ("Měď Cu-ETP", 8930),
    ("Mosaz CuZn37", 8440),
    ("Mosaz automatová CuZn39Pb3", 8470),
    ("Bronz cínový CuSn8", 8800),
    ("Bronz hliníkový CuAl10Ni5Fe4", 7600),
    ("Titan Grade 2", 4510),
    ("Slitina titanu Ti6Al4V", 4430),
    ("Olovo", 11340),
    ("Zinek", 7140),
    ("Polyetylén PE-HD", 950),
    ("Polypropylén PP", 910),
    ("Polyamid PA 6", 1140),
    ("Polyacetal POM", 1410),
    ("Teflon PTFE", 2170),
    ("PVC-U (tvrdé)", 1400),
    ("Plexisklo PMMA", 1190),
    ("Polykarbonát PC", 1200),
]


def main():
    lines = []
    for name, density in MATERIALY:
        lines += [name, str(density)]
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "Material.txt"
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1250"))


if __name__ == "__main__":
    main()
