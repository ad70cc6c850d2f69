/*
 * Writes a bar's fill as a rounded whole percentage, so 0.456 shows as "46%".
 */
#include "frontend/BarPercent.h"

#include <cmath>
#include <string>

namespace game {

void BarPercent::LateUpdate() {
  platform::Image* image = bar.Get();
  platform::Text* text = label.Get();
  if (image && text) text->text = std::to_string(int(std::lround(image->fillAmount() * 100.0f))) + "%";
}

}  // namespace game
