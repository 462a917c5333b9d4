// A bitmap font: a font picture, a glyph table saying where each character lies in it and how
// far the pen moves after it, and an alpha the text fades with.
#pragma once
#include <cstdint>

#include "engine/KGlyph.h"

class KGraphic;

class KText {
 public:
  // Loads the font picture (true colour, with alpha); a picture that fails to load is kept
  // and not reported. `glyphs` stays the caller's and must outlive the font.
  KText(char* file, const KGlyph* glyphs);
  ~KText();
  KText(const KText&) = delete;
  KText& operator=(const KText&) = delete;

  void SetAlpha(float value);
  // `y` is the top of the glyphs. Bytes the table lacks are skipped and move nothing.
  void DrawString(const char* text, int32_t x, int32_t y, int32_t spacing);
  // Ends the text, the spacing after its last glyph included, at `x`.
  void DrawStringRight(const char* text, int32_t x, int32_t y, int32_t spacing);
  void DrawStringCentred(const char* text, int32_t x1, int32_t x2, int32_t y, int32_t spacing);
  void DrawNumberRight(int32_t number, int32_t x, int32_t y, int32_t spacing);
  void DrawNumberCentred(int32_t number, int32_t x1, int32_t x2, int32_t y, int32_t spacing);
  // The sum of advance + spacing over the bytes that have a glyph; -1 for a null or empty
  // text or a font without picture.
  int32_t GetStringWidth(const char* text, int32_t spacing) const;
  int32_t GetGlyphIndex(char c) const;

 private:
  void BlitGlyph(const KGlyph& glyph, int32_t x, int32_t y);
  void SetTextColour() const;

  KGraphic* picture = nullptr;
  const KGlyph* glyphs = nullptr;
  int32_t glyphOfByte[256];  // each byte's first record in `glyphs`, or -1: texts look up per byte
  float alpha = 1.0f;
};
