// Every night's house can be walked. From where the sitter wakes, a navigation mesh baked for the
// sitter's own capsule reaches everything the night needs: with the doors shut, the handles,
// padlocks and dial in the hall; with every door open (its leaf standing in the room), every
// interactable within the ray's reach and in sight, the put-down places, the baby's places, the
// hiding places' exits and the enemy's spots. On the nights the bedroom stays padlocked, a
// hiding place is reached without unlocking anything. The enemy gets the same checks on the mesh
// it walks, and walks into the living room through its locked door.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "care/BabyBehaviour.h"
#include "care/BabyDisappear.h"
#include "care/BabyPlaceTrigger.h"
#include "care/ChairSit.h"
#include "common/PrefKeys.h"
#include "enemy/Enemy.h"
#include "gamecontrol/GameControll.h"
#include "interaction/ArrowOn.h"
#include "interaction/Door.h"
#include "interaction/Interact.h"
#include "interaction/ItemHolder.h"
#include "interaction/ItemInfo.h"
#include "interaction/Lock.h"
#include "interaction/NumberLock.h"
#include "platform/core/Prefs.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "player/HidePlace.h"
#include "player/PlayerController.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/gameplay/HousePlan.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

template <class T>
std::vector<T*> All(Scene& scene) {
  std::vector<T*> found;
  for (GameObject* object : scene.ObjectsInHierarchyOrder())
    for (T* component : object->GetComponents<T>()) found.push_back(component);
  return found;
}

std::string Name(const GameObject& object) {
  std::string path = object.name;
  for (Transform* up = object.transform().parent(); up; up = up->parent()) path = up->gameObject().name + "/" + path;
  return path;
}

// Where the ray aims at an object: the centre of its first solid collider.
Vector3 AimPoint(GameObject& object) {
  for (Collider* collider : object.GetComponents<Collider>())
    if (!collider->isTrigger) return collider->transform().TransformPoint(collider->center);
  return object.transform().position();
}

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

// The sitter's body as the mesh and the ray see it, and the floor it woke on.
class Walk {
 public:
  Walk(Scene& scene, game::PlayerController& player, game::Interact& ray) : scene_(scene), ray_(ray) {
    CharacterController& mover = *player.characterController;
    radius_ = mover.radius;
    height_ = mover.height;
    float bodyAboveFloor = mover.height * 0.5f - mover.center.y;
    start_ = player.transform().position() - Vector3(0, bodyAboveFloor, 0);
    eyeAboveFloor_ = ray.transform().position().y - start_.y;
  }

  // Bakes the mesh for the sitter's capsule; the door leaves, left out of the scene's own bake
  // because they swing, count where they stand now.
  bool Bake() {
    std::vector<GameObject*> standIns;
    for (game::Door* door : All<game::Door>(scene_))
      for (BoxCollider* box : door->gameObject().GetComponentsInChildren<BoxCollider>()) {
        GameObject& standIn = scene_.CreateObject("LeafStandIn");
        standIn.layer = Physics::kIgnoreRaycastLayer;
        standIn.transform().SetPositionAndRotation(box->transform().position(), box->transform().rotation());
        BoxCollider& copy = standIn.AddComponent<BoxCollider>();
        copy.center = box->center;
        copy.size = box->size;
        standIns.push_back(&standIn);
      }
    NavMesh& mesh = scene_.Extension<NavMesh>();
    mesh.settings.agentRadius = radius_;
    mesh.settings.agentHeight = height_;
    bool baked = mesh.Bake();
    for (GameObject* standIn : standIns) Destroy(*standIn);
    return baked;
  }

  // A point of the mesh near `floor` (within `tolerance` across) that the sitter walks to from
  // where it woke.
  bool WalksTo(const Vector3& floor, float tolerance, Vector3* reached = nullptr) {
    NavMesh& mesh = scene_.Extension<NavMesh>();
    NavMeshHit hit;
    if (!mesh.Sample(Vector3(floor.x, start_.y, floor.z), tolerance + 0.2f, hit)) return false;
    if (Vector3::Distance(Flat(hit.position), Flat(floor)) > tolerance) return false;
    NavMeshPath path;
    if (!mesh.Path(start_, hit.position, path) || !path.complete) return false;
    if (Vector3::Distance(path.corners.back(), hit.position) > 0.05f) return false;
    if (reached) *reached = hit.position;
    return true;
  }

