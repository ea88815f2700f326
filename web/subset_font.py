#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Build-time helper: the window's font face cut down to the page's own.

    subset_font.py SOURCE.ttf OUTPUT.woff2 FAMILY STYLE TEXT_SOURCE...

Keeps printable ASCII (what a player types into a code) and every other
character the given sources hold: the game's texts live in them, so a new
text brings its letters with it. The face keeps its outlines and kerning
and drops its hinting: browsers hint small text themselves, as the window's
Qt does. It is renamed, as the font's licence asks of a changed copy; its
copyright and licence notices stay as they are.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ASCII = set(range(0x20, 0x7F))


def characters_of(paths):
    found = set(ASCII)
    for path in paths:
        with open(path, encoding="utf-8") as source:
            found.update(ord(c) for c in source.read() if ord(c) >= 0xA0)
    return found


def rename(font, family, style):
    full = family if style == "Regular" else f"{family} {style}"
    postscript = f"{family.replace(' ', '')}-{style}"
    names = font["name"]
    # The old names, the unique id among them, go; a changed copy may not carry them.
    for name_id in (1, 2, 3, 4, 6, 16, 17):
        names.removeNames(nameID=name_id)
    for name_id, text in ((1, family), (2, style), (3, postscript), (4, full), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)


def main(argv):
    if len(argv) < 6:
        sys.exit(__doc__)
    source, output, family, style = argv[1:5]
    options = subset.Options()
    options.hinting = False
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.drop_tables += ["FFTM", "gasp", "hdmx", "LTSH", "VDMX", "kern"]
    # The original's date kept, not the build's: the same sources give the same
    # bytes, and the page no new version for its players to fetch.
    font = TTFont(source, recalcTimestamp=False)
    wanted = characters_of(argv[5:])
    missing = wanted - set(font.getBestCmap())
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted - missing)
    subsetter.subset(font)
    rename(font, family, style)
    font.flavor = "woff2"
    font.save(output)
    if missing:
        # Those are drawn from the browser's own fonts; say which, for the next text.
        print(f"subset_font: {source} has no glyph for " + " ".join(f"U+{c:04X}" for c in sorted(missing)))


if __name__ == "__main__":
    main(sys.argv)
