// The launcher window of the real program: what Escape, its boxes, its start button and its
// close box store in "prefs", and which window follows.
#include <gtest/gtest.h>

#include "e2e/GameFixture.h"

using game_content::PrefsRecord;

namespace {

struct EscapeCase {
  const char* name;
  bool prefsExists;
  PrefsRecord before;  // when prefsExists
  PrefsRecord after;
};

// Whatever volumes the file held, the launcher stores 90 and 60; the rest comes back as read.
const EscapeCase kEscapeCases[] = {
    {"NoPrefs", false, {}, {.effectsVolume = 90, .musicVolume = 60}},
    {"OddValuesAndReservedBytes", true,
     {.effectsVolume = 10, .musicVolume = 20, .windowMode = 2, .language = 3, .submitOnline = 1,
      .showCorrectAnswer = 1, .reserved = 0xA5},
     {.effectsVolume = 90, .musicVolume = 60, .windowMode = 2, .language = 3, .submitOnline = 1,
      .showCorrectAnswer = 1, .reserved = 0xA5}},
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class LauncherEscape : public GameFixture, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(LauncherEscape, WritesPrefsAndEndsWithoutTheGameWindow) {
  const EscapeCase& c = GetParam();
  if (c.prefsExists) game.WriteFile("prefs", c.before.Bytes());
  ASSERT_NO_FATAL_FAILURE(StartLauncher());
  display.MoveTo(200, 150);
  display.Key("F12");  // does nothing in the launcher
  display.Key("Escape");
  EXPECT_EQ(game.WaitForExit(), 0);
  EXPECT_EQ(game.ReadFile("prefs"), c.after.Bytes());
  EXPECT_FALSE(game.HasFile("screenshot.jpg"));
  EXPECT_FALSE(display.EverCreated(800, 600)) << "the game window opened";
}

INSTANTIATE_TEST_SUITE_P(E2e, LauncherEscape, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
  const char* name;
  bool prefsExists;
  PrefsRecord before;  // when prefsExists
  std::vector<Point> clicks;
  bool closeBox;  // ended with the window's close box instead of the start button
  int windowMode;
  int language;
};

const ChoiceCase kChoiceCases[] = {
    {"Defaults", false, {}, {}, false, 0, 0},
    {"ItalianWindowed", false, {}, {launcher::kItalianBox, launcher::kFullScreenBox}, false, 1, 1},
    {"SpanishFullScreenTwice", false, {},
     {launcher::kFullScreenBox, launcher::kSpanishBox, launcher::kFullScreenBox}, false, 0, 2},
    {"EnglishAgain", false, {}, {launcher::kEnglishBox}, false, 0, 0},
    {"ItalianThenEnglish", false, {}, {launcher::kItalianBox, launcher::kEnglishBox}, false, 0, 0},
    // A window mode of 2 shows the box unticked: the first click stores 1, the second 0.
    {"WindowModeTwoOnce", true, {.windowMode = 2}, {launcher::kFullScreenBox}, false, 1, 0},
    {"WindowModeTwoTwice", true, {.windowMode = 2},
     {launcher::kFullScreenBox, launcher::kFullScreenBox}, false, 0, 0},
    {"CloseBoxKeepsChoices", false, {}, {launcher::kItalianBox, launcher::kFullScreenBox}, true, 1, 1},
    {"CloseBoxUntouched", false, {}, {}, true, 0, 0},
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class LauncherChoice : public GameFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LauncherChoice, IsStoredAndTheGameWindowOpens) {
  const ChoiceCase& c = GetParam();
  if (c.prefsExists) game.WriteFile("prefs", c.before.Bytes());
  ASSERT_NO_FATAL_FAILURE(StartLauncher());
  for (const Point& box : c.clicks) display.Click(box.x, box.y);
  if (c.closeBox) {
    display.MoveTo(200, 100);
    display.RequestClose();
  } else {
    display.Click(launcher::kStart.x, launcher::kStart.y);
  }
  ASSERT_TRUE(display.WaitForWindow(800, 600, [this] { return Alive(); })) << "no game window";

  PrefsRecord expected = c.before;
  expected.effectsVolume = 90;
  expected.musicVolume = 60;
  expected.windowMode = c.windowMode;
  expected.language = c.language;
  EXPECT_EQ(game.ReadFile("prefs"), expected.Bytes());

  display.Key("Escape");
  EXPECT_EQ(game.WaitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(E2e, LauncherChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
