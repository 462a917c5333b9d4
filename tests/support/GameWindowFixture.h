// An 800 by 600 game window over a throw-away program folder with a gfx/ folder, and the two
// fonts made as the game makes them. What the screens loaded, the music they started and the
// fonts are freed before the window closes.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/KText.h"
#include "engine/sound/KSound.h"
#include "game/Assets.h"
#include "game/Screens.h"
#include "support/GlWindowFixture.h"
#include "support/ProgramFolder.h"

class GameWindowFixture : public ProgramFolderFixture<GlWindowFixture> {
 protected:
  void SetUp() override {
    ProgramFolderFixture::SetUp();
    std::filesystem::create_directories(Path("gfx"));
    OpenWindow(800, 600);
    font1 = MakeFont1();
    font2 = MakeFont2();
  }

  void TearDown() override {
    FreeImageSlots();
    delete imageSlots[0].picture;
    imageSlots[0] = {};
    for (KSound** music : {&titleMusic, &gameMusic}) {
      delete *music;
      *music = nullptr;
    }
    delete font1;
    delete font2;
    font1 = font2 = nullptr;
    ProgramFolderFixture::TearDown();
  }
};
