/*
 * Turns tables of task rows into the five nights' level data and hands them, with one root object
 * per night, to the game controller. Each row becomes a task with its own hidden glow, attached to
 * a target that the rooms registered in Props, so the rooms, the baby and the vanish volumes'
 * group must exist before BuildLevels runs. The first night's root also gets the guide arrows, and
 * the fifth night's root the volumes that take the baby away. Level data and roots are separate
 * lists in the controller, matched by index.
 */
#include "scenes/gameplay/Levels.h"

#include <string>

#include "care/BabyDisappear.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/NightGuides.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

namespace scenes {

using namespace platform;
using game::TaskState;

namespace {

// Indexes into the controller's babyPos list.
enum BabyPlace { kNurseryPlace, kKitchenPlace, kHallPlace, kLivingRoomPlace, kBedroomPlace };

// One row of a night's task table, as the house authors it.
struct TaskRow {
  TaskState kind;
  const char* words;
  // Looked up by exact name. A name that is not registered raises no error; the glow is then made
  // without an anchor.
  const char* target;  // a Props target, or "Baby" for the baby itself
  // Set on the task that makes the baby vanish, while the place is read from the row after it: on
  // the fourth night the feed row has vanish and the clean row has kHallPlace.
  bool vanish = false;
  int place = 0;  // where the baby reappears when the task before vanished it
  // Rows are filled by position, so a row that sets this must also spell out vanish and place, as
  // the second night's first row does.
  bool lightOn = false;
  bool detector = false;
};

// Makes a separate glow for every row, even where rows share a target, as the Crib rows do. The
// name joins the zero-based night and task, so the second task of the fourth night is Glow_3_1.
GameObject& Glow(Scene& scene, Props& props, const std::string& target, int level, int index) {
  GameObject* anchor = target == "Baby" ? props.baby.Get() : nullptr;
  if (!anchor) {
    auto it = props.targets.find(target);
    if (it != props.targets.end() && it->second) anchor = &it->second->gameObject();
  }
  GameObject& glow = Models::Highlight(scene, anchor ? &anchor->transform() : nullptr,
                                       target == "Baby" ? Vector3(0.55f, 0.7f, 0.55f) : Vector3(0.6f, 0.6f, 0.6f));
  glow.name = "Glow_" + std::to_string(level) + "_" + std::to_string(index);
  // Round the thing itself, not its floor point: at the centre of its first solid collider.
  if (anchor)
    for (Collider* c : anchor->GetComponents<Collider>())
      if (!c->isTrigger) {
        // A collider's centre is in its object's local space, so it serves directly as the glow's
        // local position under the anchor: for the bottle that is 0.1 m up, half its height.
        // Triggers are passed over because they mark a volume around a thing, not the thing. With
        // no solid collider the glow stays where Highlight put it.
        glow.transform().SetLocalPosition(c->center);
        break;
      }
  glow.SetActive(false);
  return glow;
}

// Keeps the rows in the order written, and index follows them from 0, so reordering a table also
// renames its glows.
game::LevelData Level(Scene& scene, Props& props, int level, std::initializer_list<TaskRow> rows) {
  game::LevelData data;
  int index = 0;
  for (const TaskRow& entry : rows) {
    game::Tasks task;
    task.taskState = entry.kind;
    task.taskdes = entry.words;
    task.posIndex = entry.place;
    task.babyVanish = entry.vanish;
    task.LightOn = entry.lightOn;
    task.DetectorOn = entry.detector;
    task.glow = Glow(scene, props, entry.target, level, index++);
    data.tasks.push_back(task);
  }
  return data;
}

// Volumes that take the baby away while the fifth night's vanishing lasts.
void VanishTriggers(Scene& scene, GameObject& root, game::GameControll& controller, GameObject& group) {
  // Under the night's root the volumes are inactive for as long as the root is.
  group.transform().SetParent(&root.transform());
  const Vector3 spots[] = {{-4.0f, 0, 1.6f}, {3.5f, 0, 1.6f}, {0.5f, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    GameObject& volume = scene.CreateObject("VanishTrigger" + std::to_string(i), group);
    volume.layer = layers::kIgnoreRaycast;
    // Set in world space, so the spots hold wherever the group itself stands.
    volume.transform().SetPosition(spots[i]);
    // Stands on the floor and reaches 2 m up (1.0 ± 1.0). Solid makes a blocking box, so the next
    // line has to turn it into a trigger or it would stand in the way.
    BoxCollider& box = parts::Solid(volume, {0, 1.0f, 0}, {1.2f, 2.0f, 1.2f});
    box.isTrigger = true;
    game::BabyDisappear& vanish = volume.AddComponent<game::BabyDisappear>();
    // This order is the volumes' own, kitchen first, and differs from BabyPlace. CurrentPos
    // indexes this list, so volume 0 goes with the kitchen and volume 2 with the hall. The
    // controller's babyPos must already be filled.
    vanish.BabyPos = {controller.babyPos[kKitchenPlace], controller.babyPos[kNurseryPlace], controller.babyPos[kHallPlace]};
    vanish.CurrentPos = i;
  }
}

// Points along its local +z: the shaft runs from z -0.3 to 0, and the two head bars, turned 40
// degrees inwards, meet near z 0.09.
GameObject& Arrow(Scene& scene, GameObject& root, const std::string& name, const Vector3& at, float yaw) {
  GameObject& arrow = scene.CreateObject(name, root);
  arrow.transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
  Material glow = Material::Glow(Palette::kGlow, 0.9f);
  Models::Part(arrow, "Shaft", PrimitiveType::Box, {0, 0, -0.15f}, {0.06f, 0.02f, 0.3f}, glow);
  Models::Part(arrow, "HeadL", PrimitiveType::Box, {-0.06f, 0, 0.02f}, {0.04f, 0.02f, 0.18f}, glow, {0, 40, 0});
  Models::Part(arrow, "HeadR", PrimitiveType::Box, {0.06f, 0, 0.02f}, {0.04f, 0.02f, 0.18f}, glow, {0, -40, 0});
  return arrow;
}

}  // namespace

LevelRoots BuildLevels(Scene& scene, game::GameControll& controller, Props& props) {
  // The order must match BabyPlace, since the task rows and the vanish volumes use those values as
  // indexes into this list.
  controller.babyPos = {props.babyPlaces["Nursery"], props.babyPlaces["Kitchen"], props.babyPlaces["Hall"],
                        props.babyPlaces["LivingRoom"], props.babyPlaces["Bedroom"]};
  // This is the task data; controller.levels, filled further down, holds the root objects. The
  // push order here decides which night a table belongs to, and the number passed to Level only
  // names the glows.
  std::vector<game::LevelData>& levels = controller.Levelmanger.levelData;
  levels.push_back(Level(scene, props, 0, {
      {TaskState::wash, "Wash the baby's bottle at the kitchen sink.", "Basin"},
      {TaskState::feed, "Take the bottle to the baby in the nursery and feed it.", "Baby"},
      {TaskState::clean, "The baby needs a clean nappy. Lay it on the changing table, then use the fresh nappy.",
       "ChangingTable"},
      {TaskState::sleep, "Put the baby to sleep in its crib.", "Crib"},
  }));
  levels.push_back(Level(scene, props, 1, {
      {TaskState::lights, "It is too dark in the nursery. Switch the light on, and keep trying.", "NurserySwitch", false,
       0, true},
      {TaskState::feed, "The baby is hungry. Fetch the bottle from the kitchen and feed it.", "Bottle"},
      {TaskState::sit, "Sit the baby in its high chair in the kitchen.", "BabyChair"},
      {TaskState::bookRead, "Read the picture book in the nursery to the very last page.", "Book"},
      {TaskState::sleep, "Put the baby to sleep in its crib.", "Crib"},
  }));
  levels.push_back(Level(scene, props, 2, {
      {TaskState::sit, "The baby is crying in the kitchen. Sit it in its high chair.", "BabyChair"},
      {TaskState::wash, "Wash the bottle at the kitchen sink.", "Basin"},
      {TaskState::feed, "Feed the baby.", "Baby"},
      {TaskState::PlayerSitting,
       "Rest a moment in the living room armchair. The key is behind the kitchen puzzle.", "Armchair"},
      {TaskState::sleep, "Put the baby to sleep in its crib.", "Crib"},
  }));
  // The only table that uses vanish and detector. The default place is 0, the nursery, so the
  // clean row has to name the hall for the baby to turn up elsewhere.
  levels.push_back(Level(scene, props, 3, {
      {TaskState::feed, "Feed the baby. The bottle is in the kitchen.", "Bottle", true, 0, false, true},
      {TaskState::clean, "The baby has gone! Find it, then change its nappy on the changing table.", "ChangingTable",
       false, kHallPlace},
      {TaskState::lights, "Switch on the nursery light.", "NurserySwitch"},
      {TaskState::bookRead, "Read the picture book to the baby.", "Book"},
      {TaskState::sleep, "Put the baby to sleep in its crib.", "Crib"},
  }));
  // No row sets vanish here: on this night the volumes from VanishTriggers move the baby.
  levels.push_back(Level(scene, props, 4, {
      {TaskState::music,
       "The baby keeps vanishing. Play it the piano: the living room key is behind the kitchen puzzle, the closet's "
       "code on the kitchen note, the music in the closet.",
       "MusicSheet"},
      {TaskState::feed, "Feed the baby.", "Bottle"},
      {TaskState::sleep, "Put the baby to sleep in its crib.", "Crib"},
  }));

  LevelRoots result;
  // The count has to equal the number of tables pushed above. Root names count from 1, while the
  // glow names and list indexes count from 0.
  for (int i = 0; i < 5; ++i) {
    GameObject& root = scene.CreateObject("Level" + std::to_string(i + 1));
    root.SetActive(false);
    result.roots.push_back(root);
    controller.levels.push_back(root);
  }
  // The first night shows the way to the bottle, then to the sink.
  controller.Task2arrow = Arrow(scene, *result.roots[0], "Task2arrow", {-4.9f, 1.2f, 4.55f}, 180);
  GameObject& toSink = Arrow(scene, *result.roots[0], "Task2arrow2", {-7.2f, 1.35f, 4.0f}, 90);
  // The first arrow is hidden only by its inactive root, but this one is also switched off itself,
  // so activating the root shows just the arrow over the bottle.
  toSink.SetActive(false);
  controller.Task2arrow2 = toSink;
  // Picking the washed bottle up again turns the sitter to the kitchen door, on the way to the baby.
  game::NightGuides& guides = result.roots[0]->AddComponent<game::NightGuides>();
  guides.controller = controller;
  guides.task2Rot = parts::Spot(scene, "Task2Rot", {-4.0f, 0.92f, 2.2f}, 180).transform();
  // Comes last because it needs the fifth root and the filled babyPos; vanishVolumes is
  // dereferenced and must be set by then.
  VanishTriggers(scene, *result.roots[4], controller, *props.vanishVolumes);
  return result;
}

}  // namespace scenes
