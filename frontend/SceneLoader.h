#pragma once
// The loading object of the menus and the gameplay scene: shown right after "SceneName" was
// written, it loads that scene asynchronously (or mainMenuSceneName in the start scene) with a
// bar that is full when the load reaches 0.9, and switches once the bar has been seen full.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace game {

class SceneLoader : public platform::Component {
 public:
  // Scene values.
  bool isStartScene = false;
  std::string mainMenuSceneName;
  platform::Ref<platform::Image> loadingBar;  // required

  std::string sceneName;  // chosen at creation

  void Awake() override;
  void Start() override;

 private:
  void SceneLoad();
};

}  // namespace game

// An empty or unknown scene name loads the main menu instead (logged). Without its bar the
// loader still loads, after logging the missing reference.
