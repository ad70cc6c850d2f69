#pragma once
// A splash that waits for the stored consent flag "PrivacyPolicy", then loads "MainMenu" 12 s
// later. The first run after consent starts loading from the per-frame step and marks
// "privacydone"; later runs start loading from the start step.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class Splash : public platform::Component {
 public:
  // Scene value: the consent object shown until consent is stored.
  platform::Ref<platform::GameObject> privacyPolicy;

  void Start() override;
  void Update() override;

 private:
  platform::Routine LoadRoutine();
};

}  // namespace game
