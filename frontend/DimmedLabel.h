#pragma once
// Fades labels while what they name cannot be used: a button that is not interactable (continue
// without a saved night) or an object whose lock is shown (a locked night). The renderer tints
// only a button's backing, and a lock overlay is drawn under its button's texts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class DimmedLabel : public platform::Component {
 public:
  // Scene values; either condition may be left empty.
  platform::Ref<platform::Button> button;     // dim while not interactable
  platform::Ref<platform::GameObject> lock;   // dim while shown
  std::vector<platform::Ref<platform::Text>> labels;

  void Update() override;
};

}  // namespace game
