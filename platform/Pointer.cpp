#include "platform/Pointer.h"

#include <SDL_syswm.h>

#include "platform/InputRead.h"
#include "platform/NativeWindow.h"

namespace platform {
namespace {

bool buttonLatched = false;
uint32_t buttonLatchedIn = 0;  // the input frame in which the latched press came
int cursorCount = 0;

// The last read of the pointer: one answers the button and both coordinates, in its frame and,
// while the window holds the pointer, in later ones until an event reports a change.
struct {
  bool onScreen = false;  // false while the pointer is on another screen
  int rootX = 0, rootY = 0, windowX = 0, windowY = 0;  // windowX, windowY: in `window`
  ::Window window = 0;
  bool leftButton = false;
} pointer;
InputRead pointerRead;
InputRead::Mark buttonAnswered, xAnswered, yAnswered;
// The pointer is in the window and no other client has it grabbed: the window's events report
// every motion, click and crossing, so a read stays true until one comes.
bool pointerInWindow = false;

NativeWindow* X11Window() {
  NativeWindow* window = CurrentWindow();
  return window && window->x11Display ? window : nullptr;
}

// A window position along one side of a scaled picture, in the picture's pixels: the picture
// shows `size` pixels over `scaled` window pixels from `offset` on. A position on a bar beside
// it clamps to the picture's edge there, 0 or `size`, so that it counts as the edge of a
// window of the picture's size would.
int IntoPicture(int position, int offset, int scaled, int size) {
  const int along = position - offset;
  if (along < 0 || scaled <= 0) return 0;
  if (along >= scaled) return size;
  return int(int64_t(along) * size / scaled);
}

void MapIntoPicture(const NativeWindow& window, int* x, int* y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window.sdl, &w, &h);
  const PictureRect r = FitPicture(window.picture.width, window.picture.height, w, h);
  *x = IntoPicture(*x, r.x, r.width, window.picture.width);
  *y = IntoPicture(*y, r.y, r.height, window.picture.height);
}

void ReadPointer(const NativeWindow& w) {
  ::Window root = 0, child = 0;
  unsigned mask = 0;
  pointer.onScreen = XQueryPointer(w.x11Display, w.x11Window, &root, &child, &pointer.rootX,
                                   &pointer.rootY, &pointer.windowX, &pointer.windowY, &mask);
  pointer.window = w.x11Window;
  pointer.leftButton = mask & Button1Mask;
  pointerRead.Read(LastKnownRequestProcessed(w.x11Display));  // the query's own number
  DrainArrivedEvents();  // the clicks from before the read, which it may show
}

}  // namespace

bool GetCursorPos(int* x, int* y) {
  if (const NativeWindow* w = X11Window()) {
    // A motion of the pointer since the read makes it stale.
    if ((x && pointerRead.MustReadAfter(xAnswered, DrainArrivedEvents)) ||
        (y && pointerRead.MustReadAfter(yAnswered, DrainArrivedEvents)))
      ReadPointer(*w);
    if (x) pointerRead.Answer(&xAnswered);
    if (y) pointerRead.Answer(&yAnswered);
    if (x) *x = pointer.rootX;
    if (y) *y = pointer.rootY;
    return pointer.onScreen;
  }
  if (!EnsureVideo()) return false;
  int screenX = 0, screenY = 0;
  SDL_GetGlobalMouseState(&screenX, &screenY);
  if (x) *x = screenX;
  if (y) *y = screenY;
  return true;
}

bool ScreenToClient(WindowHandle window, int* x, int* y) {
  if (!IsWindow(window)) return false;
  if (window->x11Display) {
    // The window's place as the pointer's read has it: no round trip of its own.
    if (pointerRead.Stale() || pointer.window != window->x11Window) ReadPointer(*window);
    if (!pointer.onScreen) return false;
    *x += pointer.windowX - pointer.rootX;
    *y += pointer.windowY - pointer.rootY;
  } else {
    int left = 0, top = 0;
    SDL_GetWindowPosition(window->sdl, &left, &top);
    *x -= left;
    *y -= top;
  }
  if (window->picture.framebuffer) MapIntoPicture(*window, x, y);
  return true;
}

bool IsLeftButtonDown() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  // The clicks so far, and a pointer event makes the pointer's read stale.
  const NativeWindow* w = X11Window();
  if (!w)
    DrainEvents();
  else if (pointerRead.MustReadAfter(buttonAnswered, DrainArrivedEvents))
    ReadPointer(*w);
  pointerRead.Answer(&buttonAnswered);
  const bool live =
      w ? pointer.leftButton : SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
  const bool down = live || buttonLatched;
  buttonLatched = false;
  return down;
}

void LatchButtonEvent(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
    const XEvent& x = event.syswm.msg->msg.x11.event;
    const int type = x.type;
    const NativeWindow* w = X11Window();
    if ((type == EnterNotify || type == LeaveNotify) && w && x.xcrossing.window == w->x11Window)
      pointerInWindow = type == EnterNotify;
    // A change since the read, or the window moved under the pointer. SDL takes the motions
    // as the input extension's events, which come as generic ones.
    if (type == ButtonPress || type == ButtonRelease || type == MotionNotify ||
        type == GenericEvent || type == EnterNotify || type == LeaveNotify ||
        type == ConfigureNotify)
      pointerRead.Reported(x.xany.serial);
    if (type != ButtonPress || x.xbutton.button != Button1) return;
  } else if (event.type != SDL_MOUSEBUTTONDOWN || event.button.button != SDL_BUTTON_LEFT ||
             X11Window()) {
    return;
  }
  buttonLatched = true;
  buttonLatchedIn = InputFrame();
}

void EndPointerFrame(uint32_t endingFrame) {
  if (buttonLatched && buttonLatchedIn != endingFrame) buttonLatched = false;
  pointerRead.EndFrame(pointerInWindow);
}

void ForgetPointer() {
  pointerInWindow = false;
  pointerRead.Forget();
}

int ShowCursor(bool show) {
  cursorCount += show ? 1 : -1;
  // SDL's cursor follows the count only where it crosses zero.
  if (EnsureVideo() && cursorCount == (show ? 0 : -1))
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  return cursorCount;
}

}  // namespace platform
