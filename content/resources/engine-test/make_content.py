#!/usr/bin/env python3
"""Writes the engine test content: a small bitmap font (BMFont text + PNG) and a sprite atlas.
Run from anywhere; the files land beside this script."""
import os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))

def png(path, w, h, pixels):  # pixels: rows top to bottom of (r, g, b, a)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

# 5x7 glyphs, '#' set.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "!": ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."],
    ".": [".....", ".....", ".....", ".....", ".....", ".....", "..#.."],
}
S = 2                 # texels per glyph dot
GW, GH = 5 * S, 7 * S  # glyph size in texels
CELL = 16
COLS = 8
FW, FH = 128, 64

def font():
    img = [[(255, 255, 255, 0)] * FW for _ in range(FH)]
    lines = ['info face="EngineTest" size=16 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=0 aa=1 '
             'padding=0,0,0,0 spacing=1,1',
             f"common lineHeight=18 base=15 scaleW={FW} scaleH={FH} pages=1 packed=0",
             'page id=0 file="testfont.png"',
             f"chars count={len(GLYPHS) + 1}",
             "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15"]
    for i, (ch, rows) in enumerate(GLYPHS.items()):
        x0, y0 = (i % COLS) * CELL, (i // COLS) * CELL
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit == "#":
                    for dy in range(S):
                        for dx in range(S):
                            img[y0 + gy * S + dy][x0 + gx * S + dx] = (255, 255, 255, 255)
        lines.append(f"char id={ord(ch)} x={x0} y={y0} width={GW} height={GH} xoffset=1 yoffset=2 "
                     f"xadvance=12 page=0 chnl=15")
    lines.append("kernings count=2")
    lines.append(f"kerning first={ord('L')} second={ord('T')} amount=-3")
    lines.append(f"kerning first={ord('A')} second={ord('V')} amount=-2")
    png(os.path.join(HERE, "testfont.png"), FW, FH, img)
    with open(os.path.join(HERE, "testfont.fnt"), "w") as f:
        f.write("\n".join(lines) + "\n")

def atlas():
    # 64x64: red, green, blue squares and a framed panel for nine-slicing (dark 8-texel border).
    W = H = 64
    img = [[(0, 0, 0, 0)] * W for _ in range(H)]
    def fill(x0, y0, w, h, c):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                img[y][x] = c
    fill(0, 0, 32, 32, (220, 40, 40, 255))     # "red" at the top-left
    fill(32, 0, 32, 32, (40, 200, 60, 255))    # "green"
    fill(0, 32, 32, 32, (40, 80, 220, 255))    # "blue"
    fill(32, 32, 32, 32, (30, 30, 40, 255))    # "panel" border
    fill(40, 40, 16, 16, (240, 220, 120, 255))  # panel centre
    png(os.path.join(HERE, "atlas.png"), W, H, img)

font()
atlas()
