#pragma once
#include <cstdint>

#include "platform/core/GameObject.h"

namespace game {

// A dial of the digits 0..10 turned by two buttons. Nothing compares its number: what it opens
// is bound in the scene.
class NumberLock : public platform::Component {
 public:
  platform::Ref<platform::GameObject> numbers;  // the dial
  int32_t CurrentNumber = 0;

  void onadd();
  void onLess();

 private:
  void TurnDial(float degrees);
};

}  // namespace game
