/*
 * Dresses the rooms with small decoration put together from boxes, balls and rods. DressRooms runs
 * one function per room and then hangs the curtains; the room functions place their pieces at
 * fixed spots through builders such as Picture, Rug and Blocks. A builder makes a named spot with
 * a position and a turn, then adds parts in that spot's own space, so moving the spot moves the
 * whole piece. Sizes are full extents and positions are centres, so a part resting on a surface
 * sits half its height above it.
 */
#include "scenes/gameplay/Dressing.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/ModelParts.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "scenes/gameplay/HousePlan.h"
#include "scenes/gameplay/PropParts.h"

namespace scenes {

using namespace platform;
using namespace platform::Models::parts;

namespace {

// On a wall's inner face, facing into the room along its local +Z.
constexpr float kOnWall = house::kWallThickness * 0.5f + 0.015f;

Material Flat(Color c) { return Material::Solid(c, 0.05f); }
Material Cloth(Color c) { return Material::Solid(c, 0.05f).Textured(Surface::Fabric); }

struct Painting {
  Color sky, land, sun;
};

// A framed picture: a sky, a hill and a sun or moon, enough to read as a painting at a glance.
void Picture(Scene& scene, const std::string& name, const Vector3& at, float yaw, float width, float height,
             const Painting& paint) {
  // The layers overlap in depth, but each front stands a little further out: frame 0.03, canvas
  // 0.035, land 0.039, sun 0.041. Fronts at equal depth would flicker against each other.
  GameObject& picture = parts::Spot(scene, name, at, yaw);
  Box(picture, "Frame", {0, 0, 0.015f}, {width, height, 0.03f}, Material::Solid({0.5f, 0.38f, 0.2f, 1}, 0.4f));
  Box(picture, "Canvas", {0, 0.0f, 0.032f}, {width - 0.08f, height - 0.08f, 0.006f}, Flat(paint.sky));
  // The top of the land is 0.02 below the middle whatever the height. For the nursery's 0.4 it is
  // 0.12 tall around -0.08, so from -0.14 to -0.02. A height of 0.16 or less would leave it no
  // size.
  Box(picture, "Land", {0, -height * 0.25f + 0.02f, 0.036f}, {width - 0.08f, height * 0.5f - 0.08f, 0.006f}, Flat(paint.land));
  Ball(picture, "Sun", {width * 0.22f, height * 0.18f, 0.038f}, {height * 0.2f, height * 0.2f, 0.006f}, Flat(paint.sun));
}

// Only x and z of the size count; the thickness is fixed. The field is 0.16 smaller each way,
// which leaves 0.08 of border on every side, and its top at 0.0135 clears the border's 0.012 so
// that the two do not flicker.
void Rug(Scene& scene, const std::string& name, const Vector3& at, const Vector3& size, Color color, Color border) {
  GameObject& rug = parts::Spot(scene, name, at);
  Box(rug, "Border", {0, 0.006f, 0}, {size.x, 0.012f, size.z}, Cloth(border));
  Box(rug, "Field", {0, 0.0125f, 0}, {size.x - 0.16f, 0.002f, size.z - 0.16f}, Cloth(color));
}

void Blocks(Scene& scene, const std::string& name, const Vector3& at, float yaw) {
  GameObject& blocks = parts::Spot(scene, name, at, yaw);
  const Color colours[] = {Palette::kPastelBlue, Palette::kPastelPink, Palette::kPastelMint, {0.95f, 0.8f, 0.4f, 1}};
  Box(blocks, "Block", {0, 0.04f, 0}, {0.08f, 0.08f, 0.08f}, Flat(colours[0]));
  Box(blocks, "Block", {0.1f, 0.04f, 0.02f}, {0.08f, 0.08f, 0.08f}, Flat(colours[1]), {0, 20, 0});
  // The third block lies across the first two: its centre at 0.12 puts its underside at 0.08,
  // their top, and x 0.05 is halfway between them.
  Box(blocks, "Block", {0.05f, 0.12f, 0.01f}, {0.08f, 0.08f, 0.08f}, Flat(colours[2]), {0, -15, 0});
  Box(blocks, "Block", {-0.06f, 0.04f, 0.14f}, {0.08f, 0.08f, 0.08f}, Flat(colours[3]), {0, 35, 0});
}

void Teddy(Scene& scene, const std::string& name, const Vector3& at, float yaw) {
  GameObject& bear = parts::Spot(scene, name, at, yaw);
  Material fur = Cloth({0.6f, 0.42f, 0.26f, 1});
  Material dark = Flat({0.08f, 0.06f, 0.05f, 1});
  Ball(bear, "Body", {0, 0.13f, 0}, {0.2f, 0.24f, 0.17f}, fur);
  Ball(bear, "Head", {0, 0.3f, 0.01f}, {0.15f, 0.14f, 0.14f}, fur);
  Ball(bear, "Snout", {0, 0.28f, 0.075f}, {0.06f, 0.045f, 0.05f}, Cloth({0.8f, 0.66f, 0.5f, 1}));
  // One pass per side: the sign mirrors the sideways offsets and also the tilt of the arm.
  for (float x : {-1.0f, 1.0f}) {
    Ball(bear, "Ear", {x * 0.055f, 0.37f, 0}, {0.05f, 0.05f, 0.03f}, fur);
    Ball(bear, "Eye", {x * 0.03f, 0.315f, 0.07f}, {0.018f, 0.018f, 0.01f}, dark);
    Ball(bear, "Arm", {x * 0.1f, 0.15f, 0.03f}, {0.06f, 0.13f, 0.06f}, fur, {0, 0, x * 25});
    Ball(bear, "Leg", {x * 0.06f, 0.04f, 0.08f}, {0.07f, 0.07f, 0.13f}, fur);
  }
}

void ToyBall(Scene& scene, const std::string& name, const Vector3& at, float diameter, Color a, Color b) {
  // The given point is where the ball touches the floor, so the spot goes up by half the diameter.
  GameObject& ball = parts::Spot(scene, name, at + Vector3(0, diameter * 0.5f, 0));
  Ball(ball, "Ball", Vector3::zero(), {diameter, diameter, diameter}, Flat(a));
  // A flattened ball 1% wider than the first, so it breaks through only as a thin band round the
  // middle.
  Ball(ball, "Stripe", Vector3::zero(), {diameter * 1.01f, diameter * 0.3f, diameter * 1.01f}, Flat(b));
}

void Plate(GameObject& on, const Vector3& at) {
  Rod(on, "Plate", at + Vector3(0, 0.006f, 0), 0.11f, 0.012f, Material::Solid({0.92f, 0.92f, 0.9f, 1}, 0.5f));
}

void KitchenTable(Scene& scene) {
  GameObject& table = parts::Spot(scene, "KitchenTableSetting", {-4.6f, 0.76f, 4.6f});
  Plate(table, {0.35f, 0, -0.18f});
  Plate(table, {-0.05f, 0, 0.2f});
  Rod(table, "Cup", {0.1f, 0.05f, -0.22f}, 0.04f, 0.1f, Material::Solid(Palette::kPastelBlue, 0.5f));
  Rod(table, "FruitBowl", {0.45f, 0.04f, 0.15f}, 0.12f, 0.08f, Material::Solid({0.85f, 0.84f, 0.8f, 1}, 0.5f));
  const Color fruit[] = {{0.75f, 0.15f, 0.1f, 1}, {0.85f, 0.6f, 0.1f, 1}, {0.45f, 0.65f, 0.2f, 1}};
  for (int i = 0; i < 3; ++i)
    Ball(table, "Fruit", {0.41f + 0.05f * float(i), 0.1f, 0.12f + 0.03f * float(i % 2)}, {0.07f, 0.07f, 0.07f},
                        Material::Solid(fruit[i], 0.4f));
}

void WallClock(Scene& scene, const Vector3& at, float yaw) {
  GameObject& clock = parts::Spot(scene, "KitchenClock", at, yaw);
  Rod(clock, "Rim", {0, 0, 0.02f}, 0.17f, 0.04f, Material::Solid(Palette::kDarkWood, 0.3f), {90, 0, 0});
  Rod(clock, "Face", {0, 0, 0.042f}, 0.15f, 0.006f, Flat(Palette::kPastelCream), {90, 0, 0});
  Material hand = Flat({0.05f, 0.05f, 0.05f, 1});
  // A box turns about its middle, so a hand is shifted by roughly half its length along its tilt
  // to start near the hub: half of 0.08 at 60 degrees is about (0.035, 0.02).
  Box(clock, "Hour", {0.03f, 0.02f, 0.048f}, {0.012f, 0.08f, 0.004f}, hand, {0, 0, -60});
  Box(clock, "Minute", {0, 0.05f, 0.05f}, {0.008f, 0.11f, 0.004f}, hand, {0, 0, 10});
}

// Two gathered drapes and a rod, hung as children of the window (its local +Z is the room).
void Curtains(Scene& scene, GameObject& window) {
  GameObject& curtains = Models::Group(scene, &window.transform(), "Curtains", {0, 0, 0.09f});
  Material rod = Material::Solid({0.7f, 0.6f, 0.4f, 1}, 0.7f);
  Rod(curtains, "Rail", {0, 1.32f, 0}, 0.015f, 1.9f, rod, {0, 0, 90});
  Material cloth = Cloth({0.45f, 0.22f, 0.24f, 1});
  for (float side : {-1.0f, 1.0f}) {
    for (int fold = 0; fold < 4; ++fold) {
      // Four folds a side, at 0.64, 0.715, 0.79 and 0.865 from the middle, all within the rail's
      // half length of 0.95. Every second one stands 0.015 forward, which makes the cloth look
      // gathered.
      float x = side * (0.64f + 0.075f * float(fold));
      Rod(curtains, "Fold", {x, 0.695f, 0.015f * float(fold % 2)}, 0.045f, 1.25f, cloth);
    }
    Box(curtains, "Tie", {side * 0.75f, 0.5f, 0.03f}, {0.3f, 0.04f, 0.06f}, Flat(Palette::kPastelCream));
  }
}

void HangCurtains(Scene& scene) {
  // Windows are found by exact name, and one that is not there is passed over silently, so a
  // renamed window ends up bare.
  for (const char* name : {"KitchenWindow", "NurseryWindow", "LivingRoomWindow", "BedroomWindow", "HallWindow"})
    if (GameObject* window = scene.Find(name)) Curtains(scene, *window);
}

void Kitchen(Scene& scene) {
  KitchenTable(scene);
  // The wall between the west and east rooms is at x = 0. Its minus side with a turn of -90 faces
  // the kitchen; the nursery's picture hangs on the plus side with 90.
  WallClock(scene, {-kOnWall, 1.75f, 3.4f}, -90);
}

void Nursery(Scene& scene) {
  Picture(scene, "NurseryPicture", {kOnWall, 1.5f, 3.2f}, 90, 0.5f, 0.4f,
          {Palette::kPastelBlue, Palette::kPastelMint, {1.0f, 0.9f, 0.55f, 1}});
  Blocks(scene, "NurseryBlocks", {4.9f, 0.012f, 4.4f}, 20);
  ToyBall(scene, "NurseryBall", {3.95f, 0.012f, 4.9f}, 0.16f, Palette::kPastelPink, {1, 1, 1, 1});
  Teddy(scene, "NurseryTeddy", {7.6f, 0, 2.3f}, -110);
}

void LivingRoom(Scene& scene) {
  Rug(scene, "LivingRug", {-4.6f, 0, -3.7f}, {2.6f, 0, 1.7f}, {0.42f, 0.16f, 0.14f, 1}, {0.62f, 0.5f, 0.3f, 1});
  Picture(scene, "LivingPicture", {-kOnWall, 1.55f, -3.5f}, -90, 0.8f, 0.6f,
          {{0.2f, 0.26f, 0.38f, 1}, {0.2f, 0.3f, 0.18f, 1}, {0.95f, 0.92f, 0.8f, 1}});
  ToyBall(scene, "LivingBall", {-5.9f, 0.012f, -3.3f}, 0.2f, {0.8f, 0.2f, 0.15f, 1}, {0.95f, 0.9f, 0.3f, 1});
  Blocks(scene, "LivingBlocks", {-3.8f, 0.012f, -4.1f}, -30);
}

void Bedroom(Scene& scene) {
  Rug(scene, "BedroomRug", {3.8f, 0, -3.4f}, {1.8f, 0, 1.2f}, {0.25f, 0.3f, 0.42f, 1}, {0.75f, 0.72f, 0.62f, 1});
  Picture(scene, "BedroomPicture", {kOnWall, 1.55f, -3.4f}, 90, 0.6f, 0.8f,
          {{0.12f, 0.14f, 0.24f, 1}, {0.24f, 0.2f, 0.28f, 1}, {0.85f, 0.85f, 0.78f, 1}});
  GameObject& books = parts::Spot(scene, "BedsideBooks", {7.4f, 0.55f, -2.7f}, 15);
  Box(books, "Volume", {-0.04f, 0.02f, 0}, {0.16f, 0.04f, 0.22f}, Flat({0.3f, 0.35f, 0.5f, 1}));
  Box(books, "Volume", {-0.03f, 0.055f, 0.01f}, {0.14f, 0.03f, 0.2f}, Flat({0.55f, 0.25f, 0.2f, 1}), {0, 12, 0});
  Rod(books, "Candle", {0.12f, 0.06f, 0.08f}, 0.03f, 0.12f, Flat(Palette::kPastelCream));
}

void Hall(Scene& scene) {
  Rug(scene, "HallRunner", {-1.2f, 0, 0}, {8.0f, 0, 0.9f}, {0.32f, 0.14f, 0.12f, 1}, {0.18f, 0.1f, 0.08f, 1});
  // The hall's long walls are centred on z = 1 and -1. Pictures on the north one need a turn of
  // 180 to face back into the hall, the one on the south wall needs none.
  const float north = 1 - kOnWall, south = -1 + kOnWall;
  Picture(scene, "HallPictureWest", {-1.8f, 1.55f, north}, 180, 0.5f, 0.65f,
          {{0.3f, 0.22f, 0.2f, 1}, {0.18f, 0.12f, 0.1f, 1}, {0.7f, 0.6f, 0.45f, 1}});
  Picture(scene, "HallPictureEast", {0.9f, 1.55f, north}, 180, 0.7f, 0.5f,
          {{0.18f, 0.24f, 0.3f, 1}, {0.12f, 0.2f, 0.16f, 1}, {0.8f, 0.78f, 0.7f, 1}});
  Picture(scene, "HallPictureSouth", {-0.4f, 1.55f, south}, 0, 0.6f, 0.6f,
          {{0.28f, 0.26f, 0.34f, 1}, {0.22f, 0.16f, 0.14f, 1}, {0.9f, 0.75f, 0.5f, 1}});
}

}  // namespace

void DressRooms(Scene& scene) {
  Kitchen(scene);
  Nursery(scene);
  LivingRoom(scene);
  Bedroom(scene);
  Hall(scene);
  HangCurtains(scene);
}

}  // namespace scenes
