// Each screen's part in EnterState, DrawState and HandleInput.
#pragma once

void EnterLauncher();
void DrawLauncher();
void HandleLauncherInput();

void EnterOptions();
void DrawOptions();
void HandleOptionsInput();

void EnterTitle();
void DrawTitle();
void HandleTitleInput();

void EnterPlayers();
void DrawPlayers();
void HandlePlayersInput();

void EnterSkill();
void DrawSkill();
void HandleSkillInput();

void EnterNewLevel();
void DrawNewLevel();
void HandleNewLevelInput();

void EnterQuiz();
void DrawQuiz();
void HandleQuizInput();
