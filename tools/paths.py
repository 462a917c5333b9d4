"""Where the generators read and write."""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GFX = ROOT / "content" / "gfx"
SND = ROOT / "content" / "snd"
FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")


def ttf(name):
    return str(FONT_DIR / name)
