#pragma once
// The whole program behind main(): the command line, the window or headless host, the scripts.
// The shipped binary passes the game's scenes; a test host passes more.
#include <vector>

#include "scenes/SceneList.h"

namespace app {

int GameMain(int argc, char** argv, const std::vector<scenes::NamedScene>& sceneList);

}  // namespace app
