/*
 * Puts one enemy into each night from the second to the fifth, then adds the shared parts that
 * make the house heard and let the sitter feel an enemy near. In practice AddEnemies stops at
 * once, so that mode gets no enemy, noises or cues. Otherwise AddEnemy builds each enemy with its
 * patrol, tuning and creaking board under that night's root, AddHouseNoises goes over the objects
 * in the scene, and the collected enemies go to one catch scare and one fear cue. The doors,
 * items, hiding places and level roots must therefore exist beforehand.
 */
#include "scenes/gameplay/EnemyInHouse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "care/BabyBehaviour.h"
#include "enemy/CatchScare.h"
#include "enemy/CryNoise.h"
#include "enemy/Difficulty.h"
#include "enemy/DoorNoise.h"
#include "enemy/Enemy.h"
#include "enemy/EnemyBody.h"
#include "enemy/EnemyRig.h"
#include "enemy/EnemyWake.h"
#include "enemy/FearCue.h"
#include "enemy/FearSounds.h"
#include "enemy/FootstepNoise.h"
#include "enemy/LandingNoise.h"
#include "enemy/Noise.h"
#include "enemy/SeenHiding.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/NightMode.h"
#include "interaction/Door.h"
#include "interaction/Item.h"
#include "interaction/TriggerEvents.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Palette.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "player/PlayerController.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/HousePlan.h"
#include "scenes/gameplay/Levels.h"
#include "scenes/gameplay/SaveIds.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

