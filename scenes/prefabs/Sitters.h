#pragma once
// The sitters of the garage, in its order: what their cards show, and what the night shows of the
// chosen one (sleeves, hands and the flashlight's colour).
#include <span>

#include "platform/core/GameObject.h"

namespace platform {
class Light;
}

namespace scenes {

struct SitterLook {
  const char* name;
  int price;  // coins
  platform::Color shirt;
  platform::Color skin;
  platform::Color flashlight;
};

std::span<const SitterLook> Sitters();
// The stored character index's sitter; an index outside the list is logged and reads as the first.
const SitterLook& ChosenSitter();
// Forearms in the sitter's sleeves at the bottom of the view on `eye`: the left hand holds the
// flashlight (lit in the sitter's colour), the right one is where carried things sit.
void SitterInView(platform::GameObject& eye, const SitterLook& sitter, platform::Light& flashlight);

}  // namespace scenes
