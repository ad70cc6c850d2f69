// Script commands for playing: put the player within reach of an object, move the body to an
// object, aim the view, and compare positions and rotations.
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "app/ScriptRunner.h"
#include "app/Sitter.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"

namespace app {

namespace {
using namespace platform;

// Reach of the interaction ray in the game's scenes, with a margin.
constexpr float kReach = 2.2f;

// World-space offset from body to camera as they stand now. Adding it to a candidate position
// gives the eye there without moving the player; with no camera the eye is taken as 0.7 above the
// body.
Vector3 EyeOffset(game::PlayerController& player) {
  Transform* camera = player.cameraTransform.Get();
  return camera ? camera->position() - player.transform().position() : Vector3(0, 0.7f, 0);
}

// Turns the body towards `target` and tilts the camera to it.
void Aim(game::PlayerController& player, const Vector3& target) {
  Transform& body = player.transform();
  Vector3 eye = body.position() + EyeOffset(player);
  Vector3 to = target - eye;
  // atan2(x, z) measures from +Z, so a target straight along +X gives 90 degrees. For pitch, a
  // target 1 below the eye and 1 away gives atan2(-1, 1) = -45, negated to 45.
  float yaw = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
  float flat = std::sqrt(to.x * to.x + to.z * to.z);
  float pitch = -std::atan2(to.y, flat) * Mathf::Rad2Deg;  // positive X looks down
  // The body takes only the yaw, so it stays upright; the tilt goes to the camera's local
  // rotation, on top of the body's turn.
  body.SetRotation(Quaternion::Euler(0, yaw, 0));
  if (Transform* camera = player.cameraTransform.Get()) camera->SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
}

// Prefers a point on the navigation mesh within 1.5. Failing that, a ray starts 1 above the point
// and runs 4 down, so it finds solid floor as far as 3 below; nullopt means neither found any.
std::optional<Vector3> FloorBelow(const Vector3& point) {
  if (auto onMesh = NavMesh::SamplePosition(point, 1.5f)) return *onMesh;
  RaycastHit hit;
  if (Physics::Raycast(point + Vector3(0, 1.0f, 0), Vector3::down(), hit, 4.0f, Physics::kDefaultRaycastLayers,
                       QueryTriggerInteraction::Ignore))
    return hit.point;
  return std::nullopt;
}

bool BodyFits(game::PlayerController& player, const Vector3& bodyPosition) {
  CharacterController* mover = player.characterController.Get();
  // Three slightly slimmed spheres stand in for the capsule. With height 2 and radius 0.5, the
  // radius becomes 0.45 and half 0.55, so the spheres sit at -0.5, 0 and 0.55. The extra 0.05 on
  // the lowest keeps it from touching the floor the body stands on.
  float radius = mover ? mover->radius * 0.9f : 0.25f;
  float half = mover ? mover->height / 2 - radius : 0.6f;
  for (float dy : {-half + 0.05f, 0.0f, half}) {
    // The player's own colliders are excused below: the body has not moved yet and may overlap the
    // spot being tried.
    for (Collider* c : Physics::OverlapSphere(bodyPosition + Vector3(0, dy, 0), radius, Physics::kAllLayers,
                                              QueryTriggerInteraction::Ignore))
      if (!c->transform().IsChildOf(player.transform())) return false;
  }
  return true;
}

// Body position standing on `floor`.
Vector3 StandingAt(game::PlayerController& player, const Vector3& floor) {
  CharacterController* mover = player.characterController.Get();
  // The capsule's bottom lies height / 2 - center.y below the body's origin, so this lift puts it
  // on the floor. Height 2 with a centre at 0 gives 1, plus a 0.02 gap.
  float lift = mover ? mover->height / 2 - mover->center.y : 0.9f;
  return floor + Vector3(0, lift + 0.02f, 0);
}

bool SeesFrom(game::PlayerController& player, const Vector3& body, GameObject& object, const Vector3& target) {
  Vector3 eye = body + EyeOffset(player);
  Vector3 to = target - eye;
  RaycastHit hit;
  // The ray is only kReach long, so this tests distance and line of sight at once: a wall in front
  // of the object is hit first and fails IsPartOf.
  if (!Physics::Raycast(eye, to.normalized(), hit, kReach, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore))
    return false;
  return IsPartOf(hit.gameObject, object);
}

// Runs frames until the body stops sinking onto the floor (at most half a second), so the view
// aimed afterwards stays on target.
void Settle(ScriptContext& c, game::PlayerController& player) {
  constexpr int kMostFrames = 30;
  float lastY = player.transform().position().y;
  for (int frame = 0, still = 0; frame < kMostFrames && still < 2 && !c.engine.app().quitRequested(); ++frame) {
    c.Frames(1);
    float y = player.transform().position().y;
    still = std::abs(y - lastY) < 1e-4f ? still + 1 : 0;
    lastY = y;
  }
}

void Place(ScriptContext& c, const ScriptLine& line) {
  GameObject& object = c.Object(line, line.args[0]);
  game::PlayerController& player = Player(c, line);
  Vector3 target = AimPoint(object);
  Vector3 from = player.transform().position() - target;
  float start = std::atan2(from.z, from.x);
  for (float distance : {1.0f, 1.3f, 0.7f, 1.6f}) {
    for (int step = 0; step < 16; ++step) {
      // Nearest to where the player already is first.
      float angle = start + float((step + 1) / 2) * (step % 2 ? 1.0f : -1.0f) * Mathf::PI / 8.0f;
      Vector3 around = target + Vector3(std::cos(angle), 0, std::sin(angle)) * distance;
      std::optional<Vector3> floor = FloorBelow(Vector3(around.x, target.y - 0.5f, around.z));
      if (!floor) continue;
      Vector3 body = StandingAt(player, *floor);
      if (!BodyFits(player, body) || !SeesFrom(player, body, object, target)) continue;
      player.transform().SetPosition(body);
      Settle(c, player);
      Aim(player, target);
      return;
    }
  }
  c.Malformed(line, "cannot place the player within reach of \"" + line.args[0] + "\"");
}

// Copies the object's position as it is, with none of the floor, fit or view checks of Place.
void Teleport(ScriptContext& c, const ScriptLine& line) {
  GameObject& object = c.Object(line, line.args[0]);
  Player(c, line).transform().SetPosition(object.transform().position());
}

void AimAt(ScriptContext& c, const ScriptLine& line) {
  GameObject& object = c.Object(line, line.args[0]);
  Aim(Player(c, line), AimPoint(object));
}

// expect_near A B D (`far` false) and expect_far A B D (`far` true).
void ExpectDistance(ScriptContext& c, const ScriptLine& line, bool far) {
  GameObject& a = c.Object(line, line.args[0]);
  GameObject& b = c.Object(line, line.args[1]);
  float limit = c.ParseFloat(line, line.args[2]);
  float distance = Vector3::Distance(a.transform().position(), b.transform().position());
  if (far ? !(distance >= limit) : distance > limit)
    c.Expected(line, fmt::format("\"{}\" {} {:g} of \"{}\"", line.args[0], far ? "at least" : "within", limit, line.args[1]),
               fmt::format("{:.3g} apart", distance));
}

// World rotation against Euler degrees, as the angle between the two rotations, so equal
// rotations written with other angles (0 180 0 and 180 0 180) agree.
void ExpectRotation(ScriptContext& c, const ScriptLine& line) {
  GameObject& object = c.Object(line, line.args[0]);
  Vector3 expected(c.ParseFloat(line, line.args[1]), c.ParseFloat(line, line.args[2]), c.ParseFloat(line, line.args[3]));
  float tolerance = float(c.ParseNumber(line, line.args[4], 0, 360));
  Quaternion rotation = object.transform().rotation();
  float off = Quaternion::Angle(rotation, Quaternion::Euler(expected));
  if (!(off <= tolerance)) {
    Vector3 got = rotation.eulerAngles() + Vector3(0, 0, 0);  // adding zero prints -0 as 0
    c.Expected(line, fmt::format("\"{}\" at ({:g}, {:g}, {:g}) within {:g} degrees", line.args[0], expected.x, expected.y,
                                 expected.z, tolerance),
               fmt::format("({:.1f}, {:.1f}, {:.1f}), {:.1f} degrees off", got.x, got.y, got.z, off));
  }
}
}  // namespace

void RegisterGameplayCommands() {
  ScriptRunner::Register("place", 1, 1, Place);
  ScriptRunner::Register("teleport", 1, 1, Teleport);
  ScriptRunner::Register("aim", 1, 1, AimAt);
  ScriptRunner::Register("expect_near", 3, 3, [](ScriptContext& c, const ScriptLine& line) { ExpectDistance(c, line, false); });
  ScriptRunner::Register("expect_far", 3, 3, [](ScriptContext& c, const ScriptLine& line) { ExpectDistance(c, line, true); });
  ScriptRunner::Register("expect_rotation", 5, 5, ExpectRotation);
}

}  // namespace app
