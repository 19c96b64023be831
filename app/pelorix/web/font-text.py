#!/usr/bin/python3
"""Writes every character the game can show: printable ASCII, and every
other character in the texts, the screen data and the program's own strings.
The page's fonts are cut down to these, so a new text can never miss its
glyph. usage: font-text.py OUT FILE..."""
import sys

chars = {chr(c) for c in range(0x20, 0x7F)}
for path in sys.argv[2:]:
    with open(path, encoding='utf-8') as f:
        chars.update(c for c in f.read() if c >= ' ')
with open(sys.argv[1], 'w', encoding='utf-8') as out:
    out.write(''.join(sorted(chars)))
