// The desktop's windows as the engine sees them.
#pragma once

namespace platform {

// Takes at most one pending window message and dispatches it to its window's procedure;
// never waits. Returns true when a message was dispatched.
bool PumpMessage();

// The SDL window in the foreground, as an opaque pointer; null when none of ours is.
void* ForegroundSdlWindow();

}  // namespace platform
