// The flip's pacing on a clock the test drives: each reading of the clock moves it on by one
// millisecond, so where a flip stops reading shows how long it waited.
#include <gtest/gtest.h>

#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "platform/Clock.h"

namespace {

int64_t now = 0;
int64_t Tick() { return now++; }

// Flips once with the clock at `start` and returns the time stamp the flip took last.
uint32_t FlipAt(int64_t start) {
  now = start;
  KWindow::Flip(false, false);
  return uint32_t(now - 1);
}

}  // namespace

TEST(FlipPacingTest, FlipsWaitUntilFourteenMillisecondsAfterThePreviousStamp) {
  platform::SetCounterForTesting(Tick, 1000, true);
  KMiscTools::InitTimer();
  struct Case {
    const char* name;
    int64_t after;  // the start of the flip, after the previous stamp
    int64_t stamp;  // the new stamp, after the previous one
  };
  const Case cases[] = {
      {"5 ms later: waits to 14 ms", 5, 15},
      {"exactly 14 ms later: reads once more and goes on", 14, 16},
      {"20 ms later: no wait", 20, 21},
      {"clock below the stamp (wrapped): no wait", -100, -99},
  };
  uint32_t stamp = FlipAt(1000000);  // no flip so recent that this one waits
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t next = FlipAt(int64_t(stamp) + c.after);
    EXPECT_EQ(int64_t(next) - int64_t(stamp), c.stamp);
    stamp = next;
  }
  platform::SetCounterForTesting(nullptr, 1, true);
  KMiscTools::InitTimer();
}
