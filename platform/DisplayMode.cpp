#include "platform/DisplayMode.h"

#include "platform/NativeWindow.h"

namespace platform {
namespace {

DisplayMode Record(const SDL_DisplayMode& mode) {
  return {kModeBitsPerPixel | kModeWidth | kModeHeight | kModeFrequency,
          SDL_BITSPERPIXEL(mode.format), uint32_t(mode.w), uint32_t(mode.h),
          uint32_t(mode.refresh_rate)};
}

bool Same(const DisplayMode& a, const DisplayMode& b) {
  return a.bitsPerPixel == b.bitsPerPixel && a.width == b.width && a.height == b.height &&
         a.frequency == b.frequency;
}

// The offered mode that has every field of the request, the current mode's values standing
// in for the fields the request leaves out (the refresh rate excepted).
bool FindOffered(const DisplayMode& request, const DisplayMode& now, SDL_DisplayMode* found) {
  const uint32_t width = request.fields & kModeWidth ? request.width : now.width;
  const uint32_t height = request.fields & kModeHeight ? request.height : now.height;
  const uint32_t bits = request.fields & kModeBitsPerPixel ? request.bitsPerPixel : now.bitsPerPixel;
  for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    const DisplayMode offered = Record(mode);
    if (offered.width == width && offered.height == height && offered.bitsPerPixel == bits &&
        (!(request.fields & kModeFrequency) || offered.frequency == request.frequency)) {
      *found = mode;
      return true;
    }
  }
  return false;
}

}  // namespace

bool GetCurrentDisplayMode(DisplayMode* mode) {
  SDL_DisplayMode now;
  if (!EnsureVideo() || SDL_GetCurrentDisplayMode(0, &now) != 0) return false;
  *mode = Record(now);
  return true;
}

ModeChange ChangeDisplaySettings(const DisplayMode& request) {
  DisplayMode now;
  SDL_DisplayMode wanted;
  if (request.fields == 0 || !GetCurrentDisplayMode(&now) || !FindOffered(request, now, &wanted))
    return ModeChange::kBadMode;
  if (Same(Record(wanted), now)) return ModeChange::kSuccessful;
  // SDL changes the display's mode only for a full-screen window of its own.
  NativeWindow* window = CurrentWindow();
  if (!window) return ModeChange::kFailed;
  SDL_DisplayMode desktop;
  SDL_GetDesktopDisplayMode(0, &desktop);
  if (Same(Record(wanted), Record(desktop))) {
    SDL_SetWindowFullscreen(window->sdl, 0);
  } else {
    SDL_SetWindowDisplayMode(window->sdl, &wanted);
    SDL_SetWindowFullscreen(window->sdl, SDL_WINDOW_FULLSCREEN);
  }
  // SDL's return codes do not say whether the display followed; the mode itself does.
  return GetCurrentDisplayMode(&now) && Same(now, Record(wanted)) ? ModeChange::kSuccessful
                                                                  : ModeChange::kFailed;
}

}  // namespace platform
