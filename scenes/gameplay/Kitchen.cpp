// The kitchen: the basin with its washing spot, the bottle on the table, the baby's high chair,
// the sliding puzzle that hides the living room's key, and the note with the closet's code.
#include <algorithm>
#include <memory>

#include "care/BabyBehaviour.h"
#include "care/BottleWash.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/Item.h"
#include "interaction/ItemHolder.h"
#include "interaction/Inventory.h"
#include "interaction/Puzzle.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/gameplay/HousePlan.h"
#include "scenes/gameplay/House.h"
#include "scenes/gameplay/PlaceVolume.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/SaveIds.h"

namespace scenes {

using namespace platform;

namespace {

// The water hangs under the given object, so its position is in that object's local space. It
// starts switched off, and both callers keep the game object, not the particle system, because
// that is what has to be switched on for water to show.
ParticleSystem& Water(GameObject& parent, const Vector3& at) {
  GameObject& water = parent.scene().CreateObject("Water", parent);
  water.transform().SetLocalPosition(at);
  ParticleSystem& drops = water.AddComponent<ParticleSystem>();
  ParticleSystem::MakeRunningWater(drops);
  water.SetActive(false);
  return drops;
}

// The basin and the washing spot are separate interactables with separate water. The basin's solid
// ends at 0.84 m and the spot's begins at 0.895 m (0.9 + 0.02 - 0.025), so the two colliders do
// not overlap.
void Basin(Scene& scene, PlayerRig& rig, Props& props) {
  GameObject& basin = parts::Place(Models::Basin(scene), "Basin", {-7.55f, 0, 4.0f}, 90);
  parts::Solid(basin, {0, 0.42f, 0}, {0.72f, 0.84f, 0.47f});
  basin.AddComponent<NavMeshIgnore>();
  // Running the tap: water for 3 s, for whoever wants to rinse something.
  game::BottleWash& tap = basin.AddComponent<game::BottleWash>();
  tap.waterParticles = Water(basin, {0, 1.05f, -0.12f}).gameObject();
  basin.AddComponent<game::InteractCallEvent>().interactEvent.Add(Ref<game::BottleWash>(tap), &game::BottleWash::Washing);
  parts::Interactable(basin, "Tap");

  // The washing spot: a rack in the sink where the bottle is put and washed.
  GameObject& spot = parts::Spot(scene, "WashingSpot", {-7.35f, 0.9f, 4.0f}, 90);
  Models::Part(spot, "Rack", PrimitiveType::Box, {0, 0.01f, 0}, {0.26f, 0.02f, 0.26f}, Material::Solid(Palette::kMetal, 0.6f));
  parts::Solid(spot, {0, 0.02f, 0}, {0.28f, 0.05f, 0.28f});
  game::ItemHolder& holder = spot.AddComponent<game::ItemHolder>();
  holder.inventory = rig.inventory;
  // The same constant as the bottle's itemID in Bottle(); change both together.
  holder.needItem = items::kBottle;
  holder.PlaceforWashing = true;
  holder.WaterParticles = Water(spot, {0, 0.35f, 0}).gameObject();
  parts::Interactable(spot, "Washing spot", "Put the bottle here to wash it.");
  // The target named Basin is the washing spot, not the basin object, so a task glow for it sits
  // at the rack.
  props.targets["Basin"] = spot.transform();
}

void Bottle(Scene& scene, Props& props) {
  parts::Table(scene, "KitchenTable", {-4.6f, 0, 4.6f}, {1.3f, 0.76f, 0.75f});
  // Starts 1 cm above the table's 0.76 m, so the rigidbody does not begin inside the top. The
  // first night's arrow in Levels.cpp repeats this x and z as plain numbers: move both together.
  GameObject& bottle = parts::Place(Models::Bottle(scene), "feeder", {-4.9f, 0.77f, 4.55f}, 0);
  bottle.AddComponent<NavMeshIgnore>();
  parts::Solid(bottle, {0, 0.1f, 0}, {0.08f, 0.2f, 0.08f});
  bottle.AddComponent<Rigidbody>().mass = 0.3f;
  game::Item& item = bottle.AddComponent<game::Item>();
  item.itemID = items::kBottle;
  item.itemName = "Bottle";
  item.pickupSound = Sounds::Get("pickup");
  parts::Interactable(bottle, "Bottle");
  game::ObjectSaveID& id = bottle.AddComponent<game::ObjectSaveID>();
  id.objectID = save_ids::kBottle;
  id.objectType = game::ObjectType::item;
  props.targets["Bottle"] = bottle.transform();
}

void HighChair(Scene& scene, Props& props) {
  Vector3 at{-2.0f, 0, 4.9f};
  GameObject& chair = parts::Place(Models::BabyChair(scene), "BabyChair", at, 180);
  // Solid up to the seat, and its back: the baby sits on top.
  parts::Solid(chair, {0, 0.39f, 0}, {0.5f, 0.78f, 0.5f});
  // Spans 0.75 m to 1.25 m, so it overlaps the seat block, which ends at 0.78 m, and leaves no gap
  // between them.
  parts::Solid(chair, {0, 1.0f, -0.19f}, {0.4f, 0.5f, 0.04f});
  // babyState is dereferenced here, so it must be set before the kitchen is built. The lay point's
  // 0.78 m is the top of the seat block (0.39 + 0.78 / 2); a new seat height has to be entered in
  // both places.
  Place place = BuildPlaceVolume(scene, PlaceKind::Chair, *props.babyState, at, {0.7f, 1.2f, 0.7f},
                                 at + Vector3(0, 0.78f, 0), 180);
  props.chairMesh = place.marker;
  props.targets["BabyChair"] = place.layAt;
  // A spot away from the chair. BuildLevels copies it into the controller's babyPos, so the
  // kitchen has to be built first.
  props.babyPlaces["Kitchen"] = parts::Spot(scene, "BabyPlaceKitchen", {-6.0f, 0.4f, 2.2f}).transform();
}

// A 3 x 3 sliding puzzle on the north wall: solving it lets the key drop into view. Tile i
// belongs in slot i (slots read left to right, top to bottom, as the sitter faces the wall) and
// shows i + 1 pips; the board starts eight slides away from solved.
constexpr int kStartSlot[9] = {0, 2, 5, 4, 1, 7, 3, 6, 8};

// Lays the pips in rows of three, each row centred by itself and the block of rows centred on the
// tile. With a step of 0.27 the pitch is about 0.07 m; a count of 5 gives three pips half a pitch
// above the middle and two pips half a pitch below it.
void Pips(GameObject& tile, int count, float step) {
  Material dark = Material::Solid(Palette::kDarkWood);
  for (int i = 0; i < count; ++i) {
    int row = i / 3, col = i % 3, inRow = std::min(3, count - row * 3);
    float x = (float(col) - float(inRow - 1) * 0.5f) * step * 0.26f;
    // The integer division gives the index of the last row: 3 pips give 0 and stay on the centre
    // line, 4 give 1 and start half a pitch up.
    float y = ((float((count - 1) / 3) * 0.5f) - float(row)) * step * 0.26f;
    // The tile's face ends at z 0.015 and a pip spans 0.013 to 0.023, so its back is sunk in the
    // face and 8 mm stand out.
    Models::Part(tile, "Pip", PrimitiveType::Box, {-x, y, 0.018f}, {0.04f, 0.04f, 0.01f}, dark);
  }
}

void Puzzle(Scene& scene) {
  GameObject& board = parts::Spot(scene, "PuzzleBoard", {-6.2f, 1.45f, 6.0f - 0.08f}, 180);
  Models::Part(board, "Frame", PrimitiveType::Box, {0, 0, -0.03f}, {0.95f, 0.95f, 0.03f}, Material::Solid(Palette::kDarkWood));
  game::Puzzle& puzzle = board.AddComponent<game::Puzzle>();
  puzzle.randomize = false;
  // Squared, one step is 0.0729 and a diagonal 0.1458, on either side of the 0.1 limit. To keep it
  // that way the step must stay between about 0.224 and 0.316.
  constexpr float kStep = 0.27f;  // neighbours are < 0.1 apart squared, diagonals are not
  // Eight colours are enough for nine tiles, because tile 8 leaves the loop before its colour
  // would be read.
  Color colours[] = {Palette::kPastelPink, Palette::kPastelBlue, Palette::kPastelMint, Palette::kPastelCream,
                     Palette::kPastelPink, Palette::kPastelBlue, Palette::kPastelMint, Palette::kPastelCream};
  for (int tileIndex = 0; tileIndex < 9; ++tileIndex) {
    // The start order moves seven tiles round in one cycle, an even permutation with the gap at
    // home, so it can be solved by sliding. Swapping the start slots of two visible tiles would
    // make it unsolvable.
    int slot = kStartSlot[tileIndex];
    GameObject& tile = scene.CreateObject("Tile" + std::to_string(tileIndex), board);
    // The board faces south: its local +x is the sitter's left.
    tile.transform().SetLocalPosition({(1 - float(slot % 3)) * kStep, (1 - float(slot / 3)) * kStep, 0});
    game::PuzzleBlock& block = tile.AddComponent<game::PuzzleBlock>();
    block.puzzle = puzzle;
    // ID is the slot the tile starts in, while its index in blocks is its own number: tile 1
    // starts with ID 2. A tile is at home when the two agree.
    block.ID = slot;
    puzzle.blocks.push_back(block);
    game::ObjectSaveID& id = tile.AddComponent<game::ObjectSaveID>();
    // Numbered by tile and not by slot, so the ID does not depend on where the tile starts.
    id.objectID = save_ids::PuzzleTile(tileIndex);
    id.objectType = game::ObjectType::puzzle;
    // The gap needs a position, a block, a list entry and a save ID like the other tiles, so the
    // skip comes after those and before the face, pips, collider and prompt.
    if (tileIndex == 8) {
      puzzle.emptyPuzzle = block;  // the empty slot: nothing to see or touch
      continue;
    }
    Models::Part(tile, "Face", PrimitiveType::Box, Vector3::zero(), {kStep - 0.02f, kStep - 0.02f, 0.03f},
                 Material::Solid(colours[tileIndex], 0.2f));
    Pips(tile, tileIndex + 1, kStep);
    parts::Solid(tile, Vector3::zero(), {kStep - 0.02f, kStep - 0.02f, 0.04f});
    tile.AddComponent<game::InteractCallEvent>().interactEvent.Add(Ref<game::PuzzleBlock>(block),
                                                                   &game::PuzzleBlock::PuzzleMoveBlock);
    parts::Interactable(tile, "Puzzle tile", "Slide the tiles next to the gap: one pip top left to eight.");
  }

  GameObject& key = parts::Place(Models::Group(scene, nullptr, "Key"), "Key", {-6.2f, 0.02f, 5.6f}, 0);
  Models::Part(key, "Bow", PrimitiveType::Cylinder, {0, 0.01f, 0}, {0.05f, 0.01f, 0.05f}, Material::Solid({0.8f, 0.68f, 0.3f, 1}, 0.8f));
  Models::Part(key, "Blade", PrimitiveType::Box, {0.06f, 0.01f, 0}, {0.08f, 0.012f, 0.015f}, Material::Solid({0.8f, 0.68f, 0.3f, 1}, 0.8f));
  parts::Solid(key, {0.03f, 0.02f, 0}, {0.16f, 0.04f, 0.06f});
  key.AddComponent<Rigidbody>().mass = 0.1f;
  key.AddComponent<NavMeshIgnore>();
  game::Item& item = key.AddComponent<game::Item>();
  item.itemID = items::kLivingRoomKey;
  item.itemName = "Key";
  item.pickupSound = Sounds::Get("pickup");
  parts::Interactable(key, "Key");
  game::ObjectSaveID& keyId = key.AddComponent<game::ObjectSaveID>();
  keyId.objectID = save_ids::kLivingRoomKey;
  keyId.objectType = game::ObjectType::item;
  // Hidden once it is fully set up; the solved handler below switches it on.
  key.SetActive(false);
  // The handler outlives this function, so it captures a Ref by value and tests it before use, in
  // case the key is gone by then.
  Ref<GameObject> keyRef(key);
  puzzle.SolvedEvent.Add([keyRef] {
    if (keyRef) keyRef->SetActive(true);
  });
}

void Note(Scene& scene) {
  GameObject& note = parts::Spot(scene, "KitchenNote", {-2.6f, 1.5f, 6.0f - 0.07f}, 180);
  Models::Part(note, "Paper", PrimitiveType::Box, Vector3::zero(), {0.2f, 0.26f, 0.01f}, Material::Solid(Palette::kPastelCream, 0.05f));
  parts::Solid(note, Vector3::zero(), {0.22f, 0.28f, 0.03f});
  // The digit is plain text, not read from the closet, so a new closet code has to be entered here
  // as well.
  parts::Interactable(note, "A note: \"closet dial: 7\"");
}

}  // namespace

// Fills the targets and the baby place that BuildLevels looks up by name, so it must run before
// it. The waypoint is appended, so its index depends on the order in which the rooms are built.
void BuildKitchen(Scene& scene, PlayerRig& rig, Props& props) {
  Basin(scene, rig, props);
  Bottle(scene, props);
  HighChair(scene, props);
  Puzzle(scene);
  Note(scene);
  props.waypoints.push_back(parts::Spot(scene, "WaypointKitchen", {-4.0f, 0, 3.0f}).transform());
}

}  // namespace scenes
