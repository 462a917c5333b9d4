#include "platform/DisplayMode.h"

#include <X11/extensions/Xrandr.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/NativeWindow.h"

namespace platform {
namespace {

// The display's modes are the X server's own: a mode is set on the screen's output as the
// desktop sets it, whether or not a window exists, and stays until it is set back.
struct Screen {
  Display* display = nullptr;
  ::Window root = 0;
  RROutput output = 0;
  RRCrtc crtc = 0;
  uint32_t bitsPerPixel = 0;
};

// A connection of the layer's own, opened once; null when the video driver is not X11 or the
// server has no RandR.
Display* Connection() {
  static Display* display = []() -> Display* {
    int event = 0, error = 0;
    if (!EnsureVideo() || std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return nullptr;
    Display* opened = XOpenDisplay(nullptr);
    if (opened && !XRRQueryExtension(opened, &event, &error)) {
      XCloseDisplay(opened);
      opened = nullptr;
    }
    return opened;
  }();
  return display;
}

// The primary output, or else the first one that shows a picture.
bool FindScreen(XRRScreenResources* resources, Screen* screen) {
  const RROutput primary = XRRGetOutputPrimary(screen->display, screen->root);
  for (int i = -1; i < resources->noutput; ++i) {
    const RROutput output = i < 0 ? primary : resources->outputs[i];
    if (!output) continue;
    XRROutputInfo* info = XRRGetOutputInfo(screen->display, resources, output);
    const bool lit = info && info->connection != RR_Disconnected && info->crtc;
    if (lit) {
      screen->output = output;
      screen->crtc = info->crtc;
    }
    if (info) XRRFreeOutputInfo(info);
    if (lit) return true;
  }
  return false;
}

DisplayMode Record(const XRRModeInfo& mode, uint32_t bitsPerPixel) {
  const double dots = double(mode.hTotal) * double(mode.vTotal);
  const auto frequency = uint32_t(dots > 0 ? std::lround(double(mode.dotClock) / dots) : 0);
  return {kModeBitsPerPixel | kModeWidth | kModeHeight | kModeFrequency, bitsPerPixel,
          mode.width, mode.height, frequency};
}

const XRRModeInfo* FindMode(XRRScreenResources* resources, RRMode id) {
  for (int i = 0; i < resources->nmode; ++i)
    if (resources->modes[i].id == id) return &resources->modes[i];
  return nullptr;
}

bool Same(const DisplayMode& a, const DisplayMode& b) {
  return a.bitsPerPixel == b.bitsPerPixel && a.width == b.width && a.height == b.height &&
         a.frequency == b.frequency;
}

// The server's resources with the screen they describe; released with the object.
class Resources {
 public:
  Resources() {
    screen_.display = Connection();
    if (!screen_.display) return;
    screen_.root = DefaultRootWindow(screen_.display);
    screen_.bitsPerPixel = uint32_t(DefaultDepth(screen_.display, DefaultScreen(screen_.display)));
    resources_ = XRRGetScreenResourcesCurrent(screen_.display, screen_.root);
    if (resources_ && !FindScreen(resources_, &screen_)) {
      XRRFreeScreenResources(resources_);
      resources_ = nullptr;
    }
  }
  ~Resources() {
    if (resources_) XRRFreeScreenResources(resources_);
  }
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  bool Valid() const { return resources_ != nullptr; }
  const Screen& screen() const { return screen_; }
  XRRScreenResources* get() const { return resources_; }

  bool Current(DisplayMode* mode) const {
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(screen_.display, resources_, screen_.crtc);
    const XRRModeInfo* info = crtc ? FindMode(resources_, crtc->mode) : nullptr;
    if (info) *mode = Record(*info, screen_.bitsPerPixel);
    if (crtc) XRRFreeCrtcInfo(crtc);
    return info != nullptr;
  }

  // The output's mode that has every field of the request, the current mode's values
  // standing in for the fields it leaves out (the refresh rate excepted); 0 when none.
  RRMode Offered(const DisplayMode& request, const DisplayMode& now) const {
    const uint32_t width = request.fields & kModeWidth ? request.width : now.width;
    const uint32_t height = request.fields & kModeHeight ? request.height : now.height;
    const uint32_t bits = request.fields & kModeBitsPerPixel ? request.bitsPerPixel : now.bitsPerPixel;
    XRROutputInfo* output = XRRGetOutputInfo(screen_.display, resources_, screen_.output);
    RRMode found = 0;
    for (int i = 0; output && i < output->nmode && !found; ++i) {
      const XRRModeInfo* info = FindMode(resources_, output->modes[i]);
      if (!info) continue;
      const DisplayMode offered = Record(*info, screen_.bitsPerPixel);
      if (offered.width == width && offered.height == height && offered.bitsPerPixel == bits &&
          (!(request.fields & kModeFrequency) || offered.frequency == request.frequency))
        found = info->id;
    }
    if (output) XRRFreeOutputInfo(output);
    return found;
  }

 private:
  Screen screen_;
  XRRScreenResources* resources_ = nullptr;
};

// Shows `mode` on the screen's output, the screen resized to it and the picture at (0, 0).
void SetMode(const Resources& resources, RRMode mode, const DisplayMode& size) {
  const Screen& screen = resources.screen();
  Display* display = screen.display;
  XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources.get(), screen.crtc);
  if (!crtc) return;
  const int number = DefaultScreen(display);
  // Keep the screen's dots per millimetre.
  const int widthMm = DisplayWidthMM(display, number) * int(size.width) / DisplayWidth(display, number);
  const int heightMm =
      DisplayHeightMM(display, number) * int(size.height) / DisplayHeight(display, number);
  auto previous = XSetErrorHandler(IgnoreXError);
  XGrabServer(display);
  // Off first, so that the screen may shrink under the output.
  XRRSetCrtcConfig(display, resources.get(), screen.crtc, CurrentTime, 0, 0, None, RR_Rotate_0,
                   nullptr, 0);
  XRRSetScreenSize(display, screen.root, int(size.width), int(size.height), widthMm, heightMm);
  RROutput output = screen.output;
  XRRSetCrtcConfig(display, resources.get(), screen.crtc, CurrentTime, 0, 0, mode, crtc->rotation,
                   &output, 1);
  XUngrabServer(display);
  XSync(display, False);
  XSetErrorHandler(previous);
  XRRFreeCrtcInfo(crtc);
}

}  // namespace

bool GetCurrentDisplayMode(DisplayMode* mode) {
  const Resources resources;
  if (resources.Valid()) return resources.Current(mode);
  // Another video driver: SDL's record of the display, which only SDL changes.
  SDL_DisplayMode now;
  if (!EnsureVideo() || SDL_GetCurrentDisplayMode(0, &now) != 0) return false;
  *mode = {kModeBitsPerPixel | kModeWidth | kModeHeight | kModeFrequency,
           SDL_BITSPERPIXEL(now.format), uint32_t(now.w), uint32_t(now.h),
           uint32_t(now.refresh_rate)};
  return true;
}

ModeChange ChangeDisplaySettings(const DisplayMode& request) {
  DisplayMode now;
  if (request.fields == 0 || !GetCurrentDisplayMode(&now)) return ModeChange::kBadMode;
  const Resources resources;
  if (!resources.Valid()) {
    // Without X11 the layer sets no modes: only the current one is offered.
    DisplayMode asked = now;
    if (request.fields & kModeWidth) asked.width = request.width;
    if (request.fields & kModeHeight) asked.height = request.height;
    if (request.fields & kModeBitsPerPixel) asked.bitsPerPixel = request.bitsPerPixel;
    if (request.fields & kModeFrequency) asked.frequency = request.frequency;
    return Same(asked, now) ? ModeChange::kSuccessful : ModeChange::kBadMode;
  }
  const RRMode mode = resources.Offered(request, now);
  if (!mode) return ModeChange::kBadMode;
  const DisplayMode wanted = Record(*FindMode(resources.get(), mode), now.bitsPerPixel);
  if (Same(wanted, now)) return ModeChange::kSuccessful;
  SetMode(resources, mode, wanted);
  // The server may refuse without a word; the mode it shows afterwards tells.
  return GetCurrentDisplayMode(&now) && Same(now, wanted) ? ModeChange::kSuccessful
                                                          : ModeChange::kFailed;
}

}  // namespace platform
