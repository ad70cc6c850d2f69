#pragma once
// Moves the sitter the way a player does: the look axes turn the body and tilt the view, the
// movement keys walk it, the crouch button crouches it. Each frame measures where the sitter
// is and looks, then sends the next small correction, never faster than a person turns.
#include <string>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace game {
class PlayerController;
}

namespace app {

class ScriptContext;
struct ScriptLine;

// Look axes that turn the view by the given errors (degrees) in one frame of `dt` seconds, for a
// controller that turns 2 * sensitivity * axis * dt degrees, no faster than `maxRate` degrees
// per second, rounded to the driver's smallest step when it has one.
platform::Vector2 LookAxesFor(float yawError, float pitchError, float sensitivity, float dt, float maxRate, float step);

class Steering {
 public:
  // A person turns the view about this fast.
  static constexpr float kTurnRate = 240.0f;
  // Without nearer progress for this long a walk is blocked.
  static constexpr float kBlockedSeconds = 2.0f;
  static constexpr float kLookSeconds = 3.0f;

  Steering(ScriptContext& c, const ScriptLine& line, game::PlayerController& player);

  // Turns until the view centre is on the object's aim point.
  void LookAt(platform::GameObject& object);
  // Walks a path of the sitter's size until its body stands within `within` of the object's
  // aim point (on the floor plan) and its interaction ray would reach it; `crouched` crouches
  // first, otherwise the sitter stands up first.
  void WalkTo(platform::GameObject& object, float within, bool crouched);
  // The default `within`: as far as the interaction ray reaches the object from eye height.
  float DefaultWithin(platform::GameObject& object);

 private:
  struct View {
    platform::Vector3 eye;
    float yaw = 0, pitch = 0;
  };
  View CurrentView() const;
  // One frame with these keys and a turn towards the given view angles.
  void Frame(int forward, float yaw, float pitch);
  void SetCrouched(bool crouched);
  float LookTolerance() const;
  [[noreturn]] void Fail(const std::string& text) const;

  ScriptContext& c_;
  const ScriptLine& line_;
  game::PlayerController& player_;
};

}  // namespace app
