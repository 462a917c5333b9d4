#include <gtest/gtest.h>

#include <string>

#include "engine/KMiscTools.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

class MakeFilePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetExecutablePathForTesting("/games/My Quiz/tavolin");
    KMiscTools::InitAppFolder();
  }
  void TearDown() override {
    platform::SetExecutablePathForTesting("");
    KMiscTools::InitAppFolder();
  }
};

struct PathCase {
  const char* name;
  const char* expected;
};

TEST_F(MakeFilePathTest, JoinsNamesToTheProgramFolder) {
  const PathCase cases[] = {
      {"gfx\\back.jpg", "\\games\\My Quiz\\gfx\\back.jpg"},
      {"gfx/back.jpg", "\\games\\My Quiz\\gfx\\back.jpg"},
      {"\\gfx\\back.jpg", "\\games\\My Quiz\\gfx\\back.jpg"},
      {"/prefs", "\\games\\My Quiz\\prefs"},
      {":prefs", "\\games\\My Quiz\\prefs"},
      {"\\\\prefs", "\\games\\My Quiz\\\\prefs"},
      {"c:/data/x", "c:\\data\\x"},
      {"\\c:\\data", "c:\\data"},
      {"", "\\games\\My Quiz\\"},
      {"a", "\\games\\My Quiz\\a"},
  };
  for (const PathCase& c : cases) EXPECT_STREQ(KMiscTools::MakeFilePath(c.name), c.expected) << c.name;
}

TEST_F(MakeFilePathTest, CutsLongPathsAndSharesOneBuffer) {
  const std::string longName(400, 'x');
  char* first = KMiscTools::MakeFilePath(longName.c_str());
  EXPECT_EQ(std::string(first).size(), 259u);
  char* second = KMiscTools::MakeFilePath("prefs");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "\\games\\My Quiz\\prefs");
}

int64_t fakeTicks = 0;
int64_t FakeCounter() { return fakeTicks; }

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::SetCounterForTesting(nullptr, 1, true);
    KMiscTools::InitTimer();
  }
  static void Use(int64_t frequency, bool available) {
    platform::SetCounterForTesting(FakeCounter, frequency, available);
    KMiscTools::InitTimer();
  }
};

TEST_F(ClockTest, CountsMillisecondsWithoutOverflowAfterWeeks) {
  Use(1000000000, true);
  fakeTicks = int64_t{200} * 24 * 3600 * 1000000000;  // 200 days of nanoseconds
  const uint64_t expectedMs = uint64_t{200} * 24 * 3600 * 1000;
  EXPECT_EQ(KMiscTools::GetMilliseconds(), static_cast<uint32_t>(expectedMs));
  fakeTicks += 1500000;
  EXPECT_EQ(KMiscTools::GetMilliseconds(), static_cast<uint32_t>(expectedMs + 1));
}

TEST_F(ClockTest, WrapsModulo32Bits) {
  Use(1000, true);
  fakeTicks = int64_t{0xFFFFFFFF};
  EXPECT_EQ(KMiscTools::GetMilliseconds(), 0xFFFFFFFFu);
  fakeTicks += 2;
  EXPECT_EQ(KMiscTools::GetMilliseconds(), 1u);
}

TEST_F(ClockTest, WithoutCounterFallsBackToTheCoarseTimer) {
  Use(1000, false);
  fakeTicks = 123456;
  EXPECT_EQ(KMiscTools::GetMilliseconds(), platform::TimeGetTime());
  EXPECT_EQ(KMiscTools::GetMilliseconds(), 123456u);
}

TEST_F(ClockTest, WaitReturnsWhenTheClockStepsBack) {
  Use(1000, true);
  static int calls;
  calls = 0;
  platform::SetCounterForTesting(
      [] { return int64_t{++calls == 1 ? 5000 : 1000}; }, 1000, true);
  KMiscTools::Wait(100000, 0);  // would spin for ever if the step back were missed
  EXPECT_EQ(calls, 2);
}

}  // namespace