  // Somewhere the sitter walks to, from where the ray, turned to the object, hits that object.
  bool Reaches(GameObject& object) {
    Vector3 target = AimPoint(object);
    for (float distance : {0.5f, 0.8f, 1.1f, 1.4f, 1.7f, 2.0f})
      for (int step = 0; step < 24; ++step) {
        float angle = float(step) * 2.0f * Mathf::PI / 24.0f;
        Vector3 floor = Flat(target) + Vector3(std::cos(angle), 0, std::sin(angle)) * distance;
        Vector3 standing;
        if (!WalksTo(floor, 0.15f, &standing)) continue;
        Vector3 eye = standing + Vector3(0, eyeAboveFloor_, 0);
        Vector3 to = target - eye;
        RaycastHit hit;
        if (to.magnitude() <= ray_.rayDistance &&
            Physics::Raycast(eye, to.normalized(), hit, ray_.rayDistance, LayerMask(ray_.interactLayers)) &&
            hit.gameObject == &object)
          return true;
      }
    return false;
  }

  // Somewhere the sitter walks to with its body inside the volume.
  bool StandsInside(BoxCollider& volume) {
    Transform& frame = volume.transform();
    for (float x = -0.5f; x <= 0.5f; x += 0.125f)
      for (float z = -0.5f; z <= 0.5f; z += 0.125f) {
        Vector3 local = volume.center + Vector3(x * volume.size.x, 0, z * volume.size.z);
        Vector3 standing;
        if (!WalksTo(frame.TransformPoint(local), 0.1f, &standing)) continue;
        Vector3 inside = frame.InverseTransformPoint(standing) - volume.center;
        if (std::abs(inside.x) <= volume.size.x * 0.5f && std::abs(inside.z) <= volume.size.z * 0.5f) return true;
      }
    return false;
  }

 private:
  Scene& scene_;
  game::Interact& ray_;
  float radius_ = 0, height_ = 0, eyeAboveFloor_ = 0;
  Vector3 start_;
};

class HouseReachTest : public testing_support::EngineTest {
 protected:
  // The night as a player starts it: after the fade-in the sitter stands at its spawn point.
  Scene& StartNight(int night) {
    PlayerPrefs::SetInt(game::keys::kSelectedLevel, night);
    PlayerPrefs::SetInt(game::keys::kTotalLevelsUnlocked, night);
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
    engine->RunSeconds(3.5);
    controller = game::GameControll::instance.Get();
    night_ = night;
    return scene;
  }

  // Objects under another night's root are not in this night's house.
  bool OfThisNight(const GameObject& object) const {
    for (size_t i = 0; i < controller->levels.size(); ++i)
      if (controller->levels[i] && int(i) != night_ && object.transform().IsChildOf(controller->levels[i]->transform()))
        return false;
    return true;
  }

  // Unlocked the way the sitter does it: the padlocks drop off.
  void OpenEveryDoor(Scene& scene) {
    for (game::Lock* lock : All<game::Lock>(scene))
      if (!lock->isOpen) lock->UnlockLock();
    for (game::Door* door : All<game::Door>(scene)) {
      door->locked = false;
      door->locksCount = 0;
      if (door->state == 0) door->InteractDoor(0);  // from the hall, as the sitter comes in
    }
    engine->RunSeconds(1.2);
  }

  game::GameControll* controller = nullptr;
  int night_ = 0;
};

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n  " + name;
  return text;
}

class NightReachTest : public HouseReachTest, public testing::WithParamInterface<int> {};

