// The title emblem's animation, shared by the title and players screens, and the overlays'
// common backdrop.
#pragma once

// Advances the emblem of image slot 2 on the screen clock.
void StepTitleEmblem();
// The backdrop the title's overlays share: background, panel and emblem.
void DrawOverlayBackdrop();
