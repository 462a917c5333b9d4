#include "platform/Pointer.h"

#include <SDL_syswm.h>

#include "platform/NativeWindow.h"

namespace platform {
namespace {

bool buttonLatched = false;
bool buttonInSnapshot = false;
int cursorCount = 0;

NativeWindow* X11Window() {
  NativeWindow* window = CurrentWindow();
  return window && window->x11Display ? window : nullptr;
}

}  // namespace

bool GetCursorPos(int* x, int* y) {
  if (NativeWindow* w = X11Window()) {
    ::Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned mask = 0;
    return XQueryPointer(w->x11Display, DefaultRootWindow(w->x11Display), &root, &child, x, y,
                         &windowX, &windowY, &mask);
  }
  if (!EnsureVideo()) return false;
  SDL_GetGlobalMouseState(x, y);
  return true;
}

bool ScreenToClient(WindowHandle window, int* x, int* y) {
  if (!IsWindow(window)) return false;
  if (window->x11Display) {
    ::Window child = 0;
    return XTranslateCoordinates(window->x11Display, DefaultRootWindow(window->x11Display),
                                 window->x11Window, *x, *y, x, y, &child);
  }
  int left = 0, top = 0;
  SDL_GetWindowPosition(window->sdl, &left, &top);
  *x -= left;
  *y -= top;
  return true;
}

bool IsLeftButtonDown() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  DrainEvents();  // the snapshot, and the presses that came before it
  const bool live = X11Window() ? buttonInSnapshot
                                : SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
  const bool down = live || buttonLatched;
  buttonLatched = false;
  return down;
}

void SnapshotPointer() {
  NativeWindow* w = X11Window();
  if (!w) return;
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
  unsigned mask = 0;
  XQueryPointer(w->x11Display, w->x11Window, &root, &child, &rootX, &rootY, &windowX, &windowY,
                &mask);
  buttonInSnapshot = mask & Button1Mask;
}

void LatchButtonEvent(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == ButtonPress && x.xbutton.button == Button1) buttonLatched = true;
  } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT &&
             !X11Window()) {
    buttonLatched = true;
  }
}

int ShowCursor(bool show) {
  cursorCount += show ? 1 : -1;
  // SDL's cursor follows the count only where it crosses zero.
  if (EnsureVideo() && cursorCount == (show ? 0 : -1))
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  return cursorCount;
}

}  // namespace platform
