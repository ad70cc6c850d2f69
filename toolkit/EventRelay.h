#pragma once
// Hands animation events (messages by name) on to callables bound by the scene builder, for a
// clip that plays on one object while the handler lives on another (the camera's walk clip
// calling the player's footstep).
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace game {

class EventRelay : public platform::Component {
 public:
  void Relay(const std::string& message, std::function<void()> call) {
    RegisterMessage(message, [call = std::move(call)](int) { call(); });
  }
};

}  // namespace game
