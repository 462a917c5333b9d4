// Typing a name for the online high-score table at the end of a qualifying game.
#pragma once
#include <cstdint>

// Presets the name and starts the entry; the round's frame ends there.
void StartNameEntry();
// One frame of the entry over the round's screen: edit, blink, texts, and the submission.
void RunNameEntry();
// One step of the line editor on a 32-byte buffer; true when Enter was pressed.
bool ReadTextInput(char* buffer);
