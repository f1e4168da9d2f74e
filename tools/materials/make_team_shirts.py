#!/usr/bin/env python3
"""Writes the shirt materials of the league's licensed teams (Torso/torso_<m|f>_tshirt_<name>).

A licensed team of the world table names its own shirt material; each gets one plain colour,
drawn from the material's name so that the same team always wears the same shirt.
Run from the repository root: tools/materials/make_team_shirts.py
"""

import colorsys
import hashlib
import json
from pathlib import Path

WORLD = Path("resources/db/datos_est/85_world.txt")
TORSO = Path("resources/Torso")


def shirt_materials():
    names, columns, in_table = set(), [], False
    for line in WORLD.read_text(encoding="utf-8").splitlines():
        if line.startswith("###"):
            in_table = line == "###Ceo_List_Init_Teams_Data"
            columns = []
            continue
        if not in_table or not line.strip():
            continue
        cells = line.split("\t")
        if not columns:
            columns = cells
            continue
        row = dict(zip(columns, cells))
        material = row.get("torso_material", "")
        if material and material != "generic":
            names.add(material)
    return sorted(names)


def colour_of(name):
    digest = hashlib.md5(name.encode("utf-8")).digest()
    hue = digest[0] / 255.0
    saturation = 0.45 + digest[1] / 255.0 * 0.4
    value = 0.45 + digest[2] / 255.0 * 0.45
    r, g, b = colorsys.hsv_to_rgb(hue, saturation, value)
    return "#{:02X}{:02X}{:02X}".format(round(r * 255), round(g * 255), round(b * 255))


def main():
    for name in shirt_materials():
        material = json.dumps({"shader": "lit", "_Color": colour_of(name)}, indent=2) + "\n"
        for sex in ("m", "f"):
            (TORSO / f"torso_{sex}_tshirt_{name}.material").write_text(material, encoding="utf-8")


if __name__ == "__main__":
    main()
