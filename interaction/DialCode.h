#pragma once
// The closet's number dial: when the dial shows the code, the closet door's hold is released. The dial
// itself compares nothing; this is what the house wires it to.
#include "platform/core/Component.h"

namespace game {
class Door;
class NumberLock;
}  // namespace game

namespace game {

class DialCode : public platform::Component {
 public:
  platform::Ref<NumberLock> dial;
  platform::Ref<Door> door;
  int code = 0;

  void Update() override;

 private:
  bool opened_ = false;
};

}  // namespace game