namespace scenes {

using namespace platform;

namespace {

// Looks a waypoint up by its object's name. With no match it gives an empty reference, which
// AddEnemy puts into the patrol as it is, so the names there must match those in props.
Ref<Transform> Waypoint(Props& props, const std::string& name) {
  for (const Ref<Transform>& w : props.waypoints)
    if (w && w->gameObject().name == name) return w;
  return nullptr;
}

// The room a point is in, as the catch line says it.
std::string RoomOf(const Vector3& point) {
  struct Named {
    const house::Room& room;
    const char* said;
  };
  // The closet before the hall: the hall's bounds run into it.
  static const Named rooms[] = {{house::kCloset, "the closet"},   {house::kHall, "the hall"},
                                {house::kKitchen, "the kitchen"}, {house::kNursery, "the nursery"},
                                {house::kLiving, "the living room"}, {house::kBedroom, "the bedroom"}};
  // The first room that holds the point wins, edges included, and the height plays no part. A
  // point outside all of them gives an empty string.
  for (const Named& r : rooms)
    if (point.x >= r.room.minX && point.x <= r.room.maxX && point.z >= r.room.minZ && point.z <= r.room.maxZ)
      return r.said;
  return "";
}

// Under the count on the lives screen and under the title of the game-over panel.
std::vector<Ref<Text>> CatchLineTexts(game::GameControll& controller) {
  std::vector<Ref<Text>> texts;
  auto line = [&](GameObject* panel, const Vector2& at, const Vector2& size) {
    if (!panel) return;
    // This runs once for each of the four enemies, on the same panels. The line made for the first
    // is found again by name, so they share one text per panel instead of stacking four.
    Transform* existing = panel->transform().Find("CatchLine");
    Text& text = existing ? *existing->GetComponent<Text>()
                          : UI::CreateText(*panel, "CatchLine", UI::kCenter, size, at, "", 26);
    text.raycastTarget = false;
    text.color = Palette::kDanger;
    texts.emplace_back(text);
  };
  if (Animation* lives = controller.lifesCountScreen.Get()) line(&lives->gameObject(), {0, -62}, {400, 36});
  line(controller.gameOverPanel.Get(), {0, 40}, {600, 40});
  return texts;
}

void CreakingBoard(Scene& scene, GameObject& root, int level) {
  GameObject& board = scene.CreateObject("CreakingBoard", root);
  board.layer = layers::kIgnoreRaycast;
  board.transform().SetPosition({1.0f, 0, 0});
  // The hall runs from z -1 to 1 and the volume is 1.8 deep, which leaves at most 0.1 free on
  // either side: too little to walk past without touching it.
  BoxCollider& volume = parts::Solid(board, {0, 1.0f, 0}, {0.8f, 2.0f, 1.8f});
  volume.isTrigger = true;
  game::TriggerEvents& once = board.AddComponent<game::TriggerEvents>();
  // The callback holds a reference it can test, as the board may be gone by the time the event
  // runs. The sound and caption are for the player, the noise at the end is for the enemy.
  Ref<GameObject> source(board);
  once.interactEvent.Add([source] {
    if (!source) return;
    Vector3 at = source->transform().position();
    AudioSource::PlayClipAtPoint(Sounds::Get("door_creak"), at + Vector3(0, 0.1f, 0), 0.6f);
    Captions::Show("[floorboard creaks]");
    game::EmitNoise({at, game::kLoudness.creakingBoard, game::NoiseCause::creakingBoard, "the board creak", &*source});
  });
  game::ObjectSaveID& id = board.AddComponent<game::ObjectSaveID>();
  id.objectID = save_ids::CreakingBoard(level);
  id.objectType = game::ObjectType::triggerEvent;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for a negative char, hence the cast to unsigned char first.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Dark at the edges, clear in the middle: the fear vignette.
SpritePtr VignetteSprite() {
  static SpritePtr sprite = [] {
    auto v = std::make_shared<Sprite>("fear-vignette", 160, 90);
    for (int y = 0; y < v->height; ++y)
      for (int x = 0; x < v->width; ++x) {
        // Pixel centres are mapped to -1..1 both ways, so the distance is 0 in the middle, 1
        // halfway along a side and about 1.41 in a corner. Darkening starts at 0.45 and is full at
        // 1.2. Halfway along a side that is 0.55 / 0.75 = 0.73, which the smoothstep below turns
        // into an alpha of about 0.82.
        float dx = (x + 0.5f) / v->width * 2 - 1, dy = (y + 0.5f) / v->height * 2 - 1;
        float edge = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.45f) / 0.75f, 0.0f, 1.0f);
        v->SetPixel(x, y, {0.01f, 0.03f, 0.02f, edge * edge * (3 - 2 * edge)});
      }
    return v;
  }();
  return sprite;
}

void AddCatchScare(GameObject& canvas, GameObject& holder, const std::vector<Ref<game::Enemy>>& enemies) {
  Image& flash = UI::CreateImage(canvas, "CatchFlash", UI::kCenter, {1280, 720}, {}, nullptr, {0.8f, 1.0f, 0.75f, 0});
  flash.rectTransform().Stretch(0);
  flash.raycastTarget = false;
  game::CatchScare& scare = holder.scene().CreateObject("CatchScare", holder).AddComponent<game::CatchScare>();
  scare.enemies = enemies;
  scare.flash = flash;
}

void AddFearCue(GameObject& canvas, GameObject& holder, PlayerRig& rig, std::vector<Ref<game::Enemy>> enemies) {
  Image& vignette = UI::CreateImage(canvas, "FearVignette", UI::kCenter, {1280, 720}, {}, VignetteSprite());
  vignette.rectTransform().Stretch(0);
  vignette.raycastTarget = false;
  vignette.color.a = 0;
  GameObject& object = holder.scene().CreateObject("FearCue", holder);
  game::FearCue& cue = object.AddComponent<game::FearCue>();
  cue.enemies = std::move(enemies);
  cue.sitter = rig.player->transform();
  cue.vignette = vignette;
  AudioSource& heartbeat = object.AddComponent<AudioSource>();
  heartbeat.SetClip(game::fear_sounds::Heartbeat());
  heartbeat.loop = true;
  heartbeat.playOnAwake = false;
  cue.heartbeat = heartbeat;
  // The chase music goes out on the music bus, so it follows the music level. It starts from
  // volume 0, and neither it nor the heartbeat plays until started.
  GameObject& musicObject = holder.scene().CreateObject("ChaseMusic", object);
  AudioSource& music = musicObject.AddComponent<AudioSource>();
  music.SetClip(game::fear_sounds::ChaseMusic());
  music.loop = true;
  music.playOnAwake = false;
  music.bus = AudioBus::Music;
  music.volume = 0;
  cue.chaseMusic = music;
}

game::Enemy& AddEnemy(Scene& scene, GameObject& levelRoot, int level, PlayerRig& rig, Props& props,
                      game::GameControll& controller) {
  // It begins the night at the far end of the hall from where the sitter wakes, facing the wall.
  bool west = level == 4;  // the fifth night the sitter wakes in the east of the hall
  GameObject& start = parts::Spot(scene, "EnemyStart" + std::to_string(level), {west ? -7.3f : 4.6f, 0, 0},
                                  west ? -90.0f : 90.0f);
  start.transform().SetParent(&levelRoot.transform());
  std::vector<Ref<Transform>> patrol{start.transform(), Waypoint(props, "WaypointKitchen"),
                                     Waypoint(props, "WaypointNursery"), Waypoint(props, "WaypointHallWest"),
                                     Waypoint(props, "WaypointHallEast")};
  game::Enemy& enemy = game::BuildEnemyRig(scene, *rig.player, patrol);
  enemy.doorsLayer = LayerMask(1u << layers::kDoors);
  enemy.transform().SetParent(&levelRoot.transform());
  enemy.placeName = RoomOf;
  enemy.catchLineTexts = CatchLineTexts(controller);

  GameObject& model = game::BuildEnemyBody(scene, &enemy.transform());
  if (Transform* modelHead = model.transform().Find("Head"); modelHead && enemy.head) {
    // The head pivot first moves to where the model's head is and then takes that head as its
    // child, so the head turns about its own place. The plain sum of the two offsets holds only
    // while the model is neither turned nor scaled.
    enemy.head->SetLocalPosition(model.transform().localPosition() + modelHead->localPosition());
    modelHead->SetParent(&*enemy.head);  // the look-at turns the head the player sees
  }
  if (Animator* animator = enemy.GetComponent<Animator>()) game::AnimateEnemyBody(*animator);
  CreakingBoard(scene, levelRoot, level);

  // Still for a while at the start of the night and after every respawn: the sitter gets away.
  game::EnemyWake& wake = enemy.gameObject().AddComponent<game::EnemyWake>();
  wake.enemy = enemy;
  wake.start = start.transform();
  // Tuning comes first because the lines after it scale and add to what walkSpeed and delay hold
  // by then. A walk speed of 2.1 becomes 1.7 on levels 1 and 2.
  game::ApplyTuning(game::TuningFor(game::ChosenDifficulty()), enemy, &wake);
  // Slower on the first nights it walks, and a longer first wait; livelier with every night of
  // one long night.
  if (level <= 2) enemy.walkSpeed *= 1.7f / 2.1f;
  if (level == 1) wake.delay += 8;
  bool longNight = game::ChosenNightMode() == game::NightMode::LongNight;
  game::Wakefulness wakefulness = longNight ? game::LongNightWakefulness(level) : game::Wakefulness{};
  enemy.walkSpeed += wakefulness.extraWalkSpeed;
  // The factor also scales the 8 added on level 1: a delay of 10 with a factor of 0.5 gives (10 +
  // 8) * 0.5 = 9.
  wake.delay *= wakefulness.waitFactor;
  // Each night's enemy adds itself here, so one respawn calls Sleep for all four, whichever night
  // is on.
  controller.onRespawn.Add(Ref<game::EnemyWake>(wake), &game::EnemyWake::Sleep);
  game::SeenHiding::Watch(enemy, props.hidePlaces);
  return enemy;
}

// What the house makes heard: the sitter's footsteps, the doors, every item but the baby where
// it lands, and the baby's crying.
void AddHouseNoises(Scene& scene, PlayerRig& rig, Props& props) {
  rig.player->gameObject().AddComponent<game::FootstepNoise>();
  // Covers the objects that exist now; a door or item made later would get no noise component.
  for (GameObject* object : scene.ObjectsInHierarchyOrder()) {
    if (object->GetComponent<game::Door>()) object->AddComponent<game::DoorNoise>();
    // The baby is heard by its crying, not by where it is put down.
    game::Item* item = object->GetComponent<game::Item>();
    // The name goes into the text, "Milk Bottle" giving "the milk bottle drop", so an item without
    // one is left out.
    if (item && !object->GetComponent<game::BabyBehaviour>() && !item->itemName.empty())
      object->AddComponent<game::LandingNoise>().what = "the " + Lower(item->itemName) + " drop";
  }
  if (props.babyCry) props.babyCry->gameObject().AddComponent<game::CryNoise>().cry = props.babyCry;
}

}  // namespace

void AddEnemies(Scene& scene, LevelRoots& levels, PlayerRig& rig, Props& props, game::GameControll& controller) {
  // The first night is for learning; from the second on, something walks the house, except in
  // practice.
  if (game::ChosenNightMode() == game::NightMode::Practice) return;
  std::vector<Ref<game::Enemy>> enemies;
  for (int level = 1; level < 5; ++level)
    enemies.emplace_back(AddEnemy(scene, *levels.roots[size_t(level)], level, rig, props, controller));
  AddHouseNoises(scene, rig, props);
  if (GameObject* canvas = controller.ui.Get()) {
    // The scare copies the list and the cue then takes it by move, so the cue has to come last.
    // Without an interface the enemies and noises are still there, but neither of these two is
    // made.
    AddCatchScare(*canvas, controller.gameObject(), enemies);
    AddFearCue(*canvas, controller.gameObject(), rig, std::move(enemies));
  }
}

}  // namespace scenes
