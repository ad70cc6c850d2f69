// nightsitter: the game in a window, or headless for tests, automation and benchmarks.
#include "app/GameMain.h"

int main(int argc, char** argv) { return app::GameMain(argc, argv, scenes::GameScenes()); }
