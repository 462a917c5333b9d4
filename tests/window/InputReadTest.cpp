// How often the engine and the game's frame ask the X server for the input state: a frame's
// questions share one read of the keyboard, one of the pointer and one of the focus, a read
// that the window's events follow serves later frames until an event reports a change, and a
// loop that waits for a release still reads anew on each pass. The four Xlib calls are counted
// here on their way to the library: this program's definitions stand in for them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "engine/KInput.h"
#include "game/Program.h"
#include "game/Screens.h"
#include "platform/Keyboard.h"
#include "support/FakeInput.h"
#include "support/GlWindowFixture.h"
#include "window/XProbe.h"  // after the test headers: Xlib's macros clash with theirs

namespace {

std::atomic<int> keymapReads, pointerReads, focusReads, translations;
// Run once right after the next read of the pointer, as though the player acted just then.
std::function<void()> afterPointerRead;

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Ends the test program when a wait outlasts its bound, rather than letting it spin on.
class Watchdog {
 public:
  explicit Watchdog(const char* what)
      : thread_([this, what] {
          const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          while (!done_)
            if (std::chrono::steady_clock::now() > end) {
              std::fprintf(stderr, "%s did not end within 5 s\n", what);
              std::abort();
            } else {
              std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace

extern "C" {
int XQueryKeymap(Display* display, char keys[32]) {
  ++keymapReads;
  static auto next = Next<int (*)(Display*, char*)>("XQueryKeymap");
  return next(display, keys);
}
Bool XQueryPointer(Display* display, Window target, Window* root, Window* child, int* rootX,
                   int* rootY, int* windowX, int* windowY, unsigned* mask) {
  ++pointerReads;
  static auto next =
      Next<Bool (*)(Display*, Window, Window*, Window*, int*, int*, int*, int*, unsigned*)>(
          "XQueryPointer");
  const Bool onScreen = next(display, target, root, child, rootX, rootY, windowX, windowY, mask);
  if (auto act = std::exchange(afterPointerRead, nullptr)) act();
  return onScreen;
}
int XGetInputFocus(Display* display, Window* focus, int* revert) {
  ++focusReads;
  static auto next = Next<int (*)(Display*, Window*, int*)>("XGetInputFocus");
  return next(display, focus, revert);
}
Bool XTranslateCoordinates(Display* display, Window from, Window to, int x, int y, int* toX,
                           int* toY, Window* child) {
  ++translations;
  static auto next = Next<Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*)>(
      "XTranslateCoordinates");
  return next(display, from, to, x, y, toX, toY, child);
}
}

// What the game loop and the title screen ask of the input in a frame.
void AskTheGameLoopsQuestions() {
  KInput::IsKeyDown(K_ESCAPE);
  KInput::IsKeyDown(K_F12);
  KInput::IsKeyDown(K_F9);
  KWindow::IsForeground();
  KInput::IsLeftButtonDown();
  KInput::GetMouseX();
  KInput::GetMouseY();
}

class InputReadTest : public GlWindowFixture {
 protected:
  void SetUp() override {
    GlWindowFixture::SetUp();
    OpenWindow(400, 300, "Tavolin reads");
    XProbe probe;
    probe.Origin(probe.Find("Tavolin reads"), &left_, &top_);
    ASSERT_TRUE(FakeInput().MoveTo(left_ + 50, top_ + 50));
    KWindow::Flip(false, true);
  }

  void ResetCounts() { keymapReads = pointerReads = focusReads = translations = 0; }

  int left_ = 0, top_ = 0;
};

// The questions of a game frame, and the name entry's letters: one read of each kind serves
// them, the flip's paint request and its check for the focus included, and the pointer needs
// no translation of its own.
TEST_F(InputReadTest, AFrameReadsEachKindOnce) {
  struct Case {
    const char* name;
    void (*questions)();
    bool waitForFocus;  // the launcher's flip, which waits while the window is behind
  };
  const Case cases[] = {
      {"title frame", AskTheGameLoopsQuestions, false},
      {"the game's own frame", [] { DrawGameFrame(); }, false},
      {"launcher frame",
       [] {
         KInput::GetMouseX();
         KInput::GetMouseY();
         KWindow::IsForeground();
         KInput::IsLeftButtonDown();
       },
       true},
      {"name entry frame",
       [] {
         for (int key = K_A; key <= K_Z; ++key) KInput::IsKeyDown(key);
         for (int key : {K_SPACE, K_RETURN, K_BACKSPACE, K_PERIOD}) KInput::IsKeyDown(key);
       },
       false},
  };
  gameState = -1;  // a screen that draws nothing: the frame's input alone
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int frame = 0; frame < 3; ++frame) {
      ResetCounts();
      c.questions();
      KWindow::Flip(c.waitForFocus, true);
      EXPECT_LE(keymapReads, 1);
      EXPECT_LE(pointerReads, 1);
      EXPECT_LE(focusReads, 1);
      EXPECT_EQ(translations, 0);
    }
  }
  // A frame that asks nothing reads only the focus, for its paint request.
  ResetCounts();
  KWindow::Flip(false, true);
  EXPECT_EQ(keymapReads + pointerReads + translations, 0);
  EXPECT_LE(focusReads, 1);
}

// While the window holds the pointer and the focus, its events report every change of them: a
// frame that follows a read asks the server nothing. With the pointer outside the window the
// pointer is read each frame, and behind another window the keys are.
TEST_F(InputReadTest, ReadsLastWhileTheWindowsEventsFollowTheInput) {
  struct Case {
    const char* name;
    bool behind;
    int x, y;                       // the pointer, from the window's top-left corner
    int keymapReads, pointerReads;  // a frame
  };
  const Case cases[] = {
      {"in front, the pointer in the window", false, 60, 70, 0, 0},
      {"the pointer outside the window", false, -20, 70, 0, 1},
      {"behind another window, the pointer in the window", true, 60, 70, 1, 0},
  };
  XProbe probe;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.behind) probe.TakeFocus();
    ASSERT_TRUE(FakeInput().MoveTo(left_ + c.x, top_ + c.y));
    // Behind, the flip's paint request would wait for the focus: the frame ends by itself.
    const auto frame = [&c] {
      AskTheGameLoopsQuestions();
      c.behind ? platform::EndInputFrame() : KWindow::Flip(false, true);
    };
    frame(), frame();  // the moves' events taken in and read
    ResetCounts();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(keymapReads, 3 * c.keymapReads);
    EXPECT_EQ(pointerReads, 3 * c.pointerReads);
    EXPECT_EQ(focusReads, 0);
    EXPECT_EQ(KInput::GetMouseX(), c.x);
  }
}

