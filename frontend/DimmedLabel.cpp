/*
 * Works out one dim flag each frame from the button and the lock, then writes it into every
 * label's alpha.
 */
#include "frontend/DimmedLabel.h"

namespace game {

void DimmedLabel::Update() {
  platform::Button* b = button.Get();
  platform::GameObject* l = lock.Get();
  bool dim = (b && !b->interactable) || (l && l->activeSelf());
  for (const platform::Ref<platform::Text>& label : labels)
    if (platform::Text* text = label.Get()) text->color.a = dim ? 0.35f : 1.0f;
}

}  // namespace game
