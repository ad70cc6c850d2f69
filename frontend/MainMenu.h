#pragma once
// The main menu's controller, reached through MainMenu::instance. So far it holds what the
// menu's ad hooks use; the menu's own handlers join it with the front end.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class MainMenu : public platform::Component {
 public:
  static platform::Ref<MainMenu> instance;

  // Scene values.
  platform::Ref<platform::GameObject> MenuPanal;  // shown by the consent hooks

  void Awake() override;
};

}  // namespace game
