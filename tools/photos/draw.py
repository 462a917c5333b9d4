#!/usr/bin/env python3
"""Draws the photo puzzles' pictures into content/photos: 400 x 300 JPEG files.

    python3 tools/photos/draw.py [name ...]     all pictures, or only those named
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import HEIGHT, SCALE, WIDTH, Area, Canvas  # noqa: E402
from flags import FLAGS  # noqa: E402
from patterns import PATTERNS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "photos")
MARGIN = 12


def draw_flag(w, h, paint):
    """The flag in its own proportions, as large as the frame allows, on a pale backdrop."""
    canvas = Canvas("#C9D3DB")
    room_w, room_h = WIDTH - 2 * MARGIN, HEIGHT - 2 * MARGIN
    fw, fh = (room_w, room_w * h / w) if w / h > room_w / room_h else (room_h * w / h, room_h)
    left, top = (WIDTH - fw) / 2, (HEIGHT - fh) / 2
    canvas.draw.rectangle(((left - 1) * SCALE, (top - 1) * SCALE, (left + fw + 1) * SCALE - 1,
                           (top + fh + 1) * SCALE - 1), fill="#66727C")
    area = Area(fw, fh, w, h)
    paint(area)
    area.paste_onto(canvas, left, top)
    return canvas


def main(names):
    pictures = {name: (lambda spec=spec: draw_flag(*spec)) for name, spec in FLAGS.items()}
    for name, paint in PATTERNS.items():
        pictures[name] = lambda paint=paint: (lambda c: (paint(c), c)[1])(Canvas("#000000"))
    unknown = [n for n in names if n not in pictures]
    if unknown:
        print(f"no picture called {', '.join(unknown)}", file=sys.stderr)
        return 1
    os.makedirs(OUT, exist_ok=True)
    for name in names or sorted(pictures):
        assert "0" not in name and name == name.lower()
        pictures[name]().save(os.path.join(OUT, f"{name}.jpg"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
