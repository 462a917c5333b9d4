// What the quiz round shows: its pictures and buttons, and each drawing step of its frame.
#pragma once

// Loads the round's pictures and defines its five buttons.
void LoadQuizScreen();
// Background, photo area, answer bars, jolly, question, answers and the player's figures.
void DrawQuizScene();
// The result picture with its points or penalty.
void DrawQuizResult();
// The between-questions texts, hint and spinning panel.
void DrawBetweenPanel();
void DrawQuizTimer();
// The jolly is ready again: not used, its button enabled, its first frame shown.
void GiveJollyBack();
