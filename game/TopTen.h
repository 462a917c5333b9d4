// The online top ten shown over the title screen.
#pragma once

void DrawTopTenOverlay();
