#include "game/Round.h"

#include <cstring>

#include "game/Questions.h"

Player players[kMaxPlayerRecords];
int16_t numPlayers;
int16_t curPlayer;
int16_t curQuestion;
int16_t category;
int16_t puzzleKind;
int16_t tiles[4][3];
uint32_t roundClock;
int16_t tenths;
uint8_t asking;
uint8_t resultRight;
uint8_t resultWrong;
uint8_t resultTimeout;
uint8_t between;
uint8_t endLatch;
int16_t points;
int16_t clickedAnswer;
uint8_t answerShown[4];
uint8_t jollyUsed;
uint8_t jollyAnimating;
uint32_t jollyClock;
int16_t panelAngle;
float panelZoom;
int16_t hint;
uint8_t debugJump;
uint8_t nameEntry;
char typedName[32];
uint8_t resultsShown;

void ResetRound() {
  resultRight = 0;
  resultWrong = 0;
  jollyUsed = 0;
  // normalCount is 0 until a question file is read, and never above the table's size.
  std::memset(questionUsed, 0, static_cast<size_t>(normalCount));
}
