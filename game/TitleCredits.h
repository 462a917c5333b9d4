// The four credit lines that the title screen shows in turn at the foot of the screen, in
// font 1: game design, graphics, programming with additional graphics, and the rights notice.
#pragma once

inline constexpr const char* kTitleCredits[4] = {
    "Game design by the Tavolin team",
    "Graphics by the Tavolin team",
    "Programming and additional graphics by the Tavolin team",
    "Copyright the Tavolin team. All rights reserved.",
};
