"""A small anti-aliased painter for the generated pictures: shapes filled by their signed distance,
outlined, painted over an RGBA canvas and written as PNG (zlib and struct only).

Painters work in their own units with y up; a Canvas maps them onto pixels with `scale` pixels per
unit and the picture's bounds (xmin, xmax, ymin, ymax) in those units."""
import math
import struct
import zlib

OUTLINE = (34, 26, 30)


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3])


def clamp01(v):
    return 0.0 if v < 0 else (1.0 if v > 1 else v)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, c, a):
        if a <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        for k in range(3):
            p[k] = (c[k] * a + p[k] * p[3] * (1 - a)) / out_a if out_a > 0 else 0
        p[3] = out_a

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                p = other.px[y * other.w + x]
                if p[3] > 0:
                    self.px[(y + oy) * self.w + x + ox] = list(p)

    def png(self):
        rows = []
        for y in range(self.h):
            row = bytearray(b"\x00")
            for x in range(self.w):
                p = self.px[y * self.w + x]
                row += bytes((int(p[0] + 0.5), int(p[1] + 0.5), int(p[2] + 0.5), int(p[3] * 255 + 0.5)))
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.png())


class Painter:
    """Paints shapes given in units onto a canvas of the bounds' size."""

    def __init__(self, bounds, scale, outline_px=2.0):
        self.xmin, self.xmax, self.ymin, self.ymax = bounds
        self.s = scale
        self.outline_px = outline_px
        self.canvas = Canvas(int(math.ceil((self.xmax - self.xmin) * scale)),
                             int(math.ceil((self.ymax - self.ymin) * scale)))

    def to_px(self, x, y):
        return (x - self.xmin) * self.s, (self.ymax - y) * self.s

    def _paint(self, sdf, box, colour, grow=0.0, alpha=1.0):
        # sdf takes unit coordinates; the coverage is smoothed over one pixel.
        x0, y0, x1, y1 = box
        px0, py1 = self.to_px(x0 - 1, y0 - 1)
        px1, py0 = self.to_px(x1 + 1, y1 + 1)
        for py in range(max(0, int(py0)), min(self.canvas.h, int(py1) + 1)):
            for px in range(max(0, int(px0)), min(self.canvas.w, int(px1) + 1)):
                ux = self.xmin + (px + 0.5) / self.s
                uy = self.ymax - (py + 0.5) / self.s
                d = sdf(ux, uy) * self.s - grow
                self.canvas.blend(px, py, colour, alpha * clamp01(0.5 - d))

    def shape(self, sdf, box, fill, outline=True, alpha=1.0):
        if outline:
            self._paint(sdf, box, OUTLINE, grow=self.outline_px, alpha=alpha)
        self._paint(sdf, box, fill, alpha=alpha)

    # --- shapes ---
    def circle(self, cx, cy, r, fill, outline=True, alpha=1.0):
        self.shape(circle_sdf(cx, cy, r), (cx - r, cy - r, cx + r, cy + r), fill, outline, alpha)

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, rotation=0.0, alpha=1.0):
        m = max(rx, ry)
        self.shape(ellipse_sdf(cx, cy, rx, ry, rotation), (cx - m, cy - m, cx + m, cy + m), fill, outline, alpha)

    def capsule(self, x0, y0, x1, y1, r, fill, outline=True, r1=None, alpha=1.0):
        r1 = r if r1 is None else r1
        m = max(r, r1)
        self.shape(capsule_sdf(x0, y0, x1, y1, r, r1),
                   (min(x0, x1) - m, min(y0, y1) - m, max(x0, x1) + m, max(y0, y1) + m), fill, outline, alpha)

    def rect(self, x0, y0, x1, y1, fill, radius=0.0, outline=True, alpha=1.0):
        self.shape(rect_sdf(x0, y0, x1, y1, radius), (min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)), fill,
                   outline, alpha)

    def poly(self, pts, fill, outline=True, alpha=1.0):
        self.shape(poly_sdf(pts), bounds_of(pts), fill, outline, alpha)

    def line(self, x0, y0, x1, y1, width, colour, alpha=1.0):
        self.capsule(x0, y0, x1, y1, width / 2, colour, outline=False, alpha=alpha)

    def polyline(self, pts, width, fill, outline=True, alpha=1.0):
        """A stroke of `width` units through the points, with round joins and ends."""
        x0, y0, x1, y1 = bounds_of(pts)
        r = width / 2
        self.shape(polyline_sdf(pts, r), (x0 - r, y0 - r, x1 + r, y1 + r), fill, outline, alpha)

    def ring(self, cx, cy, r_out, r_in, fill, outline=True, alpha=1.0):
        self.shape(subtract(circle_sdf(cx, cy, r_out), circle_sdf(cx, cy, r_in)),
                   (cx - r_out, cy - r_out, cx + r_out, cy + r_out), fill, outline, alpha)


# --- signed distances in units (negative inside), for shapes and their unions and cuts ---
def circle_sdf(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse_sdf(cx, cy, rx, ry, rotation=0.0):
    c, s = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))

    def sdf(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        k = math.hypot(u / rx, v / ry)
        return (k - 1) * min(rx, ry)

    return sdf


def capsule_sdf(x0, y0, x1, y1, r, r1=None):
    r1 = r if r1 is None else r1

    def sdf(x, y):
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy
        t = clamp01(((x - x0) * dx + (y - y0) * dy) / ll) if ll > 0 else 0
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - (r + (r1 - r) * t)

    return sdf


def rect_sdf(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, abs(x1 - x0) / 2, abs(y1 - y0) / 2
    r = min(radius, hx, hy)

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx + r, abs(y - cy) - hy + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

    return sdf


def poly_sdf(pts):
    n = len(pts)

    def sdf(x, y):
        d, inside = float("inf"), False
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            ll = ex * ex + ey * ey
            t = clamp01(((x - ax) * ex + (y - ay) * ey) / ll) if ll > 0 else 0
            d = min(d, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (by - ay):
                inside = not inside
        return -d if inside else d

    return sdf


def polyline_sdf(pts, r):
    segments = [capsule_sdf(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], r) for i in range(len(pts) - 1)]
    return union(*segments)


def union(*sdfs):
    return lambda x, y: min(f(x, y) for f in sdfs)


def intersect(*sdfs):
    return lambda x, y: max(f(x, y) for f in sdfs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def bounds_of(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def pack(sizes, width):
    """Shelf-packs (name, w, h) pixel boxes into a page `width` wide; {name: (x, y)} and the height."""
    x = y = shelf = 0
    places = {}
    for name, w, h in sorted(sizes, key=lambda s: -s[2]):
        if x + w > width:
            x, y, shelf = 0, y + shelf + 1, 0
        places[name] = (x, y)
        x += w + 1
        shelf = max(shelf, h)
    height = y + shelf
    return places, 1 << max(0, math.ceil(math.log2(max(1, height))))
