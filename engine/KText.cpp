// Bitmap-font text: every glyph is a blended blit of its rectangle of the font picture.
#include "engine/KText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "engine/KGraphic.h"
#include "platform/Gl.h"

KText::KText(char* file, const KGlyph* table) {
  std::fill(std::begin(glyphOfByte), std::end(glyphOfByte), -1);
  picture = new (std::nothrow) KGraphic;
  if (picture) {
    picture->LoadPicture(file, true, true);
    glyphs = table;
  }
  // Walked from the end, so that a byte listed twice keeps its first record.
  int32_t records = 0;
  while (glyphs && glyphs[records].character != 0) ++records;
  for (int32_t i = records; i-- > 0;) glyphOfByte[glyphs[i].character] = i;
  SetAlpha(1.0f);
}

KText::~KText() {
  delete picture;
  picture = nullptr;
}

void KText::SetAlpha(float value) { alpha = value; }

int32_t KText::GetGlyphIndex(char c) const {
  if (!picture || !glyphs) return -1;
  // Text bytes above 127 are accented letters: index as unsigned bytes.
  return glyphOfByte[uint8_t(c)];
}

void KText::SetTextColour() const {
  // At full alpha the glyphs take whatever colour is current.
  if (alpha != 1.0f) glColor4f(1, 1, 1, alpha);
}

void KText::BlitGlyph(const KGlyph& glyph, int32_t x, int32_t y) {
  picture->BlitAlphaRect(glyph.x1, glyph.y1, float(glyph.x2 + 1), float(glyph.y2 + 1), int16_t(x),
                         int16_t(y), false, false);
}

void KText::DrawString(const char* text, int32_t x, int32_t y, int32_t spacing) {
  if (!picture || !text || !*text) return;
  SetTextColour();
  int32_t pen = x;
  for (const char* c = text; *c; ++c) {
    const int32_t index = GetGlyphIndex(*c);
    if (index < 0) continue;
    BlitGlyph(glyphs[index], pen, y);
    pen += glyphs[index].advance + spacing;
  }
  glColor4f(1, 1, 1, 1);
}

void KText::DrawStringRight(const char* text, int32_t x, int32_t y, int32_t spacing) {
  if (!picture || !text || !*text) return;
  SetTextColour();
  int32_t pen = x;
  for (const char* c = text + strlen(text); c-- != text;) {
    const int32_t index = GetGlyphIndex(*c);
    if (index < 0) continue;
    pen -= glyphs[index].advance + spacing;
    BlitGlyph(glyphs[index], pen, y);
  }
  glColor4f(1, 1, 1, 1);
}

int32_t KText::GetStringWidth(const char* text, int32_t spacing) const {
  if (!picture || !text || !glyphs || !*text) return -1;
  int32_t width = 0;
  for (const char* c = text; *c; ++c) {
    const int32_t index = GetGlyphIndex(*c);
    if (index >= 0) width += glyphs[index].advance + spacing;
  }
  return width;
}

void KText::DrawStringCentred(const char* text, int32_t x1, int32_t x2, int32_t y,
                              int32_t spacing) {
  if (!picture || !text || !glyphs) return;
  const int32_t width = GetStringWidth(text, spacing);
  if (width <= 0) return;
  DrawString(text, x1 + (x2 - width - x1) / 2, y, spacing);
}

void KText::DrawNumberRight(int32_t number, int32_t x, int32_t y, int32_t spacing) {
  char text[256];
  snprintf(text, sizeof text, "%d", number);
  DrawStringRight(text, x, y, spacing);
}

void KText::DrawNumberCentred(int32_t number, int32_t x1, int32_t x2, int32_t y, int32_t spacing) {
  char text[256];
  snprintf(text, sizeof text, "%d", number);
  DrawStringCentred(text, x1, x2, y, spacing);
}
