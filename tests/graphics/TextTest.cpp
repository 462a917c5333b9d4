// Bitmap fonts drawn in a real window: where each glyph lands for every alignment, spacing,
// bytes without a glyph, the advance read from the record, accented bytes above 127, the text
// alpha, and a font whose picture failed to load.
#include <functional>
#include <map>
#include <span>
#include <string>

#include "engine/KGlyph.h"
#include "engine/KText.h"
#include "graphics/GraphicsFixture.h"

using namespace test_pictures;

namespace {

// Each glyph is a solid 4 x 6 block of its own colour in row 1 to 6 of the font picture, so a
// screen row reads back as the glyphs it crosses. Row 0 is opaque white: a glyph drawn from the
// wrong rows shows it.
struct GlyphColour {
  char name;  // how the glyph shows in a row read back
  Rgb colour;
};
const std::map<uint8_t, GlyphColour> kColours = {
    {'A', {'A', {255, 0, 0}}},   {'B', {'B', {0, 255, 0}}},   {0xE0, {'a', {0, 0, 255}}},
    {'W', {'W', {0, 255, 255}}}, {'-', {'-', {255, 255, 0}}}, {'5', {'5', {255, 0, 255}}},
};

// 'A' is listed twice: the first record wins. 'W' advances less than it is wide.
const KGlyph kGlyphs[] = {
    {'A', 0, 1, 3, 6, 5, 6},   {'B', 4, 1, 7, 6, 4, 6},   {0xE0, 8, 1, 11, 6, 6, 6},
    {'W', 12, 1, 15, 6, 2, 6}, {'-', 16, 1, 19, 6, 4, 6}, {'5', 20, 1, 23, 6, 4, 6},
    {'A', 4, 1, 7, 6, 9, 6},   {0, 0, 0, 0, 0, 0, 0},
};

Picture FontPicture() {
  Picture p{32, 8, std::vector<Rgba>(32 * 8, Rgba{0, 0, 0, 0})};
  for (int x = 0; x < 32; ++x) p.pixels[size_t(x)] = {255, 255, 255, 255};
  for (const KGlyph& g : std::span(kGlyphs, kColours.size())) {
    const Rgb c = kColours.at(g.character).colour;
    for (int y = g.y1; y <= g.y2; ++y)
      for (int x = g.x1; x <= g.x2; ++x)
        p.pixels[size_t(y) * 32 + size_t(x)] = {c.r, c.g, c.b, 255};
  }
  return p;
}

constexpr int kTextY = 20;

class TextTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    if (HasFatalFailure()) return;
    WriteFile("gfx/font.png", EncodePng(FontPicture(), true));
    font = std::make_unique<KText>(KMiscTools::MakeFilePath("gfx\\font.png"), kGlyphs);
  }
  void TearDown() override {
    font.reset();
    GraphicsTest::TearDown();
  }

  // Screen columns 0 to 39 of a row through the glyphs: a glyph's name where it shows, '.'
  // for black and '?' for anything else.
  std::string Row(int y = kTextY + 2) const {
    std::string row;
    for (int x = 0; x < 40; ++x) {
      const Rgb got = Pixel(x, y);
      char c = got == Rgb{0, 0, 0} ? '.' : '?';
      for (const auto& [code, glyph] : kColours)
        if (got == glyph.colour) c = glyph.name;
      row += c;
    }
    return row;
  }

  std::unique_ptr<KText> font;
};

