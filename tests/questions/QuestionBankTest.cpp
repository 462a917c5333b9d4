// The committed question files, as the game loads them: every level and category of the
// normal questions and the puzzle block are there in every language, and every record the
// round can pick is one it can show.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/Prefs.h"
#include "game/Questions.h"
#include "support/ProgramFolder.h"

namespace {

const char* const kLevels[] = {"E-", "M-", "H-"};
const char* const kCategories[] = {"Lett", "Sci", "Sp", "Geo", "St", "Att"};
constexpr int kAtLeastPerLevelAndCategory = 20;
constexpr int kAtLeastPuzzles = 60;

const std::filesystem::path kContent = std::filesystem::path(TAVOLIN_SOURCE_DIR) / "content";

class QuestionBankTest : public ProgramFolderTest, public ::testing::WithParamInterface<int16_t> {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    language = GetParam();
    name = kQuestionFiles[language].name + 5;  // past "data\"
    std::filesystem::create_directories(Path("data"));
    std::filesystem::copy_file(kContent / "data" / name, Path("data/" + name));
    std::memset(questionTable, 0, sizeof questionTable);
    prefs.questionLanguage = language;
    LoadQuestions();
  }

  static int Count(const char* tag, const char* code) { return std::strstr(tag, code) ? 1 : 0; }

  static bool HasPhoto(const Question& q) { return std::strchr(q.photo, '0') == nullptr; }

  static bool PhotoExists(const Question& q) {
    return std::filesystem::exists(kContent / "photos" / (std::string(q.photo) + ".jpg"));
  }

  int16_t language = 0;
  std::string name;
};

TEST_P(QuestionBankTest, EveryLevelAndCategoryHasItsQuestions) {
  if (!std::filesystem::exists(kContent / "questions" / (name + ".txt")))
    GTEST_SKIP() << "no normal questions in this tree for " << name;
  int count[3][6] = {};
  for (int i = 0; i < normalCount; ++i) {
    const char* tag = questionTable[i].tag;
    for (int l = 0; l < 3; ++l)
      for (int c = 0; c < 6; ++c) count[l][c] += Count(tag, kLevels[l]) && Count(tag, kCategories[c]);
  }
  for (int l = 0; l < 3; ++l)
    for (int c = 0; c < 6; ++c)
      EXPECT_GE(count[l][c], kAtLeastPerLevelAndCategory) << kLevels[l] << kCategories[c];
}

TEST_P(QuestionBankTest, EveryNormalRecordIsEmptyOrShowable) {
  const Question zero{};
  for (int i = 0; i < normalCount; ++i) {
    const Question& q = questionTable[i];
    if (std::memcmp(&q, &zero, sizeof q) == 0) continue;
    SCOPED_TRACE(testing::Message() << name << " record " << i << ": " << q.question);
    int levels = 0, categories = 0;
    for (const char* code : kLevels) levels += Count(q.tag, code);
    for (const char* code : kCategories) categories += Count(q.tag, code);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(categories, 1);
    EXPECT_EQ(Count(q.tag, "Puzzl"), 0);
    EXPECT_TRUE(q.rightAnswer >= 1 && q.rightAnswer <= 4);
    if (HasPhoto(q)) {
      EXPECT_TRUE(PhotoExists(q)) << q.photo;
    }
  }
}

TEST_P(QuestionBankTest, PuzzleBlockHoldsPuzzlesWithTheirPictures) {
  int puzzles = 0;
  for (int i = normalCount; i < normalCount + puzzleCount; ++i) {
    const Question& q = questionTable[i];
    if (q.tag[0] == 0) continue;
    SCOPED_TRACE(testing::Message() << name << " record " << i << ": " << q.question);
    EXPECT_STREQ(q.tag, "Puzzl");
    EXPECT_TRUE(q.rightAnswer >= 1 && q.rightAnswer <= 4);
    EXPECT_TRUE(HasPhoto(q) && PhotoExists(q)) << q.photo;
    ++puzzles;
  }
  EXPECT_GE(puzzles, kAtLeastPuzzles);
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestionBankTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kQuestionFiles[info.param].name + 5); });

}  // namespace
