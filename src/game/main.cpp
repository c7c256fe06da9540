#include "game/game_start.h"

int main() { mainLoop(); }
