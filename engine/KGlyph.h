// One record of a bitmap font's glyph table; a table ends with a record whose character is 0.
#pragma once
#include <cstdint>

struct KGlyph {
  uint8_t character;  // the text byte this glyph draws
  int16_t x1, y1;     // top-left of the glyph in the font picture
  int16_t x2, y2;     // bottom-right, inclusive
  int16_t advance;    // pen movement after the glyph, before the spacing
  int16_t height;
};
