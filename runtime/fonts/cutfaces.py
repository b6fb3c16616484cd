#!/usr/bin/env python3
"""Cuts the suite's window faces from the Debian Noto CJK SC fonts.

The windows need some hundreds of characters; the Noto CJK collections hold some 65 000
glyphs in 26 MB each. The faces cut here keep only the characters found in the string literals
of the given sources, with digits, Latin letters and the usual punctuation, under a family name
of their own (the licence of the Noto faces asks for a new name on a changed font). Each
ideograph keeps its glyph alone: the Kangxi radicals and the radical supplement, which Noto maps
to the same glyphs as the ideographs, are left out of the character map, so that text taken
out of a PDF written with these faces reads as the ideographs it shows (面, not ⾯).

    cutfaces.py OUTPUT_DIR LICENCE_TEXT SOURCE...

Writes into OUTPUT_DIR the cut faces, characters.txt (the characters kept, in code point
order) and OFL.txt (the copyright notices of the cut faces with the licence text).
"""

import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

NOTO_DIR = "/usr/share/fonts/opentype/noto"

# (file written, family, style, source collection, index of the SC face in it)
FACES = [
    ("CraneSerifSC-Regular.otf", "Crane Serif SC", "Regular", "NotoSerifCJK-Regular.ttc", 2),
    ("CraneSerifSC-Bold.otf", "Crane Serif SC", "Bold", "NotoSerifCJK-Bold.ttc", 2),
    ("CraneSansSC-Regular.otf", "Crane Sans SC", "Regular", "NotoSansCJK-Regular.ttc", 2),
    ("CraneSansMonoSC-Regular.otf", "Crane Sans Mono SC", "Regular", "NotoSansCJK-Regular.ttc", 7),
]

VERTICAL_FEATURES = {"valt", "vert", "vkrn", "vpal", "vrt2"}

# Radicals that share their glyph with an ideograph.
RADICALS = range(0x2E80, 0x2FE0)

# Always kept: printable ASCII, the degree, square and cube signs, the usual CJK punctuation
# and full-width forms, and the words of the long date and time of a Chinese desktop that the
# status clock shows.
ALWAYS = (
    "".join(chr(c) for c in range(0x20, 0x7F))
    + "°±²³·×÷μΦφ—‘’“”…‰′″※、。〈〉《》「」『』【】〔〕〖〗～"
    + "".join(chr(c) for c in range(0xFF01, 0xFF5F))
    + "年月日星期一二三四五六七八九十上午下时分秒"
)

# A comment, or a C++ string or character literal (group 1 or 2), whichever starts first, so
# that "//" inside a string and an apostrophe inside a comment are read for what they are. Raw
# strings are rare in the suite and hold ASCII only, so their delimiters need no special care.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)+)\'', re.S)


def literal_characters(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    found = set()
    for match in TOKEN.finditer(text):
        body = match.group(1) if match.group(1) is not None else match.group(2)
        if body is None:
            continue
        for escape in re.findall(r"\\[uU]([0-9a-fA-F]{4,8})", body):
            found.add(chr(int(escape, 16)))
        found.update(re.sub(r"\\.", "", body))
    return found


def wanted_characters(sources):
    characters = set(ALWAYS)
    for path in sources:
        characters |= literal_characters(path)
    return sorted(
        c for c in characters if c.isprintable() and ord(c) not in RADICALS and ord(c) < 0x110000
    )


def rename(font, family, style):
    postscript = family.replace(" ", "") + "-" + style
    full = family if style == "Regular" else family + " " + style
    name = font["name"]
    keep = {0, 5, 8, 9, 11, 12, 13, 14}
    name.names = [r for r in name.names if r.nameID in keep and r.langID == 0x409]
    description = "Cut from the Noto CJK SC fonts to the characters of the crane calculators."
    for name_id, value in (
        (1, family),
        (2, style),
        (3, postscript + ";cranecalc"),
        (4, full),
        (6, postscript),
        (10, description),
    ):
        name.setName(value, name_id, 3, 1, 0x409)
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FullName = full
    top.FamilyName = family


def strip_radicals(font):
    for table in font["cmap"].tables:
        for code in [c for c in table.cmap if c in RADICALS]:
            del table.cmap[code]


def cut(source, index, characters, family, style, target):
    options = subset.Options()
    options.font_number = index
    # The features a shaper applies by default (fonttools' default set) but for the vertical
    # ones: their alternate glyphs would add a third to the faces for nothing the windows draw.
    options.layout_features = [f for f in options.layout_features if f not in VERTICAL_FEATURES]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    font = subset.load_font(source, options, lazy=False)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(c) for c in characters])
    cutter.subset(font)
    strip_radicals(font)
    rename(font, family, style)
    copyright_notice = font["name"].getDebugName(0)
    subset.save_font(font, target, options)
    return copyright_notice


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__)
    output_dir, licence_text, sources = arguments[0], arguments[1], arguments[2:]
    os.makedirs(output_dir, exist_ok=True)
    characters = wanted_characters(sources)
    notices = []
    for file_name, family, style, collection, index in FACES:
        source = os.path.join(NOTO_DIR, collection)
        notice = cut(source, index, characters, family, style, os.path.join(output_dir, file_name))
        notices.append(f"{file_name} ({family} {style}), cut from {collection} face {index}:\n"
                       f"    {notice}\n")
    with open(os.path.join(output_dir, "characters.txt"), "w", encoding="utf-8") as out:
        out.write("".join(characters) + "\n")
    with open(licence_text, encoding="utf-8") as licence:
        body = licence.read()
    with open(os.path.join(output_dir, "OFL.txt"), "w", encoding="utf-8") as out:
        out.write("The crane calculators carry these fonts, embedded in the programs. They are\n"
                  "Noto CJK SC fonts cut to the characters of the programs' windows and renamed,\n"
                  "and are distributed under the SIL Open Font License below.\n\n")
        out.write("\n".join(notices))
        out.write("\n" + body)


if __name__ == "__main__":
    main(sys.argv[1:])
