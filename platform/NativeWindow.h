// The platform layer's own view of a window: the SDL window behind a window handle and the
// X11 connection under it. Included only by platform sources.
#pragma once
#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdint>

#include "platform/Window.h"

namespace platform {

struct NativeWindow {
  SDL_Window* sdl = nullptr;
  WindowProcedure procedure = nullptr;
  uint32_t style = 0;
  // Which of the two OpenGL pixel formats the window was made with; 0 when neither exists.
  int pixelFormat = 0;
  // A paint request is pending until the begin-paint stand-in validates the window.
  bool invalid = true;
  // The X11 connection and window under the SDL window; null and 0 on another video driver.
  Display* x11Display = nullptr;
  ::Window x11Window = 0;
};

// Brings up SDL's video and event subsystems once; false when there is no display.
bool EnsureVideo();

// The one window of the process (the engine never opens two at once), or null.
NativeWindow* CurrentWindow();

// Moves every pending SDL event into the window-message queue and the input latches.
void DrainEvents();

// The latches that keep presses shorter than a frame (Keyboard.cpp, Pointer.cpp): fed by
// DrainEvents with raw X11 events, or with SDL's own events on another video driver.
void LatchKeyEvent(const SDL_Event& event);
void LatchButtonEvent(const SDL_Event& event);

}  // namespace platform
