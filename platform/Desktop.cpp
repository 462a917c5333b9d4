#include "platform/Desktop.h"

namespace platform {

const void* DesktopWindow() {
  // The desktop has no SDL window of ours; a fixed token stands for it.
  static const char desktop = 0;
  return &desktop;
}

}  // namespace platform
