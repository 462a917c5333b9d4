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
  // Counts the times the window's contents were lost (exposed, shown or restored).
  uint32_t exposures = 0;
  // The X11 connection and window under the SDL window; null and 0 on another video driver.
  Display* x11Display = nullptr;
  ::Window x11Window = 0;
  // The off-screen picture that a full-screen window's OpenGL draws into (ScaledPicture.cpp);
  // framebuffer 0 while the window is drawn into directly.
  struct {
    uint32_t framebuffer = 0, renderbuffer = 0;
    int width = 0, height = 0;
  } picture;
};

// A device context is the window itself: SDL draws OpenGL straight into it.
struct DeviceContext : NativeWindow {};

// Where a picture of `width` by `height` stands in a window of `windowWidth` by
// `windowHeight`, in window pixels from the top-left: as large as fits with the same aspect,
// centred.
struct PictureRect {
  int x, y, width, height;
};
PictureRect FitPicture(int width, int height, int windowWidth, int windowHeight);

// Draws the window's off-screen picture scaled into its back buffer, ready to be swapped, and
// leaves OpenGL drawing into the picture again with the engine's state as it was.
void PresentScaledPicture(NativeWindow* window);

// Brings up SDL's video and event subsystems once; false when there is no display.
bool EnsureVideo();

// An X error handler for requests whose failure the caller finds out otherwise: without it
// Xlib ends the process.
int IgnoreXError(Display*, XErrorEvent*);

// The one window of the process (the engine never opens two at once), or null.
NativeWindow* CurrentWindow();

// Moves every pending SDL event into the window-message queue and the input latches.
void DrainEvents();
// The same for the input's questions, which ask many times a frame: SDL's pump runs only when
// an event has come from the X server or SDL holds one.
void DrainArrivedEvents();

// The input state and the latches that keep presses shorter than a frame (Keyboard.cpp,
// Pointer.cpp). On X11, each read of the keys or the pointer drains the events right after it:
// the raw events from before the read are all among them, so a press that the read shows is
// latched by then and one answer takes both. On another video driver SDL's own events and
// state serve.
void LatchKeyEvent(const SDL_Event& event);
void LatchButtonEvent(const SDL_Event& event);
// The frames of the latches: a press counts in the frame it came in and the next one only.
// The end of a frame also ends the reads of the keys and the pointer that no event follows.
uint32_t InputFrame();
void EndPointerFrame(uint32_t endingFrame);
void EndFocusFrame();
// What is known of the keys and the pointer no longer holds: a window came or went.
void ForgetKeys();
void ForgetPointer();

}  // namespace platform
