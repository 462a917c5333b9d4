"""A 400 x 300 picture drawn four times larger and scaled down, so edges come out smooth."""

import math

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 400, 300
SCALE = 4


class Canvas:
    def __init__(self, background):
        self.image = Image.new("RGB", (WIDTH * SCALE, HEIGHT * SCALE), background)
        self.draw = ImageDraw.Draw(self.image)

    def save(self, path):
        self.image.resize((WIDTH, HEIGHT), Image.LANCZOS).save(path, "JPEG", quality=92)


class Area:
    """A picture of its own, with its own units: (0, 0) top left, (w, h) bottom right.
    Whatever is drawn past its edges is cut off when it is pasted onto a canvas."""

    def __init__(self, width, height, w, h):
        self.image = Image.new("RGB", (round(width * SCALE), round(height * SCALE)))
        self.draw = ImageDraw.Draw(self.image)
        self.left = self.top = 0
        self.sx = self.image.width / w
        self.sy = self.image.height / h
        self.w, self.h = w, h

    def paste_onto(self, canvas, left, top):
        canvas.image.paste(self.image, (round(left * SCALE), round(top * SCALE)))

    def point(self, x, y):
        return (self.left + x * self.sx, self.top + y * self.sy)

    def rect(self, x0, y0, x1, y1, colour):
        (a, b), (c, d) = self.point(x0, y0), self.point(x1, y1)
        self.draw.rectangle((a, b, c - 1, d - 1), fill=colour)

    def poly(self, points, colour):
        self.draw.polygon([self.point(x, y) for x, y in points], fill=colour)

    def disc(self, cx, cy, r, colour):
        (a, b), (c, d) = self.point(cx - r, cy - r), self.point(cx + r, cy + r)
        self.draw.ellipse((a, b, c, d), fill=colour)

    def ring(self, cx, cy, r, width, colour):
        (a, b), (c, d) = self.point(cx - r, cy - r), self.point(cx + r, cy + r)
        self.draw.ellipse((a, b, c, d), outline=colour, width=max(1, round(width * self.sx)))

    def line(self, points, width, colour):
        self.draw.line([self.point(x, y) for x, y in points], fill=colour,
                       width=max(1, round(width * self.sx)), joint="curve")

    def hbands(self, colours, weights=None):
        weights = weights or [1] * len(colours)
        y, unit = 0.0, self.h / sum(weights)
        for colour, weight in zip(colours, weights):
            self.rect(0, y, self.w, y + weight * unit, colour)
            y += weight * unit

    def vbands(self, colours, weights=None):
        weights = weights or [1] * len(colours)
        x, unit = 0.0, self.w / sum(weights)
        for colour, weight in zip(colours, weights):
            self.rect(x, 0, x + weight * unit, self.h, colour)
            x += weight * unit

    def star(self, cx, cy, r, colour, points=5, turn=0.0, inner=0.382):
        """A star of `points` points, the first pointing up, then turned by `turn` degrees."""
        corners = []
        for i in range(points * 2):
            radius = r if i % 2 == 0 else r * inner
            a = math.radians(turn + i * 180 / points)
            corners.append((cx + radius * math.sin(a), cy - radius * math.cos(a)))
        self.poly(corners, colour)

    def band(self, x0, y0, x1, y1, width, colour):
        """A straight band of `width` centred on the line from (x0, y0) to (x1, y1)."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                   (x0 - nx, y0 - ny)], colour)
