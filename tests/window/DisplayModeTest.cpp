// Display modes that really change: a private X server that offers 800 by 600 beside its
// desktop mode of 1280 by 1024, both at 24 bits per pixel.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/DisplayMode.h"
#include "support/GlWindowFixture.h"
#include "window/XProbe.h"
// After the test framework, whose names X11's macros would replace.
#include <X11/extensions/Xrandr.h>

namespace {

// Adds a mode to the screen's output. The X server drops a mode that its maker no longer
// holds, so the connection stays open for the whole test process.
void OfferMode(unsigned width, unsigned height) {
  static Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const ::Window root = DefaultRootWindow(display);
  XRRScreenResources* resources = XRRGetScreenResources(display, root);
  ASSERT_NE(resources, nullptr);
  ASSERT_GT(resources->noutput, 0);
  char name[32];
  std::snprintf(name, sizeof name, "%ux%u", width, height);
  XRRModeInfo mode{};
  mode.width = width;
  mode.height = height;
  mode.dotClock = 40000000;  // 60 Hz over the totals below
  mode.hSyncStart = width + 40;
  mode.hSyncEnd = width + 168;
  mode.hTotal = width + 256;
  mode.vSyncStart = height + 1;
  mode.vSyncEnd = height + 5;
  mode.vTotal = height + 28;
  mode.name = name;
  mode.nameLength = unsigned(std::strlen(name));
  XRRAddOutputMode(display, resources->outputs[0], XRRCreateMode(display, root, &mode));
  XRRFreeScreenResources(resources);
  XSync(display, False);
}

platform::DisplayMode Current() {
  platform::DisplayMode mode;
  EXPECT_TRUE(platform::GetCurrentDisplayMode(&mode));
  return mode;
}

}  // namespace

class DisplayModeTest : public GlWindowFixture {
 protected:
  void SetUp() override {
    GlWindowFixture::SetUp();
    // Before the first window: the display's modes are read once, when video comes up.
    static bool offered = false;
    if (!offered) OfferMode(800, 600);
    offered = true;
  }

  // Flips as the game loop does until the display is `width` wide, giving up after 3 s.
  static bool FlipUntilWidth(uint32_t width) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (Current().width != width) {
      if (std::chrono::steady_clock::now() > end) return false;
      KWindow::Flip(false, true);
    }
    return true;
  }
};

TEST_F(DisplayModeTest, AnOfferedModeIsSetAndTheDesktopComesBack) {
  OpenWindow(400, 300);
  using platform::ModeChange;
  struct Case {
    const char* name;
    platform::DisplayMode request;
    ModeChange expected;
    uint32_t width;  // the display's width afterwards
  };
  const uint32_t sized = platform::kModeBitsPerPixel | platform::kModeWidth | platform::kModeHeight;
  const Case cases[] = {
      {"800 by 600 at 75 Hz, which is not offered", {sized | platform::kModeFrequency, 24, 800, 600, 75},
       ModeChange::kBadMode, 1280},
      {"800 by 600 at any rate", {sized, 24, 800, 600, 0}, ModeChange::kSuccessful, 800},
      {"800 by 600 at 16 bits", {sized, 16, 800, 600, 0}, ModeChange::kBadMode, 800},
      {"the desktop again", {sized, 24, 1280, 1024, 0}, ModeChange::kSuccessful, 1280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::ChangeDisplaySettings(c.request), c.expected);
    EXPECT_EQ(Current().width, c.width);
    EXPECT_EQ(Current().bitsPerPixel, 24u);
  }
}

// The game window on the full screen where its mode exists: the display takes the mode at
// once, gives the desktop back while another window has the focus, and shows the desktop at
// the end, however often the game's mode was asked for meanwhile.
TEST_F(DisplayModeTest, FullScreenTakesTheModeAndFollowsTheFocus) {
  {
    KWindow window;
    ASSERT_TRUE(window.CreateGameWindow(800, 600, 24, false, "Tavolin full"));
    EXPECT_EQ(Current().width, 800u);
    EXPECT_EQ(Current().height, 600u);
    XProbe probe;
    const ::Window ours = probe.Find("Tavolin full");
    int left = -1, top = -1;
    probe.Origin(ours, &left, &top);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    KGraphic::SetClearColor(1, 1, 1, 1);
    KGraphic::SetView(0, 0, 0, 1, true);
    EXPECT_EQ(Pixel(799, 599), (Rgb{255, 255, 255}));

    // Behind another window the game stands still, so the display is watched from outside.
    probe.TakeFocus();
    std::atomic<bool> sawDesktop{false};
    std::thread watcher([&sawDesktop, ours] {
      XProbe other;
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (other.ScreenWidth() != 1280 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      sawDesktop = other.ScreenWidth() == 1280;
      other.GiveFocus(ours);
    });
    for (int i = 0; i < 500 && !(sawDesktop && KWindow::IsForeground()); ++i)
      KWindow::Flip(false, true);
    watcher.join();
    EXPECT_TRUE(sawDesktop) << "the desktop's mode while the game is behind";
    EXPECT_TRUE(FlipUntilWidth(800)) << "the game's mode again in front";

    KWindow::ChangeDisplayMode(800, 600, 24);  // asked again while it is current
    EXPECT_EQ(Current().width, 800u);
  }
  EXPECT_EQ(Current().width, 1280u);
  EXPECT_EQ(Current().height, 1024u);
}

TEST_F(DisplayModeTest, SwitchingToAWindowBringsTheDesktopBack) {
  KWindow window;
  ASSERT_TRUE(window.CreateGameWindow(800, 600, 24, true, "Tavolin switch"));
  EXPECT_EQ(Current().width, 1280u);
  KWindow::SetFullScreen(true);
  ASSERT_TRUE(FlipUntilWidth(800));
  KWindow::SetFullScreen(false);
  EXPECT_TRUE(FlipUntilWidth(1280));
  KGraphic::SetClearColor(0, 1, 0, 1);
  KGraphic::SetView(0, 0, 0, 1, true);
  EXPECT_EQ(Pixel(799, 599), (Rgb{0, 255, 0}));
}
