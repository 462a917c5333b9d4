#include "platform/Keyboard.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <iterator>

#include "platform/InputRead.h"
#include "platform/NativeWindow.h"

namespace platform {
namespace {

// Keys found by position: the X11 key code (evdev numbering) and SDL's scan code of the key
// that carries the sign on a US keyboard.
struct PositionalKey {
  uint16_t virtualKey;
  uint8_t x11Keycode;
  SDL_Scancode scancode;
};

constexpr PositionalKey kPositionalKeys[] = {
    {0x25, 113, SDL_SCANCODE_LEFT},        {0x26, 111, SDL_SCANCODE_UP},
    {0x28, 116, SDL_SCANCODE_DOWN},        {0x27, 114, SDL_SCANCODE_RIGHT},
    {0x20, 65, SDL_SCANCODE_SPACE},        {0xA0, 50, SDL_SCANCODE_LSHIFT},
    {0xA1, 62, SDL_SCANCODE_RSHIFT},       {0x0D, 36, SDL_SCANCODE_RETURN},
    {0xA3, 105, SDL_SCANCODE_RCTRL},       {0xA2, 37, SDL_SCANCODE_LCTRL},
    {0x70, 67, SDL_SCANCODE_F1},           {0x71, 68, SDL_SCANCODE_F2},
    {0x72, 69, SDL_SCANCODE_F3},           {0x73, 70, SDL_SCANCODE_F4},
    {0x74, 71, SDL_SCANCODE_F5},           {0x75, 72, SDL_SCANCODE_F6},
    {0x76, 73, SDL_SCANCODE_F7},           {0x77, 74, SDL_SCANCODE_F8},
    {0x78, 75, SDL_SCANCODE_F9},           {0x79, 76, SDL_SCANCODE_F10},
    {0x7A, 95, SDL_SCANCODE_F11},          {0x7B, 96, SDL_SCANCODE_F12},
    {0x08, 22, SDL_SCANCODE_BACKSPACE},    {0x09, 23, SDL_SCANCODE_TAB},
    {0x1B, 9, SDL_SCANCODE_ESCAPE},        {0x60, 90, SDL_SCANCODE_KP_0},
    {0x61, 87, SDL_SCANCODE_KP_1},         {0x62, 88, SDL_SCANCODE_KP_2},
    {0x63, 89, SDL_SCANCODE_KP_3},         {0x64, 83, SDL_SCANCODE_KP_4},
    {0x65, 84, SDL_SCANCODE_KP_5},         {0x66, 85, SDL_SCANCODE_KP_6},
    {0x67, 79, SDL_SCANCODE_KP_7},         {0x68, 80, SDL_SCANCODE_KP_8},
    {0x69, 81, SDL_SCANCODE_KP_9},         {0x6A, 63, SDL_SCANCODE_KP_MULTIPLY},
    {0x6B, 86, SDL_SCANCODE_KP_PLUS},      {0x6D, 82, SDL_SCANCODE_KP_MINUS},
    {0x6E, 91, SDL_SCANCODE_KP_PERIOD},    {0x6F, 106, SDL_SCANCODE_KP_DIVIDE},
    {0x0C, 84, SDL_SCANCODE_KP_5},  // Clear is the number pad's 5 with Num Lock off
    {kVkMenu, 64, SDL_SCANCODE_LALT},      {0x5B, 133, SDL_SCANCODE_LGUI},
    {0x5C, 134, SDL_SCANCODE_RGUI},        {0x90, 77, SDL_SCANCODE_NUMLOCKCLEAR},
    {0x91, 78, SDL_SCANCODE_SCROLLLOCK},   {0xBA, 47, SDL_SCANCODE_SEMICOLON},
    {0xBB, 21, SDL_SCANCODE_EQUALS},       {0xBC, 59, SDL_SCANCODE_COMMA},
    {0xBD, 20, SDL_SCANCODE_MINUS},        {0xBE, 60, SDL_SCANCODE_PERIOD},
    {0xBF, 61, SDL_SCANCODE_SLASH},        {0xC0, 49, SDL_SCANCODE_GRAVE},
    {0xDB, 34, SDL_SCANCODE_LEFTBRACKET},  {0xDC, 51, SDL_SCANCODE_BACKSLASH},
    {0xDD, 35, SDL_SCANCODE_RIGHTBRACKET}, {0xDE, 48, SDL_SCANCODE_APOSTROPHE},
    {kVkShift, 50, SDL_SCANCODE_LSHIFT},   {kVkControl, 37, SDL_SCANCODE_LCTRL},
};

// The virtual keys that stand for both keys of a pair, with the pair's right-hand key.
struct EitherKey {
  uint16_t virtualKey;
  uint16_t left;
  uint16_t right;
};
constexpr EitherKey kEitherKeys[] = {
    {kVkShift, 0xA0, 0xA1},
    {kVkControl, 0xA2, 0xA3},
    {kVkMenu, kVkMenu, 0},
};
constexpr uint8_t kX11RightAlt = 108;

constexpr int kScanCodes = 512;  // SDL's scan codes and X11's key codes both fit
bool latched[kScanCodes];
uint32_t latchedIn[kScanCodes];  // the frame in which the latched press came
uint32_t frame;                  // frames ended so far
bool held[kScanCodes];  // by the raw events: the key repeats rather than being pressed anew
char keymap[32];        // X11's key state at the last read, one bit a key code
InputRead keymapRead;
InputRead::Mark keyAnswered[kScanCodes];  // each key's question's last answer
// The window holds the keyboard focus and no other client has the keyboard grabbed: every
// press and release of a key comes to the window as an event.
bool keysInWindow = false;

bool testVersionSet = false;
bool testVersionSucceeds = true;
OsVersion testVersion;

bool IsLetterOrDigit(uint32_t vk) { return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'); }

NativeWindow* X11Window() {
  NativeWindow* window = CurrentWindow();
  return window && window->x11Display ? window : nullptr;
}

uint32_t ScanOfVirtualKey(uint32_t vk) {
  if (IsLetterOrDigit(vk)) {
    const uint32_t lower = vk >= 'A' && vk <= 'Z' ? vk - 'A' + 'a' : vk;  // keysym and SDL key
    if (NativeWindow* x = X11Window()) return XKeysymToKeycode(x->x11Display, KeySym(lower));
    return SDL_GetScancodeFromKey(SDL_Keycode(lower));
  }
  for (const PositionalKey& key : kPositionalKeys)
    if (key.virtualKey == vk) return X11Window() ? key.x11Keycode : uint32_t(key.scancode);
  return 0;
}

uint32_t VirtualKeyOfScan(uint32_t scan) {
  if (scan == 0 || scan >= kScanCodes) return 0;
  // The layout's letter or digit on that key, unshifted or shifted.
  for (int level = 0; level < 2; ++level) {
    uint32_t sign = 0;
    if (NativeWindow* x = X11Window())
      sign = uint32_t(XkbKeycodeToKeysym(x->x11Display, KeyCode(scan), 0, level));
    else if (level == 0)
      sign = uint32_t(SDL_GetKeyFromScancode(SDL_Scancode(scan)));
    if (sign >= 'a' && sign <= 'z') return sign - 'a' + 'A';
    if (IsLetterOrDigit(sign)) return sign;
  }
  if (X11Window() && scan == kX11RightAlt) return kVkMenu;
  for (const PositionalKey& key : kPositionalKeys) {
    if ((X11Window() ? key.x11Keycode : uint32_t(key.scancode)) != scan) continue;
    for (const EitherKey& pair : kEitherKeys)
      if (key.virtualKey == pair.left || key.virtualKey == pair.right) return pair.virtualKey;
    return key.virtualKey;
  }
  return 0;
}

void Latch(uint32_t scan) {
  latched[scan] = true;
  latchedIn[scan] = frame;
}

bool InKeymap(const NativeWindow& x, uint32_t scan) {
  // A key event since the read makes it stale.
  if (keymapRead.MustReadAfter(keyAnswered[scan], DrainArrivedEvents)) {
    XQueryKeymap(x.x11Display, keymap);
    keymapRead.Read(LastKnownRequestProcessed(x.x11Display));  // the query's own number
    DrainArrivedEvents();  // the presses from before the read, which it may show
  }
  keymapRead.Answer(&keyAnswered[scan]);
  return scan < 256 && ((keymap[scan / 8] >> (scan % 8)) & 1);
}

// The state of one key, or its latched press, which the reading consumes.
bool ScanDown(uint32_t scan) {
  if (scan == 0 || scan >= kScanCodes) return false;
  const NativeWindow* x = X11Window();
  const bool live = x ? InKeymap(*x, scan) : SDL_GetKeyboardState(nullptr)[scan] != 0;
  const bool down = live || latched[scan];
  latched[scan] = false;
  return down;
}

}  // namespace

KeyboardLayout* GetKeyboardLayout() {
  if (NativeWindow* x = X11Window()) return reinterpret_cast<KeyboardLayout*>(x->x11Display);
  static char sdlLayout;  // SDL keeps the layout itself; any non-null token stands for it
  return SDL_WasInit(SDL_INIT_VIDEO) ? reinterpret_cast<KeyboardLayout*>(&sdlLayout) : nullptr;
}

uint32_t MapVirtualKey(uint32_t code, KeyMap map, KeyboardLayout* layout) {
  if (!layout) return 0;
  return map == KeyMap::kVirtualToScan ? ScanOfVirtualKey(code) : VirtualKeyOfScan(code);
}

bool IsAsyncKeyDown(uint16_t virtualKey) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  if (!X11Window()) DrainEvents();  // the presses so far; on X11 each key's question takes them
  for (const EitherKey& pair : kEitherKeys) {
    if (pair.virtualKey != virtualKey) continue;
    const bool left = ScanDown(ScanOfVirtualKey(pair.left));
    const bool right =
        pair.right ? ScanDown(ScanOfVirtualKey(pair.right)) : X11Window() && ScanDown(kX11RightAlt);
    return left || right;
  }
  return ScanDown(ScanOfVirtualKey(virtualKey));
}

void SetKeyboardState(const uint8_t*) {
  for (bool& press : latched) press = false;
}

uint32_t InputFrame() { return frame; }

void EndInputFrame() {
  for (int scan = 0; scan < kScanCodes; ++scan)
    if (latched[scan] && latchedIn[scan] != frame) latched[scan] = false;
  keymapRead.EndFrame(keysInWindow);
  EndPointerFrame(frame);
  EndFocusFrame();
  ++frame;
}

void ForgetKeys() {
  keysInWindow = false;
  keymapRead.Forget();
}

void LatchKeyEvent(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
    const XEvent& x = event.syswm.msg->msg.x11.event;
    const NativeWindow* w = X11Window();
    if ((x.type == FocusIn || x.type == FocusOut) && w && x.xfocus.window == w->x11Window) {
      // Focus that comes with the pointer, or while a grab sends the keys elsewhere, is not
      // the window's own.
      const XFocusChangeEvent& f = x.xfocus;
      keysInWindow = x.type == FocusIn && (f.mode == NotifyNormal || f.mode == NotifyUngrab) &&
                     f.detail != NotifyPointer && f.detail != NotifyPointerRoot &&
                     f.detail != NotifyDetailNone;
      keymapRead.Reported(x.xany.serial);
    }
    // The keys' state on gaining the focus; the event carries no number of its own.
    if (x.type == KeymapNotify) keymapRead.Forget();
    if (x.type != KeyPress && x.type != KeyRelease) return;
    keymapRead.Reported(x.xany.serial);  // a change since the read
    const unsigned scan = x.xkey.keycode;
    if (x.type == KeyPress && !held[scan]) Latch(scan);
    held[scan] = x.type == KeyPress;
  } else if (event.type == SDL_KEYDOWN && !event.key.repeat && !X11Window() &&
             event.key.keysym.scancode < kScanCodes) {
    Latch(event.key.keysym.scancode);
  }
}

bool GetVersion(OsVersion* version) {
  if (testVersionSet) {
    *version = testVersion;
    return testVersionSucceeds;
  }
  *version = {0, 0, 0, kPlatformNt};
  return true;
}

void SetVersionForTesting(const OsVersion* version, bool succeeds) {
  testVersionSet = version != nullptr;
  testVersionSucceeds = succeeds;
  if (version) testVersion = *version;
}

}  // namespace platform
