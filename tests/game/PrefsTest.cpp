#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "game/Prefs.h"
#include "support/ProgramFolder.h"

namespace {

class PrefsTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    std::memset(&prefs, 0, sizeof prefs);
  }

  // 62 bytes where every byte differs, so a field read from the wrong place shows.
  static std::vector<unsigned char> Numbered() {
    std::vector<unsigned char> bytes(kPrefsFileSize);
    for (int i = 0; i < kPrefsFileSize; ++i) bytes[i] = static_cast<unsigned char>(0x80 + i);
    return bytes;
  }
};

TEST_F(PrefsTest, FieldsSitAtTheirOffsetsLittleEndian) {
  WriteFile("prefs", Numbered());
  LoadPrefs();
  EXPECT_EQ(prefs.effectsVolume, static_cast<int16_t>(0x8180));
  EXPECT_EQ(prefs.musicVolume, static_cast<int16_t>(0x8382));
  EXPECT_EQ(prefs.reserved4, 0x84);
  EXPECT_EQ(prefs.windowMode, 0x85);
  EXPECT_EQ(prefs.questionLanguage, static_cast<int16_t>(0x8988));
  EXPECT_EQ(prefs.submitOnline, 0x8A);
  EXPECT_EQ(prefs.showCorrectAnswer, 0x8B);
  EXPECT_EQ(prefs.reserved12[49], 0x80 + 61);
}

TEST_F(PrefsTest, EveryByteComesBackUnchanged) {
  WriteFile("prefs", Numbered());
  LoadPrefs();
  ASSERT_TRUE(SavePrefs());
  EXPECT_EQ(ReadFile("prefs"), Numbered());
}

TEST_F(PrefsTest, SavedRecordHoldsTheValuesSetInTheGame) {
  LoadPrefs();  // no file: the record stays all zero
  prefs.effectsVolume = 90;
  prefs.musicVolume = 60;
  prefs.windowMode = 1;
  prefs.questionLanguage = 2;
  ASSERT_TRUE(SavePrefs());
  std::vector<unsigned char> expected(kPrefsFileSize, 0);
  expected[0] = 90;
  expected[2] = 60;
  expected[5] = 1;
  expected[8] = 2;
  EXPECT_EQ(ReadFile("prefs"), expected);
}

TEST_F(PrefsTest, ShortAndLongFiles) {
  struct Case {
    size_t length;
    int16_t language;       // what the record holds after the read
    uint8_t lastReserved;
  };
  const Case cases[] = {
      {0, 0, 0},
      {9, static_cast<int16_t>(0x0088), 0},  // the language's high byte is cut off
      {kPrefsFileSize, static_cast<int16_t>(0x8988), 0x80 + 61},
      {kPrefsFileSize + 40, static_cast<int16_t>(0x8988), 0x80 + 61},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = Numbered();
    bytes.resize(c.length, 0xEE);
    WriteFile("prefs", bytes);
    std::memset(&prefs, 0, sizeof prefs);
    LoadPrefs();
    EXPECT_EQ(prefs.questionLanguage, c.language) << c.length;
    EXPECT_EQ(prefs.reserved12[49], c.lastReserved) << c.length;
  }
}

TEST_F(PrefsTest, FileWithOtherCaseIsReadAndReplaced) {
  WriteFile("PREFS", Numbered());
  LoadPrefs();
  EXPECT_EQ(prefs.windowMode, 0x85);
  prefs.windowMode = 1;
  ASSERT_TRUE(SavePrefs());
  EXPECT_EQ(ReadFile("PREFS")[5], 1);
  EXPECT_FALSE(std::filesystem::exists(Path("prefs")));
}

TEST_F(PrefsTest, ReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteFile("prefs", Numbered());
  std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  prefs.windowMode = 1;
  EXPECT_FALSE(SavePrefs());
  EXPECT_EQ(ReadFile("prefs"), Numbered());
  EXPECT_EQ(prefs.windowMode, 1);  // the run goes on with the record in memory
}

TEST_F(PrefsTest, WriteCutShortKeepsTheOldFile) {
  WriteFile("prefs", Numbered());
  // A file size limit stops the write after 10 bytes, as a full disk would.
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  limit.rlim_cur = 10;
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool stored = SavePrefs();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(stored);
  EXPECT_EQ(ReadFile("prefs"), Numbered());
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1) << "the unfinished file is removed";
}

}  // namespace