TEST_F(TextTest, GlyphsLandWhereTheirAdvancesPutThemForEveryAlignment) {
  struct Case {
    const char* what;
    std::function<void(KText&)> draw;
    const char* row;
  };
  const Case cases[] = {
      {"left", [](KText& f) { f.DrawString("AB", 2, kTextY, 0); },
       "..AAAA.BBBB............................."},
      {"left, spacing 2", [](KText& f) { f.DrawString("AB", 2, kTextY, 2); },
       "..AAAA...BBBB..........................."},
      {"bytes without a glyph move nothing",
       [](KText& f) { f.DrawString("\x01?A!B", 2, kTextY, 0); },
       "..AAAA.BBBB............................."},
      {"an accented byte above 127", [](KText& f) { f.DrawString("A\xE0", 2, kTextY, 0); },
       "..AAAA.aaaa............................."},
      {"an advance narrower than the glyph overlaps",
       [](KText& f) { f.DrawString("WA", 2, kTextY, 0); },
       "..WWAAAA................................"},
      {"right: the last advance ends at x",
       [](KText& f) { f.DrawStringRight("AB", 20, kTextY, 0); },
       "...........AAAA.BBBB...................."},
      {"right, spacing 2: it ends at x - 2",
       [](KText& f) { f.DrawStringRight("AB!", 20, kTextY, 2); },
       ".......AAAA...BBBB......................"},
      {"centred: 0 + (21 - 9 - 0) / 2",
       [](KText& f) { f.DrawStringCentred("AB", 0, 21, kTextY, 0); },
       "......AAAA.BBBB........................."},
      {"centred wider than its span: 10 + (16 - 9 - 10) / 2",
       [](KText& f) { f.DrawStringCentred("AB", 10, 16, kTextY, 0); },
       ".........AAAA.BBBB......................"},
      {"number right", [](KText& f) { f.DrawNumberRight(-5, 30, kTextY, 0); },
       "......................----5555.........."},
      {"number centred", [](KText& f) { f.DrawNumberCentred(-5, 0, 20, kTextY, 0); },
       "......----5555.........................."},
  };
  for (const Case& c : cases) {
    KGraphic::SetView(0, 0, 0, 1, true);
    c.draw(*font);
    EXPECT_EQ(Row(), c.row) << c.what;
    // Six rows from y, none of them the picture's white top row.
    EXPECT_EQ(Row(kTextY), c.row) << c.what;
    EXPECT_EQ(Row(kTextY + 5), c.row) << c.what;
    EXPECT_EQ(Row(kTextY + 6), std::string(40, '.')) << c.what;
    EXPECT_EQ(Row(kTextY - 1), std::string(40, '.')) << c.what;
  }
}

TEST_F(TextTest, TextsWithNothingToDrawDrawNothing) {
  glColor4f(0.25f, 0.5f, 0.75f, 1);
  font->DrawString("", 2, kTextY, 0);
  font->DrawString(nullptr, 2, kTextY, 0);
  font->DrawStringRight(nullptr, 20, kTextY, 0);
  font->DrawStringCentred("?!", 0, 40, kTextY, 0);
  font->DrawStringCentred(nullptr, 0, 40, kTextY, 0);
  EXPECT_EQ(Row(), std::string(40, '.'));
  // No text, no colour change.
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 0.25f);
  glColor4f(1, 1, 1, 1);
}

TEST_F(TextTest, WidthsSumTheRecordsAdvancesAndSpacing) {
  struct Case {
    const char* text;
    int spacing, width;
  };
  for (const Case c : {Case{"AB", 0, 9}, Case{"AB", 2, 13}, Case{"ABW", 0, 11}, Case{"ABW", 2, 17},
                       Case{"A?B!", 0, 9}, Case{"\xE0", 0, 6}, Case{"??", 0, 0}, Case{"??", 3, 0},
                       Case{"", 0, -1}})
    EXPECT_EQ(font->GetStringWidth(c.text, c.spacing), c.width)
        << c.text << " spacing " << c.spacing;
  EXPECT_EQ(font->GetStringWidth(nullptr, 0), -1);
}

TEST_F(TextTest, GlyphIndexIsTheFirstRecordOfTheByte) {
  EXPECT_EQ(font->GetGlyphIndex('A'), 0);
  EXPECT_EQ(font->GetGlyphIndex('W'), 3);
  EXPECT_EQ(font->GetGlyphIndex('\xE0'), 2);
  EXPECT_EQ(font->GetGlyphIndex('?'), -1);
  EXPECT_EQ(font->GetGlyphIndex('\0'), -1);
}

TEST_F(TextTest, TheTextAlphaFadesTheGlyphsAndFullAlphaTakesTheCurrentColour) {
  font->SetAlpha(0.5f);
  font->DrawString("A", 2, kTextY, 0);
  EXPECT_TRUE(Near(Pixel(3, kTextY + 2), {128, 0, 0}, 1)) << Pixel(3, kTextY + 2);

  font->SetAlpha(1.0f);
  glColor4f(0.5f, 1, 1, 1);
  font->DrawString("A", 12, kTextY, 0);
  EXPECT_TRUE(Near(Pixel(13, kTextY + 2), {128, 0, 0}, 1)) << Pixel(13, kTextY + 2);

  // Every draw of a text leaves the colour opaque white.
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  for (GLfloat channel : colour) EXPECT_FLOAT_EQ(channel, 1.0f);
}

TEST_F(GraphicsTest, AFontWhosePictureFailedToLoadMeasuresButDrawsNothing) {
  KText font(KMiscTools::MakeFilePath("gfx\\missing.png"), kGlyphs);
  EXPECT_EQ(font.GetStringWidth("AB", 0), 9);
  font.DrawString("AB", 0, 0, 0);
  font.DrawStringCentred("AB", 0, 800, 0, 0);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(Pixel(x, 2), (Rgb{0, 0, 0}));
}

}  // namespace
