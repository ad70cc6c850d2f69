#pragma once
// The sitter as scripts see it: the player's body, its view, its reach and where it looks at
// an object.
#include "platform/core/Math.h"

namespace platform {
class Camera;
class CharacterController;
class GameObject;
class Transform;
}  // namespace platform

namespace game {
class Interact;
class PlayerController;
}  // namespace game

namespace app {

class ScriptContext;
struct ScriptLine;

// The object tagged "Player" with a PlayerController; a malformed line without one.
game::PlayerController& Player(ScriptContext& c, const ScriptLine& line);

// Where to look at: the centre of the object's first solid collider, else its position.
platform::Vector3 AimPoint(platform::GameObject& object);
bool IsPartOf(const platform::GameObject* hit, const platform::GameObject& object);

struct Reach {
  float distance = 2.2f;
  unsigned layers = ~(1u << 2);  // what rays hit by default
};
// The interaction ray of the player's view, or the defaults when it has none.
Reach ReachOf(game::PlayerController& player);

// Where the view is: the main camera under the player, else its camera pivot.
platform::Transform& ViewOf(game::PlayerController& player);

// Body yaw and view pitch in degrees: yaw from +Z towards +X, pitch up positive.
float YawOf(const platform::Vector3& direction);
float PitchOf(const platform::Vector3& direction);

// Distance on the floor plan.
float FlatDistance(const platform::Vector3& a, const platform::Vector3& b);

// Whether a ray of the player's interaction layers from `eye` meets nothing before the aim
// point of `object` but the object itself.
bool InSight(game::PlayerController& player, platform::GameObject& object, const platform::Vector3& eye);

}  // namespace app
