#include "app/Steering.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/InputDriver.h"
#include "app/ScriptRunner.h"
#include "app/Sitter.h"
#include "app/SitterPath.h"
#include "platform/core/Engine.h"
#include "platform/physics/CharacterController.h"
#include "player/PlayerController.h"

namespace app {

using namespace platform;

namespace {
// Looking within this of the aim point counts as on it.
constexpr float kLookToleranceDegrees = 0.75f;
// Walking starts once the body faces the next corner this closely, and turns in place otherwise.
constexpr float kWalkConeDegrees = 35.0f;
constexpr float kReplanSeconds = 0.25f;
// A walk counts as getting somewhere when the rest of its path shrinks by this much.
constexpr float kProgressMetres = 0.1f;

std::string At(const Vector3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The first corner after the start that the body has not reached yet.
Vector3 NextCorner(const NavMeshPath& path, const Vector3& body, float reached) {
  for (size_t i = 1; i < path.corners.size(); ++i)
    if (FlatDistance(body, path.corners[i]) > reached) return path.corners[i];
  return path.corners.back();
}
}  // namespace

Vector2 LookAxesFor(float yawError, float pitchError, float sensitivity, float dt, float maxRate, float step) {
  float degreesPerUnit = 2.0f * sensitivity * dt;
  if (!(degreesPerUnit > 0.0f)) return {0, 0};
  float most = maxRate * dt;
  auto axis = [&](float error) {
    float value = std::clamp(error, -most, most) / degreesPerUnit;
    return step > 0.0f ? std::round(value / step) * step : value;
  };
  return {axis(yawError), axis(pitchError)};
}

Steering::Steering(ScriptContext& c, const ScriptLine& line, game::PlayerController& player)
    : c_(c), line_(line), player_(player) {}

Steering::View Steering::CurrentView() const {
  Transform& view = ViewOf(player_);
  Vector3 forward = view.forward();
  // Straight up or down the view has no heading of its own; the body's is the one that turns.
  Vector3 heading = std::hypot(forward.x, forward.z) > 0.1f ? forward : player_.transform().forward();
  return {view.position(), YawOf(heading), PitchOf(forward)};
}

float Steering::LookTolerance() const {
  // A driver that turns in whole mouse counts cannot land closer than half a count.
  float count = c_.input.lookStep() * 2.0f * player_.mouseSensetivity * c_.engine.time().deltaTime;
  return std::max(kLookToleranceDegrees, 0.6f * count);
}

void Steering::Frame(int forward, float yawError, float pitchError) {
  Vector2 look = LookAxesFor(yawError, pitchError, player_.mouseSensetivity, c_.engine.time().deltaTime, kTurnRate,
                             c_.input.lookStep());
  c_.input.Move(forward, 0);
  c_.input.Look(look.x, player_.invertLook ? -look.y : look.y);
  c_.Frames(1);
}

void Steering::Fail(const std::string& text) const {
  c_.input.ReleaseAll();
  throw ScriptFailure(1, "line " + std::to_string(line_.number) + ": " + text);
}

void Steering::LookAt(GameObject& object) {
  Vector3 target = AimPoint(object);
  float off = 0;
  for (float waited = 0; waited <= kLookSeconds; waited += c_.engine.time().unscaledDeltaTime) {
    View view = CurrentView();
    Vector3 to = target - view.eye;
    float yawError = Mathf::DeltaAngle(view.yaw, YawOf(to));
    float pitchError = PitchOf(to) - view.pitch;
    off = std::max(std::abs(yawError), std::abs(pitchError));
    if (off <= LookTolerance()) {
      // One still frame, so what reacts to the view (the prompts) has seen where it ended.
      Frame(0, 0, 0);
      return;
    }
    if (c_.engine.app().quitRequested()) break;
    Frame(0, yawError, pitchError);
  }
  Fail(fmt::format("expected the view on {} got {:.1f} degrees off after {:g} s", Quoted(line_.args[0]), off,
                   kLookSeconds));
}

float Steering::DefaultWithin(GameObject& object) {
  // Stops short of the full reach, so the ray still meets the near face of the object.
  float reach = ReachOf(player_).distance * 0.85f;
  float rise = CurrentView().eye.y - AimPoint(object).y;
  return std::max(0.5f, std::sqrt(std::max(0.0f, reach * reach - rise * rise)));
}

void Steering::SetCrouched(bool crouched) {
  // With hold-to-crouch the button stays down for as long as the walk is to be crouched.
  if (player_.crouchHold) c_.input.HoldButton("Crouch", crouched);
  for (float waited = 0; player_.crouch != crouched; waited += c_.engine.time().unscaledDeltaTime) {
    if (waited > 1.0f || c_.engine.app().quitRequested()) {
      // Under a low ceiling a player cannot stand up either, and walks on crouched.
      if (!crouched) return;
      Fail("the sitter could not crouch (it cannot move or is off the floor)");
    }
    c_.input.Move(0, 0);
    if (!player_.crouchHold) c_.input.PressButton("Crouch");
    c_.Frames(1);
    // The capsule takes a few frames to change height; the next press waits for them.
    if (player_.crouch != crouched) c_.Frames(5);
  }
}

void Steering::WalkTo(GameObject& object, float within, bool crouched) {
  CharacterController* mover = player_.characterController.Get();
  if (!mover) c_.Malformed(line_, "the player has no capsule mover to walk with");
  SetCrouched(crouched);
  NavMesh* mesh = c_.engine.scenes().GetActiveScene().Extension<SitterNavMesh>().For(*mover);
  if (!mesh) Fail("walk_to " + Quoted(line_.args[0]) + ": the scene has no walkable floor");
  Vector3 target = AimPoint(object);
  NavMeshPath path;
  float best = std::numeric_limits<float>::infinity();
  float sincePlan = kReplanSeconds, sinceProgress = 0;
  while (!c_.engine.app().quitRequested()) {
    Vector3 body = player_.transform().position();
    View view = CurrentView();
    if (FlatDistance(body, target) <= within && InSight(player_, object, view.eye)) break;
    if (sincePlan >= kReplanSeconds) {
      sincePlan = 0;
      if (!mesh->Path(body, target, path)) Fail("walk_to " + Quoted(line_.args[0]) + ": no path from " + At(body));
      float remaining = PathLength(path);
      if (remaining < best - kProgressMetres) {
        best = remaining;
        sinceProgress = 0;
      }
    }
    float reached = std::max(0.2f, 1.5f * player_.moveSpeed * c_.engine.time().deltaTime);
    if (FlatDistance(body, path.corners.back()) <= reached) {
      float distance = FlatDistance(body, target);
      if (distance > within)
        Fail(fmt::format("expected the sitter within {:g} of {} got {:.2f} away at the end of the path {}", within,
                         Quoted(line_.args[0]), distance, At(body)));
      Fail("expected " + Quoted(line_.args[0]) + " in sight got something in between at the end of the path " + At(body));
    }
    if (sinceProgress > kBlockedSeconds) Fail("walk_to " + Quoted(line_.args[0]) + " blocked at " + At(body));
    float yawError = Mathf::DeltaAngle(YawOf(player_.transform().forward()), YawOf(NextCorner(path, body, reached) - body));
    Frame(std::abs(yawError) < kWalkConeDegrees ? 1 : 0, yawError, -view.pitch);
    float dt = c_.engine.time().unscaledDeltaTime;
    sincePlan += dt;
    sinceProgress += dt;
  }
  c_.input.Move(0, 0);
  c_.input.Look(0, 0);
}

}  // namespace app
