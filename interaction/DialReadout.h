#pragma once
// What the closet's dial shows, written into the names of its two knobs, so the name bar reads the
// number while the player turns it (the dial has no digits of its own to read in the dark).
#include <string>

#include "platform/core/Component.h"

namespace game {
class ItemInfo;
class NumberLock;
}  // namespace game

namespace game {

class DialReadout : public platform::Component {
 public:
  platform::Ref<NumberLock> dial;
  platform::Ref<ItemInfo> up, down;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace game
