#pragma once
// The gameplay fixture with the interaction ray on the player's camera, its prompts, and makers
// for the objects the ray deals with (items, doors, padlocks, holders).
#include <memory>
#include <set>
#include <string>

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "interaction/Door.h"
#include "interaction/Interact.h"
#include "interaction/Item.h"
#include "interaction/ItemInfo.h"
#include "interaction/Lock.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Prefs.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "scenes/gameplay/Layers.h"
#include "support/GameplayFixture.h"

namespace interaction_test {

inline constexpr int kPlayerLayer = scenes::layers::kPlayer;
inline constexpr int kHeldLayer = scenes::layers::kHeldItem;  // the sitter's item camera layer
inline const char* const kTag = scenes::layers::kInteractTag;

struct Room : testing_support::Gameplay {
  platform::Ref<game::Interact> ray;
  platform::Ref<platform::GameObject> interactButton, nameBar;
  platform::Ref<platform::Text> barText;
  platform::Ref<platform::Image> dropIcon;
  platform::Ref<platform::Animation> handAnimation;
};

// A clip turning its object about the up axis from one angle to another in `seconds`.
inline platform::AnimationClipPtr TurnClip(const std::string& name, float from, float to, float seconds) {
  auto clip = std::make_shared<platform::AnimationClip>(name);
  clip->SetRotationCurve("", platform::QuaternionCurve({{0.0f, platform::Quaternion::Euler(0, from, 0)},
                                                        {seconds, platform::Quaternion::Euler(0, to, 0)}}));
  return clip;
}

class InteractionTest : public testing_support::GameplayTest {
 protected:
  Room room;

  // Level 0 of the given kinds; returns once the player has respawned and can look around.
  void BuildRoom(std::initializer_list<game::TaskState> kinds, Customize more = {}) {
    using namespace platform;
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    testing_support::Gameplay g = BuildGameplay([&](Scene& s, testing_support::Gameplay& gp) {
      Physics::IgnoreLayerCollision(kPlayerLayer, kHeldLayer);
      gp.controller->Levelmanger.levelData.resize(5);
      gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, kinds);
      game::Interact& ray = scenes::AddInteractRay(gp.rig);
      room.ray = ray;
      room.interactButton = Panel(s, "interactButton");
      room.nameBar = Panel(s, "InteractBar");
      GameObject& canvas = *s.Find("Canvas");
      room.barText = UI::CreateText(canvas, "barTxt", UI::kCenter, {300, 40}, {}, "");
      ray.interactButton = room.interactButton;
      ray.InteractBar = room.nameBar;
      ray.barTxt = room.barText;
      room.dropIcon = UI::CreateImage(canvas, "DropButton", UI::kBottomLeft, {80, 80}, {}, nullptr);
      gp.inventory->DropButton = room.dropIcon;
      Animation& hand = *gp.inventory->handsPos[0]->gameObject().GetComponent<Animation>();
      hand.AddClip(testing_support::EmptyClip("UseKey", 0.5f));
      room.handAnimation = hand;
      if (more) more(s, gp);
    });
    static_cast<testing_support::Gameplay&>(room) = g;
    engine->RunSeconds(3.2);
  }

  platform::Scene& ActiveScene() { return engine->scenes().GetActiveScene(); }

  // A static box in the air with the tag and an ItemInfo.
  platform::GameObject& Interactable(const std::string& name, const std::string& itemName, platform::Vector3 at,
                                     const std::string& clue = "") {
    platform::GameObject& object = ActiveScene().CreateObject(name);
    object.transform().SetPosition(at);
    object.AddComponent<platform::BoxCollider>().size = platform::Vector3(0.3f, 0.3f, 0.3f);
    object.tag = kTag;
    game::ItemInfo& info = object.AddComponent<game::ItemInfo>();
    info.itemName = itemName;
    info.ClueTxt = clue;
    return object;
  }

  // A pickable item with a record in the item table (hand anchor 0); kinematic until dropped.
  game::Item& Pickable(const std::string& name, int32_t id, platform::Vector3 at) {
    platform::GameObject& object = Interactable(name, name, at);
    object.AddComponent<platform::Rigidbody>().isKinematic = true;
    game::Item& item = object.AddComponent<game::Item>();
    item.itemID = id;
    item.itemName = name;
    room.inventory->database->Items.push_back({name, id, {}, 0});
    return item;
  }

  // Takes an item straight into the hand, as the ray would.
  game::Item& Holding(const std::string& name, int32_t id) {
    game::Item& item = Pickable(name, id, {6, 1.6f, 6});
    room.inventory->AddItem(id, item.gameObject());
    return item;
  }

