// Modal message boxes with a single OK button.
#pragma once
#include <functional>

namespace platform {

// Shows a modal box and returns when it is closed. The text is echoed to standard error,
// which is all that happens when there is no display.
void ShowMessageBox(const char* caption, const char* text);

// While a recorder is set, boxes go to it instead of the screen (standard error still sees them).
using MessageBoxRecorder = std::function<void(const char* caption, const char* text)>;
void SetMessageBoxRecorderForTesting(MessageBoxRecorder recorder);

}  // namespace platform
