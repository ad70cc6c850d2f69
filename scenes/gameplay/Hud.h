#pragma once
// The gameplay interface: the task line, the touch controls and prompts, and every panel the
// controller and the ads hooks show (pause, game over, win, loading, restart, ad wait, ad pop-up,
// offer pop-up, lives), the fade and blood overlays and the ad countdown.
#include "platform/core/GameObject.h"

namespace game {
class GameControll;
}

namespace scenes {

struct PlayerRig;

struct Hud {
  platform::Ref<platform::GameObject> canvas;
  platform::Ref<platform::GameObject> saveButton;  // wired to the save manager by the scene
  platform::Ref<platform::GameObject> detectorText;
};

// Creates the interface and sets the controller's and the player's interface references.
Hud BuildHud(platform::Scene& scene, game::GameControll& controller, PlayerRig& rig);

}  // namespace scenes
