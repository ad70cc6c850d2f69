#pragma once
// The closet's number dial: when the dial shows the code, the closet door's hold is released. The dial
// itself compares nothing; this is what the house wires it to.
#include "platform/core/Component.h"

namespace game {
class Door;
class NumberLock;
}  // namespace game

namespace scenes {

class DialCode : public platform::Component {
 public:
  platform::Ref<game::NumberLock> dial;
  platform::Ref<game::Door> door;
  int code = 0;

  void Update() override;

 private:
  bool opened_ = false;
};

}  // namespace scenes
