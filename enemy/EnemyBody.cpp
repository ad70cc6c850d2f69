/*
 * Builds the enemy's jointed body from simple shapes and writes its walking and striking curves
 * into animation clips. BuildEnemyBody makes a tree of named joints and AnimateEnemyBody drives
 * them by path, so the names in both must stay equal. Arms hang under the torso and bend with it,
 * while legs and head hang under the root and do not. Key times are fractions of the clip's
 * length, so a clip needs its length before it is filled.
 */
#include "enemy/EnemyBody.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/ModelParts.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"

namespace game {

using namespace platform;
using namespace platform::Models;
using namespace platform::Models::parts;

namespace {

const Material& Skin() {
  static const Material m = Material::Solid(Palette::kEnemy, 0.25f);
  return m;
}

// A leg from the hip down: thigh, knee, shin and a long foot.
void Leg(Scene& scene, Transform& root, float side) {
  // Side is -1 for left and 1 for right. The heights add up to the floor: hip 0.98, knee 0.49
  // lower, foot 0.47 below that, which leaves 0.02, half the foot's thickness.
  GameObject& hip = Group(scene, &root, side < 0 ? "LeftLeg" : "RightLeg", {side * 0.09f, 0.98f, 0});
  Pill(hip, "Thigh", {0, -0.24f, 0}, 0.06f, 0.5f, Skin());
  GameObject& knee = Group(scene, &hip.transform(), "Knee", {0, -0.49f, 0});
  Pill(knee, "Shin", {0, -0.24f, 0}, 0.05f, 0.5f, Skin());
  Box(knee, "Foot", {0, -0.47f, 0.06f}, {0.08f, 0.04f, 0.22f}, Skin());
}

// An arm from the shoulder down: upper arm, elbow, forearm and three long fingers.
void Arm(Scene& scene, Transform& torso, float side) {
  // Placed in the torso's space: 0.68 above the torso's 1.0 is 1.68 above the root.
  GameObject& shoulder = Group(scene, &torso, side < 0 ? "LeftArm" : "RightArm", {side * 0.23f, 0.68f, 0});
  Pill(shoulder, "Upper", {side * 0.01f, -0.22f, 0}, 0.042f, 0.46f, Skin(), {0, 0, side * 4});
  GameObject& elbow = Group(scene, &shoulder.transform(), "Elbow", {side * 0.02f, -0.45f, 0});
  Pill(elbow, "Fore", {0, -0.22f, 0}, 0.036f, 0.46f, Skin());
  // Long fingers: the strike should read from across a room.
  for (int f = -1; f <= 1; ++f)
    Pill(elbow, "Finger", {f * 0.018f, -0.52f, 0.01f}, 0.011f, 0.18f, Skin(), {8, 0, f * 6.0f});
}

void Face(Scene& scene, Transform& root) {
  GameObject& head = Group(scene, &root, "Head", {0, 1.82f, 0});
  Pill(head, "Neck", {0, 0.05f, 0}, 0.045f, 0.14f, Skin());
  // 1.82 + 0.2 + half of 0.27 puts the crown at about 2.15 m.
  Ball(head, "Skull", {0, 0.2f, 0.01f}, {0.19f, 0.27f, 0.22f}, Skin());
  Material hollow = Material::Solid({0.015f, 0.015f, 0.02f, 1}, 0.02f);
  Material eyes = Material::Emissive({0.1f, 0.2f, 0.1f, 1}, Palette::kDanger, 1.4f);
  for (float side : {-1.0f, 1.0f}) {
    Ball(head, side < 0 ? "LeftSocket" : "RightSocket", {side * 0.045f, 0.22f, 0.1f}, {0.05f, 0.035f, 0.02f}, hollow);
    // The eye sits 0.005 further forward than its socket, so the dark ball does not cover it.
    Ball(head, side < 0 ? "LeftEye" : "RightEye", {side * 0.045f, 0.22f, 0.105f}, {0.026f, 0.018f, 0.015f}, eyes);
    Box(head, side < 0 ? "LeftBrow" : "RightBrow", {side * 0.05f, 0.25f, 0.105f}, {0.06f, 0.012f, 0.02f}, Skin(),
        {0, 0, side * -14});
    Ball(head, side < 0 ? "LeftCheek" : "RightCheek", {side * 0.06f, 0.15f, 0.09f}, {0.04f, 0.06f, 0.02f}, hollow);
  }
  // A mouth hanging open, longer than a person's.
  Ball(head, "Mouth", {0, 0.11f, 0.1f}, {0.045f, 0.1f, 0.02f}, hollow);
}

// Spreads the values evenly from 0 to length, both ends included: five values over 2 s get keys at
// 0, 0.5, 1, 1.5 and 2.
CurvePoints Cycle(float length, std::initializer_list<float> quarterValues) {
  CurvePoints points;
  float t = 0;
  for (float v : quarterValues) {
    points.push_back({t, v});
    t += length / float(quarterValues.size() - 1);
  }
  return points;
}

// Each curve ends on its first value, so a looping clip has no jump. The right leg runs two keys,
// half a cycle, apart from the left, and each arm swings against the leg on its side. The left
// knee reaches 55 at the third quarter, while that leg comes forward from 25 to -25.
void WalkCycle(AnimationClip& clip) {
  float l = clip.length();
  // A positive X angle swings a hanging limb back; a knee bends the same way.
  auto set = [&](const std::string& path, std::initializer_list<float> values) {
    clip.SetCurve("EnemyModel/" + path, AnimatedProperty::LocalEulerX, AnimationCurve::Smooth(Cycle(l, values)));
  };
  set("LeftLeg", {-25, 0, 25, 0, -25});
  set("RightLeg", {25, 0, -25, 0, 25});
  set("LeftLeg/Knee", {5, 10, 15, 55, 5});
  set("RightLeg/Knee", {15, 55, 5, 10, 15});
  set("Torso/LeftArm", {20, 0, -20, 0, 20});
  set("Torso/RightArm", {-20, 0, 20, 0, -20});
  set("Torso/LeftArm/Elbow", {-15, -25, -35, -25, -15});
  set("Torso/RightArm/Elbow", {-35, -25, -15, -25, -35});
  set("Torso", {6, 8, 6, 8, 6});  // stooped, bobbing with each step
  clip.SetCurve("EnemyModel/Torso", AnimatedProperty::LocalEulerZ, AnimationCurve::Smooth(Cycle(l, {3, 0, -3, 0, 3})));
}

void Strike(AnimationClip& clip) {
  float l = clip.length();
  CurvePoints arm{{0, 0}, {l * 0.3f, -165}, {l * 0.42f, -40}, {l * 0.7f, -30}, {l, 0}};
  CurvePoints elbow{{0, 0}, {l * 0.3f, -70}, {l * 0.42f, 0}, {l, 0}};
  for (const char* side : {"LeftArm", "RightArm"}) {
    std::string path = std::string("EnemyModel/Torso/") + side;
    clip.SetCurve(path, AnimatedProperty::LocalEulerX, AnimationCurve::Smooth(arm));
    clip.SetCurve(path + "/Elbow", AnimatedProperty::LocalEulerX, AnimationCurve::Smooth(elbow));
  }
  clip.SetCurve("EnemyModel/Torso", AnimatedProperty::LocalEulerX,
                AnimationCurve::Smooth({{0, 0}, {l * 0.3f, -10}, {l * 0.42f, 25}, {l * 0.7f, 18}, {l, 0}}));
}

}  // namespace

GameObject& BuildEnemyBody(Scene& scene, Transform* parent) {
  GameObject& body = Group(scene, parent, "EnemyModel");
  for (float side : {-1.0f, 1.0f}) Leg(scene, body.transform(), side);
  GameObject& torso = Group(scene, &body.transform(), "Torso", {0, 1.0f, 0});
  Pill(torso, "Ribs", {0, 0.38f, 0}, 0.17f, 0.75f, Skin());
  Box(torso, "Coat", {0, 0.2f, 0}, {0.36f, 0.7f, 0.2f}, Material::Solid({0.07f, 0.07f, 0.08f, 1}, 0.05f));
  for (float side : {-1.0f, 1.0f}) Arm(scene, torso.transform(), side);
  Face(scene, body.transform());
  return body;
}

void AnimateEnemyBody(Animator& animator) {
  if (!animator.controller) return;
  for (const AnimatorStateDefinition& state : animator.controller->states()) {
    // A state without a clip is passed over, and states of other names keep their curves.
    if (!state.clip) continue;
    if (state.name == "Walk") WalkCycle(*state.clip);
    else if (state.name == "HitOpen" || state.name == "HitBed") Strike(*state.clip);
  }
}

}  // namespace game
