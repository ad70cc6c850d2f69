#pragma once
// A tappable page button of the book: turns one leaf (direction 1 or -1), or with direction 0
// jumps to the page whose two-digit number stands at positions 3 and 4 of its object's name
// ("pg_07" goes to page 7).
#include "platform/core/GameObject.h"

namespace game {

class PageTurn : public platform::Component {
 public:
  int32_t direction = 0;

  void OnMouseDown() override;
};

}  // namespace game
