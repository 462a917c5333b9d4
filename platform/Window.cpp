#include "platform/Window.h"

#include <SDL_syswm.h>

#include <deque>
#include <map>
#include <string>

#include "platform/DisplayMode.h"
#include "platform/InputRead.h"
#include "platform/NativeWindow.h"
#include "platform/Signals.h"

namespace platform {
namespace {

NativeWindow* current = nullptr;
std::map<std::string, WindowProcedure>& Classes() {
  static auto* classes = new std::map<std::string, WindowProcedure>;
  return *classes;
}
std::deque<WindowMessage>& Queue() {
  static auto* queue = new std::deque<WindowMessage>;
  return *queue;
}
bool quitPosted = false;

// The last read of the X focus: it answers the questions about the foreground until a focus
// event reports a change.
::Window focus = 0;
InputRead focusRead;
InputRead::Mark focusAnswered;

void Post(uint32_t message, uintptr_t wParam) {
  if (current) Queue().push_back({current, message, wParam, 0});
}

void TranslateEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // the last window closed; end signals are caught apart (Signals.h)
      Post(kMessageClose, 0);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Post(kMessageClose, 0); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Post(kMessageActivateApp, 1); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Post(kMessageActivateApp, 0); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          if (current) {
            current->invalid = true;
            ++current->exposures;
          }
          break;
        default: break;
      }
      break;
    case SDL_SYSWMEVENT:
      if (event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event.syswm.msg->msg.x11.event;
        if (x.type == FocusIn || x.type == FocusOut) focusRead.Reported(x.xany.serial);
      }
      [[fallthrough]];
    default:  // key and button events, raw or SDL's own
      LatchKeyEvent(event);
      LatchButtonEvent(event);
      break;
  }
}

// A new window, or none: nothing read of the input, and nothing known of it, holds.
void ForgetInput() {
  ForgetKeys();
  ForgetPointer();
  focusRead.Forget();
}

// Without a window manager no window gets the focus by itself, so take it.
void TakeFocus(NativeWindow* window) {
  SDL_RaiseWindow(window->sdl);
  if (!window->x11Display) return;
  auto previous = XSetErrorHandler(IgnoreXError);
  XSetInputFocus(window->x11Display, window->x11Window, RevertToParent, CurrentTime);
  XSync(window->x11Display, False);
  XSetErrorHandler(previous);
  focusRead.Forget();
}

// The window with the focus, when it is ours. A look (not `asked`) answers no question of its
// own: it reads the focus only when the frame's read is stale.
WindowHandle Foreground(bool asked) {
  if (!current) return nullptr;
  if (current->x11Display) {
    // A focus event since the read makes it stale; a look's empty mark names no read.
    if (focusRead.MustReadAfter(asked ? focusAnswered : InputRead::Mark{}, DrainArrivedEvents)) {
      int revert = 0;
      XGetInputFocus(current->x11Display, &focus, &revert);
      focusRead.Read(LastKnownRequestProcessed(current->x11Display));  // the query's own number
    }
    if (asked) focusRead.Answer(&focusAnswered);
    return focus == current->x11Window ? current : nullptr;
  }
  DrainEvents();
  return SDL_GetKeyboardFocus() == current->sdl ? current : nullptr;
}

SDL_Window* OpenSdlWindow(const char* title, uint32_t style, int x, int y, int width, int height,
                          int* pixelFormat) {
  uint32_t flags = SDL_WINDOW_HIDDEN;
  if (style == kStylePopup) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP;
  // The visual is fixed when an X11 window is made, so both formats are tried here.
  for (int format = 1; format <= 2; ++format) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, format == 1 ? 1 : -1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    if (SDL_Window* made =
            SDL_CreateWindow(title, x, y, width, height, flags | SDL_WINDOW_OPENGL)) {
      *pixelFormat = format;
      return made;
    }
  }
  *pixelFormat = 0;
  return SDL_CreateWindow(title, x, y, width, height, flags);
}

}  // namespace

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return true;
}

NativeWindow* CurrentWindow() { return current; }

void DrainEvents() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) TranslateEvent(event);
}

void DrainArrivedEvents() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // One read of the connection instead of SDL's pump (two reads, a flush and its upkeep): when
  // nothing has come and SDL holds nothing, the pump would bring nothing. The frame's message
  // pump still runs it whole.
  Display* x11 = current ? current->x11Display : nullptr;
  if (x11 && XEventsQueued(x11, QueuedAfterReading) == 0 &&
      !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
    return;
  DrainEvents();
}

bool RegisterWindowClass(const char* className, WindowProcedure procedure) {
  return Classes().emplace(className, procedure).second;
}

