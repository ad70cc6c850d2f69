// The baby and the enemy.
#include "platform/core/Scene.h"
#include "platform/render/ModelParts.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"

namespace platform::Models {

using namespace parts;

// Builds the two characters from rounded primitives, facing +Z, with the left side at -X. Paired
// parts come from loops over side = -1 and 1, which mirrors positions and angles and picks the
// names that animation looks up. Joints that must turn are empty groups at the pivot with the
// visible parts offset from them, so turning the group swings the limb or head.
GameObject& Baby(Scene& scene, Transform* parent) {
  GameObject& baby = Group(scene, parent, "BabyModel");
  // The parts hang under one group, so the figure can be posed (held in the arms) without
  // touching the root that physics and the places move.
  GameObject& figure = Group(scene, &baby.transform(), "Figure");
  Material onesie = Material::Solid(Palette::kPastelBlue, 0.1f).Textured(Surface::Knit);
  Material skin = Material::Solid(Palette::kSkin, 0.2f);
  Material dark = Material::Solid({0.08f, 0.06f, 0.06f, 1}, 0.6f);
  Ball(figure, "Body", {0, 0.17f, 0}, {0.3f, 0.32f, 0.26f}, onesie);
  for (float side : {-1.0f, 1.0f}) {
    Pill(figure, side < 0 ? "LeftLeg" : "RightLeg", {side * 0.08f, 0.05f, 0.09f}, 0.045f, 0.2f, onesie, {90, 0, 0});
    // Multiplying the roll by `side` mirrors it, so both arms' lower ends swing outwards to the
    // hands at 0.19 m.
    Pill(figure, side < 0 ? "LeftArm" : "RightArm", {side * 0.15f, 0.2f, 0.03f}, 0.038f, 0.17f, onesie, {20, 0, side * 35});
    Ball(figure, "Hand", {side * 0.19f, 0.13f, 0.07f}, {0.06f, 0.06f, 0.06f}, skin);
  }
  // The pivot is at the top of the body, 0.17 + 0.16 = 0.33 m, so the head turns at the neck and
  // carries the face parts along.
  GameObject& head = Group(scene, &figure.transform(), "Head", {0, 0.33f, 0});
  Ball(head, "Face", {0, 0.1f, 0}, {0.24f, 0.23f, 0.23f}, skin);
  // Wider than the face but set 2 cm back and 4 cm up, so it wraps the head without covering the
  // eyes.
  Ball(head, "Bonnet", {0, 0.14f, -0.02f}, {0.26f, 0.2f, 0.24f}, Material::Solid(Palette::kPastelPink, 0.1f));
  for (float side : {-1.0f, 1.0f}) {
    Ball(head, "Eye", {side * 0.045f, 0.1f, 0.105f}, {0.028f, 0.034f, 0.02f}, dark);
    Ball(head, "Cheek", {side * 0.07f, 0.065f, 0.095f}, {0.045f, 0.03f, 0.02f}, Material::Solid({1.0f, 0.66f, 0.66f, 1}));
  }
  Ball(head, "Mouth", {0, 0.045f, 0.11f}, {0.03f, 0.015f, 0.015f}, Material::Solid({0.75f, 0.4f, 0.42f, 1}));
  return baby;
}

GameObject& Enemy(Scene& scene, Transform* parent) {
  GameObject& enemy = Group(scene, parent, "EnemyModel");
  Material body = Material::Solid(Palette::kEnemy, 0.25f);
  Material rags = Material::Solid({0.07f, 0.07f, 0.08f, 1}, 0.05f);
  Pill(enemy, "Torso", {0, 1.38f, 0}, 0.17f, 0.75f, body);
  Box(enemy, "Coat", {0, 1.2f, 0}, {0.36f, 0.7f, 0.2f}, rags);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& leg = Group(scene, &enemy.transform(), side < 0 ? "LeftLeg" : "RightLeg", {side * 0.09f, 0.98f, 0});
    // Hangs its full 0.98 m from the hip at 0.98, so the foot just reaches the floor. Change both
    // together.
    Pill(leg, "Limb", {0, -0.49f, 0}, 0.055f, 0.98f, body);
    GameObject& arm = Group(scene, &enemy.transform(), side < 0 ? "LeftArm" : "RightArm", {side * 0.23f, 1.68f, 0});
    Pill(arm, "Limb", {side * 0.02f, -0.43f, 0}, 0.04f, 0.9f, body, {0, 0, side * 4});
    // Long fingers: the strike should read from across a room.
    for (int f = -1; f <= 1; ++f)
      Pill(arm, "Finger", {side * 0.03f + f * 0.018f, -0.95f, 0.01f}, 0.011f, 0.16f, body);
  }
  GameObject& head = Group(scene, &enemy.transform(), "Head", {0, 1.82f, 0});
  Pill(head, "Neck", {0, 0.05f, 0}, 0.045f, 0.14f, body);
  Ball(head, "Skull", {0, 0.2f, 0.01f}, {0.19f, 0.27f, 0.22f}, body);
  Material eyes = Material::Emissive({0.1f, 0.2f, 0.1f, 1}, Palette::kDanger, 1.4f);
  // The eyes are centred on the skull's surface, so about half of each shows; moved further back
  // they would sink out of sight.
  Ball(head, "LeftEye", {-0.045f, 0.22f, 0.105f}, {0.026f, 0.018f, 0.015f}, eyes);
  Ball(head, "RightEye", {0.045f, 0.22f, 0.105f}, {0.026f, 0.018f, 0.015f}, eyes);
  return enemy;
}

}  // namespace platform::Models
