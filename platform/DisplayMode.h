// Display modes: a truthful record of the current mode, and honest requests for another.
#pragma once
#include <cstdint>

namespace platform {

// Which fields of a request count.
constexpr uint32_t kModeBitsPerPixel = 0x00040000u;
constexpr uint32_t kModeWidth = 0x00080000u;
constexpr uint32_t kModeHeight = 0x00100000u;
constexpr uint32_t kModeFrequency = 0x00400000u;

struct DisplayMode {
  uint32_t fields = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t frequency = 0;
};

enum class ModeChange { kSuccessful = 0, kFailed = -1, kBadMode = -2 };

// The display's current mode, with all four fields set; false when there is no display.
bool GetCurrentDisplayMode(DisplayMode* mode);

// Sets a mode of the display until it is asked for another, whether or not a window exists.
// Succeeds only when the display offers the mode and it is really current afterwards:
// kBadMode when it is not offered (X11 cannot change the desktop's colour depth, so other
// depths never are, and without X11 only the current mode is), kFailed when the switch did
// not take.
ModeChange ChangeDisplaySettings(const DisplayMode& request);

}  // namespace platform