// A kept read gives way to each change the events report: the next frame sees a move, a key
// let go and the button let go, also when the change comes right after the read that the kept
// one would be.
TEST_F(InputReadTest, TheFrameAfterAChangeSeesIt) {
  const FakeInput input;
  const auto frame = [] {
    AskTheGameLoopsQuestions();
    KWindow::Flip(false, true);
  };
  frame(), frame();
  ASSERT_TRUE(input.MoveTo(left_ + 90, top_ + 80));
  frame();
  EXPECT_EQ(KInput::GetMouseX(), 90);
  EXPECT_EQ(KInput::GetMouseY(), 80);

  ASSERT_TRUE(input.KeyDown("space"));
  frame();
  EXPECT_TRUE(KInput::IsKeyDown(K_SPACE));
  frame();
  ASSERT_TRUE(input.KeyUp("space"));
  frame();
  EXPECT_FALSE(KInput::IsKeyDown(K_SPACE));

  ASSERT_TRUE(input.ButtonDown());
  frame();
  EXPECT_TRUE(KInput::IsLeftButtonDown());
  frame();
  ASSERT_TRUE(input.ButtonUp());
  frame();
  EXPECT_FALSE(KInput::IsLeftButtonDown());

  // A move right after a frame's read: its event comes with those from before the read.
  ASSERT_TRUE(input.MoveTo(left_ + 120, top_ + 60));  // the next frame reads
  afterPointerRead = [this] { EXPECT_TRUE(FakeInput().MoveTo(left_ + 150, top_ + 40)); };
  frame();
  frame();
  EXPECT_EQ(KInput::GetMouseX(), 150);
  EXPECT_EQ(KInput::GetMouseY(), 40);
}

// The game frame takes the pointer from HandleInput's reading, which reads it also in the
// frame that finds the window behind another: that frame stays shown while the game waits.
TEST_F(InputReadTest, TheGameFrameFollowsThePointerInFrontAndBehind) {
  gameState = -1;
  XProbe probe;
  for (const bool behind : {false, true}) {
    SCOPED_TRACE(behind ? "behind" : "in front");
    if (behind) probe.TakeFocus();
    const int x = behind ? 210 : 120;
    ASSERT_TRUE(FakeInput().MoveTo(left_ + x, top_ + x / 2));
    DrawGameFrame();
    EXPECT_EQ(mouseX, x);
    EXPECT_EQ(mouseY, x / 2);
    if (!behind) KWindow::Flip(false, true);  // behind, its paint request waits for the focus
  }
}

// The waits for a release ask the same question on every pass without a frame between: each
// pass reads anew, so the release ends the wait, also where no event tells of it because the
// keys go to another window.
TEST_F(InputReadTest, WaitsForAReleaseSeeTheRelease) {
  struct Case {
    const char* name;
    bool focusElsewhere;
    const char* key;  // none: the left button
    bool (*stillDown)();
  };
  const Case cases[] = {
      // the last leaves the focus elsewhere
      {"mouse button", false, nullptr,
       [] {
         KWindow::PumpMessage();
         return KInput::IsLeftButtonDown();
       }},
      {"key in front", false, "space",
       [] {
         KInput::WaitKeyRelease(K_SPACE);
         return false;
       }},
      {"key behind another window", true, "space",
       [] {
         KInput::WaitKeyRelease(K_SPACE);
         return false;
       }},
  };
  XProbe probe;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.focusElsewhere) probe.TakeFocus();
    const FakeInput input;
    ASSERT_TRUE(c.key ? input.KeyDown(c.key) : input.ButtonDown());
    // Let go while this thread waits, on a connection of its own.
    const std::jthread release([&c] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const FakeInput later;
      c.key ? later.KeyUp(c.key) : later.ButtonUp();
    });
    {
      Watchdog watchdog(c.name);
      while (c.stillDown()) {
      }
    }
    KWindow::Flip(false, true);
  }
}
