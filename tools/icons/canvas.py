"""A tiny painter for the icon scripts: shapes filled on a supersampled RGBA canvas.

Coordinates are in output pixels (0..size); each shape is painted over what is already there
and the canvas is averaged down when saved, which smooths the edges.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402

SAMPLES = 3


class Canvas:
    def __init__(self, size):
        self.size = size
        self.big = size * SAMPLES
        self.pixels = [[0, 0, 0, 0] for _ in range(self.big * self.big)]

    # Paints every sample whose centre satisfies `inside(x, y)` within the box, in output units.
    def fill(self, inside, colour, box=None):
        x0, y0, x1, y1 = box if box else (0, 0, self.size, self.size)
        sx0, sy0 = max(0, int(x0 * SAMPLES) - 1), max(0, int(y0 * SAMPLES) - 1)
        sx1, sy1 = min(self.big, int(x1 * SAMPLES) + 2), min(self.big, int(y1 * SAMPLES) + 2)
        r, g, b = colour[:3]
        a = colour[3] if len(colour) > 3 else 255
        for sy in range(sy0, sy1):
            y = (sy + 0.5) / SAMPLES
            row = sy * self.big
            for sx in range(sx0, sx1):
                x = (sx + 0.5) / SAMPLES
                if not inside(x, y):
                    continue
                p = self.pixels[row + sx]
                if a == 255:
                    p[0], p[1], p[2], p[3] = r, g, b, 255
                else:
                    t = a / 255
                    out = t + p[3] / 255 * (1 - t)
                    for i, c in enumerate((r, g, b)):
                        p[i] = int((c * t + p[i] * p[3] / 255 * (1 - t)) / out) if out else 0
                    p[3] = int(out * 255)

    def circle(self, cx, cy, r, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour,
                  (cx - r, cy - r, cx + r, cy + r))

    def ellipse(self, cx, cy, rx, ry, colour, turn=0.0):
        c, s = math.cos(turn), math.sin(turn)
        big = max(rx, ry)

        def inside(x, y):
            u, v = (x - cx) * c + (y - cy) * s, -(x - cx) * s + (y - cy) * c
            return (u / rx) ** 2 + (v / ry) ** 2 <= 1
        self.fill(inside, colour, (cx - big, cy - big, cx + big, cy + big))

    def ring(self, cx, cy, r, width, colour):
        self.fill(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2, colour,
                  (cx - r - width, cy - r - width, cx + r + width, cy + r + width))

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour, (x0, y0, x1, y1))

    def rounded(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            dx = max(x0 + radius - x, 0, x - (x1 - radius))
            dy = max(y0 + radius - y, 0, y - (y1 - radius))
            return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= radius * radius
        self.fill(inside, colour, (x0, y0, x1, y1))

    def polygon(self, points, colour):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.fill(lambda x, y: inside_polygon(points, x, y), colour,
                  (min(xs), min(ys), max(xs), max(ys)))

    def line(self, ax, ay, bx, by, width, colour):
        half = width / 2

        def inside(x, y):
            dx, dy = bx - ax, by - ay
            length = dx * dx + dy * dy
            t = 0 if length == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / length))
            return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half
        self.fill(inside, colour, (min(ax, bx) - half, min(ay, by) - half,
                                   max(ax, bx) + half, max(ay, by) + half))

    def path(self, points, width, colour):
        for a, b in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1], width, colour)

    def arc(self, cx, cy, r, start, end, width, colour, steps=24):
        points = [(cx + r * math.cos(start + (end - start) * i / steps),
                   cy + r * math.sin(start + (end - start) * i / steps)) for i in range(steps + 1)]
        self.path(points, width, colour)

    def star(self, cx, cy, outer, inner, tips, colour, turn=-math.pi / 2):
        points = []
        for i in range(tips * 2):
            r = outer if i % 2 == 0 else inner
            a = turn + math.pi * i / tips
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(points, colour)

    def pixel(self, x, y):
        total = [0, 0, 0, 0]
        for sy in range(y * SAMPLES, (y + 1) * SAMPLES):
            for sx in range(x * SAMPLES, (x + 1) * SAMPLES):
                p = self.pixels[sy * self.big + sx]
                w = p[3]
                total[0] += p[0] * w
                total[1] += p[1] * w
                total[2] += p[2] * w
                total[3] += w
        if total[3] == 0:
            return (0, 0, 0, 0)
        return (total[0] // total[3], total[1] // total[3], total[2] // total[3],
                total[3] // (SAMPLES * SAMPLES))

    def save(self, path):
        png(path, self.size, self.size, self.pixel)


def inside_polygon(points, x, y):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def scaled(points, cx, cy, scale, mirror=False):
    """Points given in -1..1 units around a centre, optionally mirrored left to right."""
    return [(cx + (-u if mirror else u) * scale, cy + v * scale) for u, v in points]


def symmetric(half):
    """A closed outline from its right half, listed top to bottom, mirrored onto the left."""
    return half + [(-u, v) for u, v in reversed(half)]
