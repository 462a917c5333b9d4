#include "game/TopTen.h"

#include <cstdio>

#include "engine/KText.h"
#include "game/Assets.h"
#include "game/HighScores.h"
#include "game/TitleScreen.h"

void DrawTopTenOverlay() {
  DrawOverlayBackdrop();
  font1->DrawStringCentred("Top Ten Highscores", 0, 800, 140, 0);
  font1->DrawStringCentred("Press Mouse Button To Go Back", 0, 800, 557, 0);
  for (int i = 0; i < 10; ++i) {
    const int16_t y = static_cast<int16_t>(200 + 32 * i);
    char rank[8];
    std::snprintf(rank, sizeof rank, "%d)", i + 1);
    font1->DrawStringRight(rank, 200, y, 0);
    font1->DrawString(topTen[i].name, 210, y, 0);
    font1->DrawNumberRight(topTen[i].score, 640, y, 0);
  }
}