TEST_P(NightReachTest, EverythingTheNightNeedsIsReachedOnFoot) {
  Scene& scene = StartNight(GetParam());
  game::PlayerController& player = *controller->player;
  Walk walk(scene, player, *player.GetComponentInChildren<game::Interact>());
  std::vector<std::string> unreachable;

  // Doors shut: what is used on a door from the hall.
  ASSERT_TRUE(walk.Bake());
  for (game::DoorSiders* side : All<game::DoorSiders>(scene))
    if (side->doorSideID == 0 && !walk.Reaches(side->gameObject())) unreachable.push_back("closed " + Name(side->gameObject()));
  for (game::Lock* lock : All<game::Lock>(scene))
    if (!walk.Reaches(lock->gameObject())) unreachable.push_back(Name(lock->gameObject()));
  for (game::NumberLock* dial : All<game::NumberLock>(scene))
    for (game::ItemInfo* button : dial->gameObject().GetComponentsInChildren<game::ItemInfo>())
      if (!walk.Reaches(button->gameObject())) unreachable.push_back(Name(button->gameObject()));

  // Every door open: the rest of the house. Things that appear later in the night are shown.
  OpenEveryDoor(scene);
  std::vector<GameObject*> interactables;
  for (game::ItemInfo* info : All<game::ItemInfo>(scene)) {
    GameObject& object = info->gameObject();
    bool placeMarker = info->itemName == "Baby Cot" || info->itemName == "Baby Chair" || info->itemName == "Changing Table";
    bool handledApart = object.GetComponent<game::BabyBehaviour>() || object.GetComponent<game::DoorSiders>();
    if (placeMarker || handledApart || !OfThisNight(object)) continue;
    object.SetActive(true);
    if (object.activeInHierarchy()) interactables.push_back(&object);
  }
  engine->Frame();
  ASSERT_TRUE(walk.Bake());
  for (GameObject* object : interactables)
    if (!walk.Reaches(*object)) unreachable.push_back(Name(*object));
  // An open door is closed from whichever side faces the sitter.
  for (game::Door* door : All<game::Door>(scene)) {
    std::vector<game::DoorSiders*> sides = door->gameObject().GetComponentsInChildren<game::DoorSiders>();
    if (std::none_of(sides.begin(), sides.end(), [&](game::DoorSiders* side) { return walk.Reaches(side->gameObject()); }))
      unreachable.push_back("open " + Name(door->gameObject()));
  }
  for (game::BabyPlaceTrigger* place : All<game::BabyPlaceTrigger>(scene))
    if (!walk.StandsInside(*place->GetComponent<BoxCollider>())) unreachable.push_back("inside " + Name(place->gameObject()));

  // Where the sitter's body is put or guided to: it must stand on floor it can walk away from.
  std::vector<Ref<Transform>> bodySpots{controller->Task1Rot, controller->Task2Rot, controller->Task3Rot,
                                        controller->Task4Rot};
  for (const game::Tasks& task : controller->Levelmanger.levelData[size_t(GetParam())].tasks) bodySpots.push_back(task.Rot);
  for (game::HidePlace* hide : All<game::HidePlace>(scene)) bodySpots.push_back(hide->outPlace);
  for (game::ChairSit* chair : All<game::ChairSit>(scene)) bodySpots.push_back(chair->StandTransform);
  for (game::ItemHolder* holder : All<game::ItemHolder>(scene)) bodySpots.push_back(holder->rot);
  for (game::ArrowOn* arrows : All<game::ArrowOn>(scene)) bodySpots.push_back(arrows->rot);
  for (const Ref<Transform>& spot : bodySpots)
    if (spot && !walk.WalksTo(spot->position(), 0.3f)) unreachable.push_back("standing at " + Name(spot->gameObject()));

  // The baby where the night starts it and everywhere it reappears.
  GameObject& baby = *controller->baby;
  std::vector<Ref<Transform>> babyPlaces = controller->babyPos;
  babyPlaces.push_back(controller->level3BabyTransform);
  for (game::BabyDisappear* vanish : All<game::BabyDisappear>(scene)) {
    babyPlaces.insert(babyPlaces.end(), vanish->BabyPos.begin(), vanish->BabyPos.end());
    babyPlaces.push_back(vanish->Piano);
  }
  if (!walk.Reaches(baby)) unreachable.push_back("the baby at the start");
  for (const Ref<Transform>& place : babyPlaces) {
    if (!place) continue;
    baby.transform().SetPosition(place->position());
    engine->Frame();
    if (!walk.Reaches(baby)) unreachable.push_back("the baby at " + Name(place->gameObject()));
  }

  // Where the enemy goes: its waypoints and the spots before the hiding places.
  for (game::Enemy* enemy : All<game::Enemy>(scene)) {
    if (!OfThisNight(enemy->gameObject())) continue;
    for (const Ref<Transform>& point : enemy->wayPoints)
      if (!walk.WalksTo(point->position(), 0.5f)) unreachable.push_back("waypoint " + Name(point->gameObject()));
  }
  for (game::HidePlace* hide : All<game::HidePlace>(scene))
    if (!walk.WalksTo(hide->enemyPosition->position(), 0.5f))
      unreachable.push_back("before " + Name(hide->gameObject()));

  EXPECT_TRUE(unreachable.empty()) << "not reached on foot on night " << GetParam() + 1 << ":" << Listed(unreachable);
}

INSTANTIATE_TEST_SUITE_P(EveryNight, NightReachTest, testing::Range(0, 5));

// On the nights the enemy walks with the bedroom still padlocked, somewhere to hide is reached
// on foot through the doors that open without a key, a code or a padlock, and left again.
class OpenHidingPlaceTest : public HouseReachTest, public testing::WithParamInterface<int> {};

