#!/usr/bin/env python3
"""Build the game's "Origami" font family from Comic Neue (SIL OFL 1.1).

Comic Neue ships as CFF-flavoured OpenType; this script converts the outlines
to TrueType quadratic curves and renames the family to "Origami" (the OFL does
not allow a modified version to keep the Reserved Font Name).

Usage:
    scripts/make-font.py [REGULAR.otf BOLD.otf]

Without arguments the Comic Neue Regular and Bold files are looked up through
fontconfig (`fc-list`; Debian package fonts-comic-neue).  Needs fontTools
(Debian package python3-fonttools).  Writes assets/fonts/Origami-Regular.ttf
and assets/fonts/Origami-Bold.ttf.
"""

import os
import subprocess
import sys

try:
    from fontTools.ttLib import TTFont, newTable
    from fontTools.pens.cu2quPen import Cu2QuPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
except ImportError:
    sys.exit("fontTools is required (Debian: apt-get install python3-fonttools)")

FAMILY = "Origami"
SOURCE_FAMILY = "Comic Neue"
MAX_ERR = 1.0  # font units, for the cubic -> quadratic conversion
POST_FORMAT = 2.0
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(REPO, "assets", "fonts")


def find_source(style):
    out = subprocess.run(
        ["fc-list", "--format", "%{postscriptname}|%{file}\n", SOURCE_FAMILY],
        check=True, capture_output=True, text=True).stdout
    wanted = SOURCE_FAMILY.replace(" ", "") + "-" + style
    files = sorted(f for ps, _, f in (line.partition("|") for line in out.splitlines())
                   if ps == wanted)
    if not files:
        sys.exit(f"could not find {SOURCE_FAMILY} {style} (install fonts-comic-neue)")
    return files[0]


def cff_to_glyf(font):
    """Replace the CFF table with glyf/loca (quadratic outlines)."""
    if "CFF " not in font:
        return
    glyph_order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in glyph_order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_ERR, reverse_direction=True))
        glyphs[name] = pen.glyph()

    font["loca"] = newTable("loca")
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = glyph_order
    glyf.glyphs = glyphs
    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]
    glyf.compile(font)
    # horizontal metrics: keep advances, update left side bearings
    hmtx = font["hmtx"]
    for name, g in glyphs.items():
        g.recalcBounds(glyf)
        adv, _ = hmtx.metrics[name]
        hmtx.metrics[name] = (adv, getattr(g, "xMin", 0))

    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    for attr, val in (("maxZones", 1), ("maxTwilightPoints", 0), ("maxStorage", 0),
                      ("maxFunctionDefs", 0), ("maxInstructionDefs", 0),
                      ("maxStackElements", 0), ("maxSizeOfInstructions", 0),
                      ("maxComponentElements", 0)):
        setattr(maxp, attr, val)
    head = font["head"]
    head.indexToLocFormat = 0
    head.glyphDataFormat = 0
    post = font["post"]
    post.formatType = POST_FORMAT
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = glyph_order
    font.sfntVersion = "\x00\x01\x00\x00"


def rename(font, style):
    ps_style = style.replace(" ", "")
    full = f"{FAMILY} {style}"
    values = {
        1: FAMILY,                       # family
        2: style,                        # subfamily
        3: f"{FAMILY}-{ps_style};derived from {SOURCE_FAMILY}",  # unique id
        4: full,                         # full name
        6: f"{FAMILY}-{ps_style}",       # PostScript name
        16: FAMILY,                      # typographic family
        17: style,                       # typographic subfamily
    }
    name = font["name"]
    # drop naming records that could still carry the original family name
    for nid in (18, 20, 21, 22, 25):
        name.removeNames(nameID=nid)
    for nid, text in values.items():
        name.setName(text, nid, 3, 1, 0x409)
        name.setName(text, nid, 1, 0, 0)
    # a note that this is a modified version
    desc = (f"{FAMILY} is a modified version of {SOURCE_FAMILY} (outlines converted "
            f"to TrueType, renamed). Licensed under the SIL Open Font License 1.1.")
    name.setName(desc, 10, 3, 1, 0x409)
    os2 = font["OS/2"]
    if style == "Bold":
        os2.usWeightClass = 700
        os2.fsSelection = (os2.fsSelection & ~0x0041) | 0x0020  # BOLD
        font["head"].macStyle = (font["head"].macStyle & ~0x2) | 0x1
    else:
        os2.usWeightClass = 400
        os2.fsSelection = (os2.fsSelection & ~0x0021) | 0x0040  # REGULAR
        font["head"].macStyle = 0


def build(src, style, dest):
    font = TTFont(src)
    cff_to_glyf(font)
    rename(font, style)
    font.save(dest)
    print(f"{os.path.basename(src)} -> {os.path.relpath(dest, REPO)}")


def main(argv):
    if len(argv) == 3:
        regular, bold = argv[1], argv[2]
    elif len(argv) == 1:
        regular, bold = find_source("Regular"), find_source("Bold")
    else:
        sys.exit(__doc__)
    os.makedirs(OUT_DIR, exist_ok=True)
    build(regular, "Regular", os.path.join(OUT_DIR, f"{FAMILY}-Regular.ttf"))
    build(bold, "Bold", os.path.join(OUT_DIR, f"{FAMILY}-Bold.ttf"))


if __name__ == "__main__":
    main(sys.argv)
