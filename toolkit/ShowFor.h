#pragma once
// Hides its object a fixed time after each showing (the lives screen). A routine rather than an
// animated "active" key: a clip that hides its own object stops half-way and would carry on from
// its end, hidden again at once, the next time it is played.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace game {

class ShowFor : public platform::Component {
 public:
  float seconds = 1;

  void OnEnable() override;

 private:
  platform::Routine HideLater();
};

}  // namespace game
