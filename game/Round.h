// The players of the current game and the quiz round's state, kept from frame to frame and
// from game to game for the whole run.
#pragma once
#include <cstdint>

struct Player {
  int16_t skill;              // category 0..5, -1 not chosen yet
  int32_t score;
  int16_t lives;
  int16_t level;              // 0 Easy, 1 Medium, 2 Hard
  int16_t questionNumber;     // 1..45, 0 before the first
  int16_t rightAnswers;
  int16_t extraLivesAwarded;  // 0..6
  char name[16];
};

constexpr int kMaxPlayerRecords = 8;

extern Player players[kMaxPlayerRecords];
extern int16_t numPlayers;
extern int16_t curPlayer;
extern int16_t curQuestion;
extern int16_t category;
extern int16_t puzzleKind;  // -1 none, 0 fade-in, 1 zoom-out, 2 tiles
extern int16_t tiles[4][3];
extern uint32_t roundClock;  // the game's one screen clock, in milliseconds
extern int16_t tenths;
extern uint8_t asking;
extern uint8_t resultRight;
extern uint8_t resultWrong;
extern uint8_t resultTimeout;
extern uint8_t between;
extern uint8_t endLatch;
extern int16_t points;
extern int16_t clickedAnswer;
extern uint8_t answerShown[4];
extern uint8_t jollyUsed;
extern uint8_t jollyAnimating;
extern uint32_t jollyClock;
extern int16_t panelAngle;
extern float panelZoom;
extern int16_t hint;
extern uint8_t debugJump;
extern uint8_t nameEntry;
extern char typedName[32];
extern uint8_t resultsShown;

// Clears the last game's results and makes every normal question pickable again; the photo
// puzzles stay used for the whole run.
void ResetRound();
