// The glyph tables of the game's two bitmap fonts; each record's rectangle lies in the font
// picture drawn with it (gfx/letters01.tga, gfx/letters02.png). Made by tools/fonts.py.
#pragma once
#include "engine/KGlyph.h"

// Font 1: the screens' texts, numbers and tables.
extern const KGlyph kGlyphTable1[];
// Font 2: the questions and answers, the panel, the name entry and the launcher; it adds the
// Spanish letters.
extern const KGlyph kGlyphTable2[];