TEST_P(OpenHidingPlaceTest, AHidingPlaceIsReachedWithoutUnlockingAnything) {
  Scene& scene = StartNight(GetParam());
  game::PlayerController& player = *controller->player;
  Walk walk(scene, player, *player.GetComponentInChildren<game::Interact>());
  for (game::Door* door : All<game::Door>(scene))
    if (!door->locked && door->locksCount == 0 && door->state == 0) door->InteractDoor(0);
  engine->RunSeconds(1.2);
  ASSERT_TRUE(walk.Bake());
  std::vector<std::string> open;
  for (game::HidePlace* hide : All<game::HidePlace>(scene))
    if (walk.Reaches(hide->gameObject()) && walk.WalksTo(hide->outPlace->position(), 0.3f) &&
        walk.WalksTo(hide->enemyPosition->position(), 0.5f))
      open.push_back(Name(hide->gameObject()));
  EXPECT_FALSE(open.empty()) << "nowhere to hide on night " << GetParam() + 1 << " without unlocking a door";
}

INSTANTIATE_TEST_SUITE_P(NightsTwoToFour, OpenHidingPlaceTest, testing::Range(1, 4));

class EnemyReachTest : public HouseReachTest, public testing::WithParamInterface<int> {
 protected:
  game::Enemy& NightsEnemy(Scene& scene) {
    for (game::Enemy* enemy : All<game::Enemy>(scene))
      if (OfThisNight(enemy->gameObject())) return *enemy;
    throw std::runtime_error("no enemy on this night");
  }
};

// On the mesh the scene baked for it, from where it starts.
TEST_P(EnemyReachTest, TheEnemysMeshLeadsToItsWaypointsTheHidingPlacesAndEveryRoom) {
  Scene& scene = StartNight(GetParam());
  game::Enemy& enemy = NightsEnemy(scene);
  NavMesh* mesh = NavMesh::Of(scene);
  ASSERT_NE(mesh, nullptr);
  std::vector<std::pair<std::string, Vector3>> spots;
  for (const Ref<Transform>& point : enemy.wayPoints) spots.push_back({Name(point->gameObject()), point->position()});
  for (game::HidePlace* hide : All<game::HidePlace>(scene))
    spots.push_back({"before " + Name(hide->gameObject()), hide->enemyPosition->position()});
  using scenes::house::Room;
  for (const Room& room : {scenes::house::kKitchen, scenes::house::kNursery, scenes::house::kLiving,
                           scenes::house::kBedroom, scenes::house::kHall, scenes::house::kCloset}) {
    float margin = std::min(room.maxX - room.minX, room.maxZ - room.minZ) * 0.5f - 0.2f;
    NavMeshHit hit;
    bool inside = mesh->Sample(room.centre(), margin, hit) && hit.position.x > room.minX && hit.position.x < room.maxX &&
                  hit.position.z > room.minZ && hit.position.z < room.maxZ;
    spots.push_back({room.name, inside ? hit.position : room.centre() + Vector3(0, 100, 0)});
  }
  std::vector<std::string> unreachable;
  for (const auto& [name, at] : spots) {
    NavMeshPath path;
    bool complete = mesh->Path(enemy.transform().position(), at, path) && path.complete &&
                    Vector3::Distance(Flat(path.corners.back()), Flat(at)) <= 0.5f;
    if (!complete) unreachable.push_back(name);
  }
  EXPECT_TRUE(unreachable.empty()) << "the enemy cannot walk to:" << Listed(unreachable);
}

INSTANTIATE_TEST_SUITE_P(NightsWithTheEnemy, EnemyReachTest, testing::Range(1, 5));

// Called into the living room, it unlocks and opens the door in its way and walks in.
TEST_F(HouseReachTest, TheEnemyWalksIntoTheLivingRoomThroughItsLockedDoor) {
  Scene& scene = StartNight(2);
  game::Enemy* enemy = nullptr;
  for (game::Enemy* e : All<game::Enemy>(scene))
    if (OfThisNight(e->gameObject())) enemy = e;
  ASSERT_NE(enemy, nullptr);
  // The sitter waits in the kitchen behind its shut door, out of sight and hearing.
  controller->player->transform().SetPosition({-6.0f, 0.92f, 4.0f});
  enemy->SetEnabled(true);
  Vector3 inside = scene.Find("WaypointLivingRoom")->transform().position();
  enemy->CallEnemy(inside);
  game::Door& door = *scene.Find("LivingDoor/Leaf")->GetComponent<game::Door>();
  for (int second = 0; second < 25 && Vector3::Distance(Flat(enemy->transform().position()), Flat(inside)) > 2.0f;
       ++second)
    engine->RunSeconds(1.0);
  EXPECT_FALSE(door.locked);
  EXPECT_NE(door.state, 0) << "opened";
  EXPECT_LE(Vector3::Distance(Flat(enemy->transform().position()), Flat(inside)), 2.0f)
      << "stopped at " << enemy->transform().position().x << ", " << enemy->transform().position().z;
}

}  // namespace
