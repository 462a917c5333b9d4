// The game window for real: a window with an OpenGL context on a private Xvfb, pixels read back.
#include <gtest/gtest.h>

#include "support/GlWindowFixture.h"

class WindowTest : public GlWindowFixture {};

TEST_F(WindowTest, OpensLauncherThenGameWindowWithContext) {
  struct Size { int16_t width, height; };
  for (const Size size : {Size{400, 300}, Size{800, 600}}) {
    SCOPED_TRACE(size.width);
    OpenWindow(size.width, size.height);
    ASSERT_NE(glGetString(GL_VERSION), nullptr);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], size.width);
    EXPECT_EQ(viewport[3], size.height);
    KGraphic::SetClearColor(0, 0, 1, 1);
    KGraphic::SetView(0, 0, 0, 1, true);
    EXPECT_EQ(Pixel(0, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(Pixel(size.width - 1, size.height - 1), (Rgb{0, 0, 255}));
    KWindow::Flip(false, true);
    CloseWindow();
  }
}
