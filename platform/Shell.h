// The desktop's opener for files and addresses.
#pragma once

namespace platform {

// Starts the desktop's opener on `target` without a shell; returns false when it cannot start.
// The opener decides how its window is shown, so `maximized` is only a wish.
bool OpenWithDesktop(const char* target, bool maximized);

}  // namespace platform
