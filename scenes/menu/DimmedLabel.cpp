/*
 * Sets the label's alpha each frame from whether its button is interactable.
 */
#include "scenes/menu/DimmedLabel.h"

namespace scenes {

void DimmedLabel::Update() {
  platform::Button* b = button.Get();
  platform::Text* text = label.Get();
  if (b && text) text->color.a = b->interactable ? 1.0f : 0.35f;
}

}  // namespace scenes
