#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "engine/KMiscTools.h"
#include "platform/Files.h"
#include "support/ProgramFolder.h"

namespace {

using FilesTest = ProgramFolderTest;

TEST_F(FilesTest, OpensGamePathsWithoutRegardToCase) {
  WriteFile("GFX/Back.JPG", {1, 2, 3});
  WriteFile("data/english", {4});
  struct Case {
    const char* name;
    const char* found;  // relative to the program folder; null when nothing matches
  };
  const Case cases[] = {
      {"gfx\\back.jpg", "GFX/Back.JPG"},
      {"Gfx/BACK.jpg", "GFX/Back.JPG"},
      {"DATA\\English", "data/english"},
      {"data\\spanish", nullptr},
      {"snd\\click.ogg", nullptr},
  };
  for (const Case& c : cases) {
    const std::string resolved = platform::ResolvePath(KMiscTools::MakeFilePath(c.name));
    FILE* f = platform::OpenFile(KMiscTools::MakeFilePath(c.name), "rb");
    if (c.found) {
      EXPECT_EQ(resolved, Path(c.found).string()) << c.name;
      EXPECT_NE(f, nullptr) << c.name;
    } else {
      EXPECT_EQ(f, nullptr) << c.name;
    }
    if (f) std::fclose(f);
  }
}

TEST_F(FilesTest, AWholePathLowerCasedStillFindsTheProgramFolder) {
  WriteFile("Photos/Abc.PNG", {1});
  std::string lowered = KMiscTools::MakeFilePath("photos\\abc.png");
  for (char& c : lowered) c = char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(platform::ResolvePath(lowered.c_str()), Path("Photos/Abc.PNG").string());
}

TEST_F(FilesTest, ExactNameWinsOverOtherCases) {
  WriteFile("prefs", {1});
  WriteFile("PREFS", {2});
  EXPECT_EQ(platform::ResolvePath(KMiscTools::MakeFilePath("PREFS")), Path("PREFS").string());
  EXPECT_EQ(platform::ResolvePath(KMiscTools::MakeFilePath("prefs")), Path("prefs").string());
}

TEST_F(FilesTest, PathsOutsideTheProgramFolderAreOnlyTurnedToSlashes) {
  EXPECT_EQ(platform::ResolvePath("\\usr\\SHARE\\x"), "/usr/SHARE/x");
}

TEST_F(FilesTest, ReplaceFileContentsSwapsWholeFiles) {
  WriteFile("prefs", {9, 9, 9, 9});
  const unsigned char fresh[] = {1, 2};
  ASSERT_TRUE(platform::ReplaceFileContents(KMiscTools::MakeFilePath("prefs"), fresh, sizeof fresh));
  EXPECT_EQ(ReadFile("prefs"), (std::vector<unsigned char>{1, 2}));
  // Nothing but the file itself is left in the folder.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, ReplaceFileContentsKeepsTheOldFileWhenItCannotWrite) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteFile("prefs", {7, 7});
  std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const unsigned char fresh[] = {1};
  EXPECT_FALSE(platform::ReplaceFileContents(KMiscTools::MakeFilePath("prefs"), fresh, 1));
  std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(ReadFile("prefs"), (std::vector<unsigned char>{7, 7}));
}

TEST_F(FilesTest, ReplaceFileContentsFailsIntoAMissingFolder) {
  const unsigned char fresh[] = {1};
  EXPECT_FALSE(platform::ReplaceFileContents(KMiscTools::MakeFilePath("nowhere\\prefs"), fresh, 1));
  EXPECT_FALSE(std::filesystem::exists(Path("nowhere")));
}

}  // namespace
