#include "scenes/gameplay/Doors.h"

#include <memory>

#include "interaction/DialCode.h"
#include "interaction/DialReadout.h"
#include "interaction/Door.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/ItemInfo.h"
#include "interaction/Lock.h"
#include "interaction/NumberLock.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "scenes/gameplay/HousePlan.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/PlayerRig.h"

namespace scenes {

using namespace platform;

namespace {

constexpr int kNoKey = 999;  // a key no item carries: the door opens by other means
// The opening clips end at this angle and the closing clips start from it, so one picks up where
// the other stops.
constexpr float kOpenAngle = 95.0f;

// Keys are pairs of seconds and degrees about the vertical axis. The empty path means the object
// that carries the Animation, here the leaf.
std::shared_ptr<AnimationClip> Swing(const std::string& name, std::vector<std::pair<float, float>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Once);
  clip->SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::Smooth(keys));
  return clip;
}

void Interactable(GameObject& object, const std::string& name, const std::string& clue) {
  object.tag = layers::kInteractTag;
  game::ItemInfo& info = object.AddComponent<game::ItemInfo>();
  info.itemName = name;
  info.ClueTxt = clue;
}

// The door's leaf becomes the door: animations and the two sides the rays hit. No rigid body: a
// door with one is handed to physics once no padlock holds it (also after loading a save), and the
// sitter cannot push a door; these stay on their animations, the padlocked one too.
game::Door& MakeDoor(Scene& scene, GameObject& model, const std::string& clue) {
  model.AddComponent<NavMeshIgnore>();
  // The model must have a child called Leaf, as the result is used at once. The leaf's origin is
  // its hinge edge, so a turn about Y swings it.
  GameObject& leaf = model.transform().Find("Leaf")->gameObject();
  Animation& animation = leaf.AddComponent<Animation>();
  animation.playAutomatically = false;
  // Side 0 faces the hall (local -Z): from there the door swings into the room, and back.
  animation.AddClip(Swing("OpenA", {{0, 0}, {1.0f, -kOpenAngle}}));
  animation.AddClip(Swing("CloseA", {{0, -kOpenAngle}, {1.0f, 0}}));
  animation.AddClip(Swing("OpenB", {{0, 0}, {1.0f, kOpenAngle}}));
  animation.AddClip(Swing("CloseB", {{0, kOpenAngle}, {1.0f, 0}}));
  // Ends at 0, so a door that refuses to open is back at rest after 0.45 s.
  animation.AddClip(Swing("Rattle", {{0, 0}, {0.1f, -2.5f}, {0.2f, 1.5f}, {0.3f, -1.5f}, {0.45f, 0}}));
  game::Door& door = leaf.AddComponent<game::Door>();
  door.animationDoor = animation;
  // These strings have to match the names of the clips added above.
  door.openNameA = "OpenA";
  door.closeNameA = "CloseA";
  door.openNameB = "OpenB";
  door.closeNameB = "CloseB";
  door.tryOpenName = "Rattle";
  door.openSound = Sounds::Get("door_creak");
  door.closeSound = Sounds::Get("door_close");
  door.tryOpenSound = Sounds::Get("door_locked");
  door.unlockSound = Sounds::Get("lock_click");
  // The default for doors without a key; BuildDoors overwrites it for the living room.
  door.keyID = kNoKey;

  // The faces are children of the leaf and turn with it. Each is 0.02 thick and 0.03 from the
  // middle, so side 0 fills z -0.04 to -0.02 and side 1 fills 0.02 to 0.04. They never overlap,
  // and the one that is hit tells the side.
  for (int side : {0, 1}) {
    GameObject& face = scene.CreateObject(side == 0 ? "SideA" : "SideB", leaf);
    face.layer = layers::kDoors;
    face.transform().SetLocalPosition({house::kDoorWidth * 0.5f, house::kDoorHeight * 0.5f, side == 0 ? -0.03f : 0.03f});
    face.AddComponent<BoxCollider>().size = {house::kDoorWidth - 0.02f, house::kDoorHeight - 0.02f, 0.02f};
    game::DoorSiders& siders = face.AddComponent<game::DoorSiders>();
    siders.doorSideID = side;
    siders.genDoor = door;
    Interactable(face, "Door", clue);
  }
  return door;
}

