#pragma once
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace game {

// An object whose interaction is a configured event list (a hiding place, the book).
class InteractCallEvent : public platform::Component {
 public:
  platform::EventList interactEvent;

  void InteractCall();
};

}  // namespace game