  // Stands the player at `from` relative to the object (1.5 on its -z side by default) with the
  // camera on it, then runs a frame so the ray sees it.
  void LookAt(const platform::GameObject& target, platform::Vector3 from = {0, 0, -1.5f}) {
    Aim(*room.player, target, from);
    engine->Frame();
  }
  static void Aim(game::PlayerController& player, const platform::GameObject& target, platform::Vector3 from) {
    using namespace platform;
    Vector3 at = target.transform().position();
    Transform& body = player.transform();
    body.SetPositionAndRotation({at.x + from.x, body.position().y, at.z + from.z}, Quaternion::identity());
    player.cameraTransform->LookAt(at);
  }
  void LookAway() {
    room.player->cameraTransform->LookAt(room.player->transform().position() + platform::Vector3(0, 5, -0.01f));
    engine->Frame();
  }
  void PressInteract() {
    platform::Input::State().PressButton("Interact");
    engine->Frame();
  }

  struct DoorRig {
    platform::Ref<game::Door> door;
    platform::Ref<game::DoorSiders> sideA, sideB;
  };
  // A door turning about its hinge at `hinge`: side A faces -z, side B +z. A physical door has a
  // kinematic body on a hinge, freed when its last padlock opens.
  DoorRig MakeDoor(const std::string& name, platform::Vector3 hinge, bool physical = false) {
    using namespace platform;
    GameObject& object = ActiveScene().CreateObject(name);
    object.transform().SetPosition(hinge);
    Animation& animation = object.AddComponent<Animation>();
    animation.AddClip(TurnClip("OpenA", 0, 90, 1));
    animation.AddClip(TurnClip("OpenB", 0, -90, 1));
    animation.AddClip(TurnClip("CloseA", 90, 0, 1));
    animation.AddClip(TurnClip("CloseB", -90, 0, 1));
    animation.AddClip(testing_support::EmptyClip("Rattle", 0.3f));
    if (physical) {
      object.AddComponent<Rigidbody>().isKinematic = true;
      object.AddComponent<HingeJoint>();
    }
    game::Door& door = object.AddComponent<game::Door>();
    door.animationDoor = animation;
    door.openNameA = "OpenA";
    door.openNameB = "OpenB";
    door.closeNameA = "CloseA";
    door.closeNameB = "CloseB";
    door.tryOpenName = "Rattle";
    door.openSound = Sounds::Get("door_creak");
    door.closeSound = Sounds::Get("door_close");
    door.tryOpenSound = Sounds::Get("door_locked");
    door.unlockSound = Sounds::Get("lock_click");
    door.keyID = 7;
    DoorRig rig{door, Side(object, "SideA", 0, -0.04f), Side(object, "SideB", 1, 0.04f)};
    rig.sideA->genDoor = door;
    rig.sideB->genDoor = door;
    return rig;
  }
  game::DoorSiders& Side(platform::GameObject& door, const char* name, int id, float z) {
    platform::GameObject& side = ActiveScene().CreateObject(name, door);
    side.transform().SetLocalPosition({0.5f, 1.0f, z});
    side.AddComponent<platform::BoxCollider>().size = platform::Vector3(1.0f, 2.0f, 0.02f);
    side.tag = kTag;
    side.AddComponent<game::ItemInfo>().itemName = "Door";
    game::DoorSiders& siders = side.AddComponent<game::DoorSiders>();
    siders.doorSideID = id;
    return siders;
  }
  // A padlock on `door` (one more for its count) that falls off when opened.
  game::Lock& MakePadlock(const std::string& name, game::Door* door, int32_t needItem, platform::Vector3 at) {
    using namespace platform;
    GameObject& object = Interactable(name, "Padlock", at, "It needs its key");
    object.AddComponent<Rigidbody>().isKinematic = true;
    object.AddComponent<Animation>().AddClip(testing_support::EmptyClip("Unlock", 0.5f));
    game::Lock& lock = object.AddComponent<game::Lock>();
    lock.door = door;
    if (door) ++door->locksCount;
    lock.needItem = needItem;
    lock.unlockAnim = "Unlock";
    lock.unlockSound = Sounds::Get("lock_click");
    lock.itemAnimation = "UseKey";
    return lock;
  }

  bool Shown(const platform::Ref<platform::GameObject>& object) const { return object->activeSelf(); }
  bool Shown(const char* name) { return ActiveScene().Find(name)->activeSelf(); }
  // Distinct one-shot sounds heard while running `seconds`.
  int OneShotsDuring(double seconds) {
    std::set<uint64_t> heard;
    for (int frame = 0; frame < int(seconds * 60 + 0.5); ++frame) {
      engine->Frame();
      for (platform::GameObject* object : ActiveScene().ObjectsInHierarchyOrder())
        if (object->name == "One shot audio") heard.insert(object->GetInstanceID());
    }
    return int(heard.size());
  }
  // One-shot sounds playing now.
  int OneShotSounds() {
    int count = 0;
    for (platform::GameObject* object : ActiveScene().ObjectsInHierarchyOrder())
      count += object->name == "One shot audio";
    return count;
  }
  std::string InfoBarText() const { return room.controller->infoBarTxt->text; }
};

}  // namespace interaction_test