WindowHandle CreateWindow(const char* className, const char* title, uint32_t style, int x, int y,
                          int width, int height) {
  auto found = Classes().find(className);
  if (found == Classes().end() || current || !EnsureVideo()) return nullptr;
  int pixelFormat = 0;
  SDL_Window* sdl = OpenSdlWindow(title, style, x, y, width, height, &pixelFormat);
  if (!sdl) return nullptr;
  auto* window = new NativeWindow;
  window->sdl = sdl;
  window->procedure = found->second;
  window->style = style;
  window->pixelFormat = pixelFormat;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(sdl, &info) && info.subsystem == SDL_SYSWM_X11) {
    window->x11Display = info.info.x11.display;
    window->x11Window = info.info.x11.window;
  }
  current = window;
  ForgetInput();
  if (style & 0x10000000u) {  // visible
    SDL_ShowWindow(sdl);
    TakeFocus(window);
  }
  return window;
}

void DestroyWindow(WindowHandle window) {
  if (!IsWindow(window)) return;
  window->procedure(window, kMessageDestroy, 0, 0);
  SDL_DestroyWindow(window->sdl);
  current = nullptr;
  delete window;
  DrainEvents();  // the closed window's last events go nowhere
  Queue().clear();
  ForgetInput();
}

bool IsWindow(WindowHandle window) { return window && window == current; }

void AdjustWindowRect(int*, int*, uint32_t) {}

void SetWindowText(WindowHandle window, const char* text) {
  if (IsWindow(window)) SDL_SetWindowTitle(window->sdl, text);
}

void ShowWindow(WindowHandle window, ShowCommand command) {
  if (!IsWindow(window)) return;
  if (command == ShowCommand::kMinimize) {
    SDL_MinimizeWindow(window->sdl);
    return;
  }
  SDL_ShowWindow(window->sdl);
  window->invalid = true;
}

void UpdateWindow(WindowHandle window) {
  if (IsWindow(window) && window->invalid) window->procedure(window, kMessagePaint, 0, 0);
}

void SetWindowStyle(WindowHandle window, uint32_t style) {
  if (!IsWindow(window)) return;
  window->style = style;
  const bool popup = style == kStylePopup;
  SDL_SetWindowBordered(window->sdl, popup ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowAlwaysOnTop(window->sdl, popup ? SDL_TRUE : SDL_FALSE);
}

void MoveWindow(WindowHandle window, int x, int y, int width, int height) {
  if (!IsWindow(window)) return;
  SDL_SetWindowPosition(window->sdl, x, y);
  SDL_SetWindowSize(window->sdl, width, height);
  window->invalid = true;
}

int ScreenWidth() {
  DisplayMode mode;
  return GetCurrentDisplayMode(&mode) ? int(mode.width) : 0;
}

int ScreenHeight() {
  DisplayMode mode;
  return GetCurrentDisplayMode(&mode) ? int(mode.height) : 0;
}

bool MonitorRect(WindowHandle window, int* x, int* y, int* width, int* height) {
  if (!IsWindow(window)) return false;
  const int index = SDL_GetWindowDisplayIndex(window->sdl);
  SDL_Rect bounds;
  if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) return false;
  *x = bounds.x;
  *y = bounds.y;
  *width = bounds.w;
  *height = bounds.h;
  return true;
}

WindowHandle GetForegroundWindow() { return Foreground(true); }

WindowHandle FrameForegroundWindow() { return Foreground(false); }

// The window's focus events report each time it gains or loses the focus.
void EndFocusFrame() { focusRead.EndFrame(true); }

void* ForegroundSdlWindow() {
  WindowHandle window = GetForegroundWindow();
  return window ? window->sdl : nullptr;
}

bool PeekMessage(WindowMessage* message) {
  DrainEvents();
  if (!Queue().empty()) {
    *message = Queue().front();
    Queue().pop_front();
    return true;
  }
  if (quitPosted || IsEndSignalled()) {
    quitPosted = false;
    *message = {nullptr, kMessageQuit, 0, 0};
    return true;
  }
  if (current && current->invalid) {
    *message = {current, kMessagePaint, 0, 0};
    return true;
  }
  return false;
}

bool GetMessage(WindowMessage* message) {
  while (!PeekMessage(message)) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_WaitEventTimeout(nullptr, 10);
  }
  return message->message != kMessageQuit;
}

intptr_t DispatchMessage(const WindowMessage& message) {
  if (!IsWindow(message.window)) return 0;
  return message.window->procedure(message.window, message.message, message.wParam, message.lParam);
}

intptr_t DefWindowProc(WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

void PostQuitMessage(int) { quitPosted = true; }

void BeginPaint(WindowHandle window) {
  if (IsWindow(window)) window->invalid = false;
}

void EndPaint(WindowHandle) {}

}  // namespace platform
