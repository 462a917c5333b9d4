// The real program with one of its pictures, sounds or fonts gone, or all of them: it still
// runs through every screen into a question and ends cleanly on Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "e2e/GameFixture.h"

namespace {

// Every picture, sound and font the game reads, named as the game names them; the files on
// disk may be lower-cased.
const char* const kGameFiles[] = {
    "gfx/launcher.png",  "gfx/back.jpg",     "gfx/Vexa.tga",      "gfx/titolo.tga",
    "gfx/bottoni.tga",   "gfx/skill.jpg",    "gfx/newlevel.jpg",  "gfx/ingame.jpg",
    "gfx/jolly.jpg",     "gfx/puzzle.jpg",   "gfx/sport.jpg",     "gfx/various.jpg",
    "gfx/welldone.jpg",  "gfx/wow.jpg",      "gfx/incorrect.jpg", "gfx/youlose.jpg",
    "gfx/endgame.jpg",   "gfx/pointer.tga",  "gfx/Pointer2.tga",  "gfx/Pointer_s.tga",
    "gfx/letters01.tga", "gfx/letters02.png", "snd/click.ogg",    "snd/over.ogg",
    "snd/clap.ogg",      "snd/newlife.ogg",  "snd/time.ogg",      "snd/Pop.wav",
    "snd/Set.wav",       "snd/Move.wav",     "snd/Levelup.ogg",   "snd/Main.ogg",
    "snd/theme.ogg",
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

class MissingFile : public GameFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // Removes the file whatever the case of its name on disk.
  void Remove(const std::string& name) {
    const std::filesystem::path wanted(name);
    const std::filesystem::path folder = game.Folder() / wanted.parent_path();
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (Lower(entry.path().filename().string()) == Lower(wanted.filename().string()))
        std::filesystem::remove(entry.path());
  }

  // Clicks, then gives the game a few frames to show what follows.
  void Step(Point p) {
    display.Click(p.x, p.y);
    GameDisplay::Sleep(250);
    ASSERT_TRUE(Alive()) << "ended after the click at " << p.x << ", " << p.y;
  }

  void Hover(std::initializer_list<Point> points) {
    for (const Point& p : points) {
      display.MoveTo(p.x, p.y);
      GameDisplay::Sleep(60);
    }
    ASSERT_TRUE(Alive());
  }
};

TEST_P(MissingFile, GameRunsToAQuestionAndEndsOnEscape) {
  if (GetParam() == "everything") {
    for (const char* name : kGameFiles) Remove(name);
  } else if (GetParam() != "nothing") {
    Remove(GetParam());
  }
  game.WriteFile("data/english", game_content::QuestionFile(1452, 1345));

  ASSERT_NO_FATAL_FAILURE(StartLauncher());
  ASSERT_NO_FATAL_FAILURE(Hover({launcher::kFullScreenBox, launcher::kEnglishBox,
                                 launcher::kItalianBox, launcher::kSpanishBox, launcher::kStart}));
  ASSERT_NO_FATAL_FAILURE(Step(launcher::kFullScreenBox));  // windowed
  display.Click(launcher::kStart.x, launcher::kStart.y);
  ASSERT_TRUE(display.WaitForWindow(800, 600, [this] { return Alive(); })) << "no game window";

  ASSERT_NO_FATAL_FAILURE(Hover({title::kNewGame, title::kTopTen, title::kOptions, title::kQuit, {5, 5}}));
  ASSERT_NO_FATAL_FAILURE(Step(title::kOptions));
  ASSERT_NO_FATAL_FAILURE(Hover({{400, 230}, {400, 280}, {400, 320}, {400, options::kMusicBarY},
                                 {400, options::kEffectsBarY}}));
  ASSERT_NO_FATAL_FAILURE(Step({400, options::kMusicBarY}));
  ASSERT_NO_FATAL_FAILURE(Step(options::kShowAnswerBox));
  ASSERT_NO_FATAL_FAILURE(Step(options::kOk));
  ASSERT_NO_FATAL_FAILURE(Step(title::kNewGame));
  ASSERT_NO_FATAL_FAILURE(Hover({{280, 242}, {510, 242}, {280, 330}, {510, 330}, {280, 420}, {510, 420}}));
  ASSERT_NO_FATAL_FAILURE(Step(kOnePlayer));
  ASSERT_NO_FATAL_FAILURE(Hover({{392, 282}, {392, 328}, kBackButton}));
  ASSERT_NO_FATAL_FAILURE(Step(kFirstSkill));
  ASSERT_NO_FATAL_FAILURE(Step({400, 300}));  // the new-level screen: into the round
  GameDisplay::Sleep(500);
  ASSERT_NO_FATAL_FAILURE(Step({399, 519}));  // the jolly
  ASSERT_NO_FATAL_FAILURE(Step({183, 480}));  // the first answer
  GameDisplay::Sleep(3300);                   // the result picture
  ASSERT_NO_FATAL_FAILURE(Step({400, 300}));  // the next question
  GameDisplay::Sleep(300);
  ASSERT_NO_FATAL_FAILURE(Step({603, 553}));  // the fourth answer: wrong, the right one shown
  GameDisplay::Sleep(500);

  display.Key("Escape");
  EXPECT_EQ(game.WaitForExit(), 0);
}

std::vector<std::string> Cases() {
  std::vector<std::string> cases = {"nothing", "everything"};
  cases.insert(cases.end(), std::begin(kGameFiles), std::end(kGameFiles));
  return cases;
}

INSTANTIATE_TEST_SUITE_P(E2e, MissingFile, ::testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param;
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
