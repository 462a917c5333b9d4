// The ranking of a game with several players and its results table over the title screen.
#pragma once

struct Player;

bool PlayerRanksAbove(const Player& a, const Player& b);
// Sorts the players of the game best first, in place.
void SortPlayers();
// Names the players by seat, ranks them and shows the table on the title screen.
void ShowMultiplayerResults();
void DrawResultsOverlay();
