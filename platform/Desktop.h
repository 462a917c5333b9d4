// The desktop as a window: what a device cooperates with when none of our windows is in front.
#pragma once

namespace platform {

const void* DesktopWindow();

}  // namespace platform
