# Writes sample-skeleton.png, the atlas page of sample-skeleton.json (regions: body 0,0,16,32;
# head 16,0,16,16; limb 32,0,32,8; hand 16,16,8,8; pixels from the top-left).
import struct
import zlib

W, H = 64, 32
px = [[(0, 0, 0, 0)] * W for _ in range(H)]


def rect(x, y, w, h, c, border=None):
    for j in range(y, y + h):
        for i in range(x, x + w):
            edge = i in (x, x + w - 1) or j in (y, y + h - 1)
            px[j][i] = border if (border and edge) else c


rect(0, 0, 16, 32, (60, 110, 200, 255), (20, 40, 90, 255))
rect(16, 0, 16, 16, (240, 200, 160, 255), (120, 80, 50, 255))
px[5][20] = px[5][27] = px[6][20] = px[6][27] = (20, 20, 20, 255)
for i in range(21, 27):
    px[11][i] = (150, 40, 40, 255)
rect(32, 0, 32, 8, (200, 60, 60, 255), (100, 20, 20, 255))
rect(16, 16, 8, 8, (250, 220, 60, 255), (130, 100, 10, 255))

raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in px)


def chunk(t, d):
    return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)


png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
with open("sample-skeleton.png", "wb") as f:
    f.write(png)