game::Lock& Padlock(Scene& scene, Transform& leaf, game::Door& door, const std::string& name, float height) {
  // A root object on the leaf's hall side: a fallen padlock must not swing round with the door.
  GameObject& lock = scene.CreateObject(name);
  lock.layer = layers::kDoors;
  lock.transform().SetPositionAndRotation(leaf.TransformPoint({house::kDoorWidth - 0.12f, height, -0.07f}),
                                          leaf.rotation());
  Models::Part(lock, "Body", PrimitiveType::Box, {0, 0, 0}, {0.07f, 0.08f, 0.03f}, Material::Solid(Palette::kMetal, 0.7f));
  Models::Part(lock, "Shackle", PrimitiveType::Box, {0, 0.06f, 0}, {0.05f, 0.04f, 0.01f}, Material::Solid(Palette::kMetal, 0.7f));
  lock.AddComponent<BoxCollider>().size = {0.09f, 0.14f, 0.05f};
  Rigidbody& body = lock.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.mass = 0.4f;
  // Part of the door for paths: it falls away when opened, and the mesh is baked once.
  lock.AddComponent<NavMeshIgnore>();
  auto drop = std::make_shared<AnimationClip>("Unlock", WrapMode::Once);
  drop->SetCurve("Shackle", AnimatedProperty::LocalPositionY, AnimationCurve::Smooth({{0, 0.06f}, {0.3f, 0.09f}}));
  lock.AddComponent<Animation>().AddClip(drop);
  game::Lock& padlock = lock.AddComponent<game::Lock>();
  padlock.door = door;
  padlock.needItem = items::kPadlockKey;
  padlock.removeAfterOpen = false;
  padlock.unlockAnim = "Unlock";
  padlock.unlockSound = Sounds::Get("lock_click");
  Interactable(lock, "Padlock", "A padlock. It needs a small key.");
  return padlock;
}

GameObject& Dial(Scene& scene, game::Door& closet) {
  GameObject& root = scene.CreateObject("ClosetDial");
  root.transform().SetPosition({6.0f - house::kWallThickness * 0.5f - 0.01f, 1.35f, -0.75f});
  root.transform().SetEulerAngles({0, -90, 0});
  GameObject& numbers = Models::Part(root, "Numbers", PrimitiveType::Cylinder, {0, 0, 0}, {0.16f, 0.02f, 0.16f},
                                     Material::Solid(Palette::kPastelCream, 0.3f), {90, 0, 0});
  // On the face towards the hall, so a turn is seen.
  Models::Part(numbers, "Mark", PrimitiveType::Box, {0, 1.1f, 0.3f}, {0.12f, 0.3f, 0.4f}, Material::Solid(Palette::kDarkWood));
  game::NumberLock& lock = root.AddComponent<game::NumberLock>();
  lock.numbers = numbers;
  Ref<game::NumberLock> dial(lock);
  game::DialReadout& readout = root.AddComponent<game::DialReadout>();
  readout.dial = lock;
  for (int dir : {1, -1}) {
    GameObject& button = scene.CreateObject(dir > 0 ? "DialUp" : "DialDown", root);
    button.transform().SetLocalPosition({dir * 0.16f, 0, -0.02f});
    Models::Part(button, "Knob", PrimitiveType::Box, Vector3::zero(), {0.06f, 0.06f, 0.03f},
                 Material::Solid(dir > 0 ? Palette::kPastelMint : Palette::kPastelPink, 0.3f));
    button.AddComponent<BoxCollider>().size = {0.07f, 0.07f, 0.05f};
    game::InteractCallEvent& call = button.AddComponent<game::InteractCallEvent>();
    if (dir > 0)
      call.interactEvent.Add(dial, &game::NumberLock::onadd);
    else
      call.interactEvent.Add(dial, &game::NumberLock::onLess);
    Interactable(button, dir > 0 ? "Dial +" : "Dial -", "");
    (dir > 0 ? readout.up : readout.down) = button.GetComponent<game::ItemInfo>();
  }
  game::DialCode& code = root.AddComponent<game::DialCode>();
  code.dial = lock;
  code.door = closet;
  code.code = 7;
  return root;
}

}  // namespace

HouseDoors BuildDoors(Scene& scene, const house::Shell& shell) {
  HouseDoors result;
  for (const char* name : {"KitchenDoor", "NurseryDoor"})
    result.doors[name] = MakeDoor(scene, *shell.doors.at(name), "");
  game::Door& living = MakeDoor(scene, *shell.doors.at("LivingDoor"), "Locked. The key must be somewhere in the kitchen.");
  living.locked = true;
  living.keyID = items::kLivingRoomKey;
  result.doors["LivingDoor"] = living;

  game::Door& bedroom = MakeDoor(scene, *shell.doors.at("BedroomDoor"), "Two padlocks hold it shut.");
  Transform& leaf = bedroom.transform();
  result.padlocks.push_back(Padlock(scene, leaf, bedroom, "PadlockTop", 1.45f));
  result.padlocks.push_back(Padlock(scene, leaf, bedroom, "PadlockBottom", 0.75f));
  // One for each Padlock call above; change both together.
  bedroom.locksCount = 2;
  result.doors["BedroomDoor"] = bedroom;

  // The dial holds the closet like a padlock would: the enemy cannot open it either.
  game::Door& closet = MakeDoor(scene, *shell.doors.at("ClosetDoor"), "A number dial keeps it shut. The kitchen note has the code.");
  // DialCode takes this from 1 to 0 when the number fits. It returns early while the count is 0,
  // so without this line the dial would do nothing.
  closet.locksCount = 1;
  result.doors["ClosetDoor"] = closet;
  result.dial = Dial(scene, closet);
  return result;
}

}  // namespace scenes
