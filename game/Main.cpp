#include "game/Program.h"

int main() { return RunGame(); }
