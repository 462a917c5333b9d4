#include "platform/Window.h"

namespace platform {

// No window of ours exists yet, so there is never a message to take.
bool PumpMessage() { return false; }

void* ForegroundSdlWindow() { return nullptr; }

}  // namespace platform
