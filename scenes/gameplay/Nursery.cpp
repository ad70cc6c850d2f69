// The nursery: the crib, the changing table with a fresh nappy, the picture book, and the light
// switch of the lights task.
#include "care/BabyBehaviour.h"
#include "care/CaptionWhileHeard.h"
#include "care/Book.h"
#include "care/BookControl.h"
#include "care/BookReading.h"
#include "care/PageTurn.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/Inventory.h"
#include "interaction/Item.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/SaveIds.h"
#include "scenes/gameplay/House.h"
#include "scenes/gameplay/PlaceVolume.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/HidingPlaces.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the crib and its put-down place. The sizes below are in the crib's own axes; the yaw of
// 90 turns its long side along the world's Z. props.babyState is dereferenced, so BuildBaby has to
// come first.
void Crib(Scene& scene, Props& props) {
  Vector3 at{6.9f, 0, 4.3f};
  GameObject& crib = parts::Place(Models::Crib(scene), "Crib", at, 90);
  // Solid up to the mattress, and rails around it: the baby lies inside, in reach of the ray.
  parts::Solid(crib, {0, 0.25f, 0}, {1.32f, 0.5f, 0.72f});
  // Each pass adds one long rail and one end rail. They start at 0.5, the top of the mattress
  // block, and rise to 0.96. Their outer faces, 0.34 + 0.02 = 0.36 and 0.64 + 0.02 = 0.66, line up
  // with the block's edges. A single tall box would close off the inside where the baby lies.
  for (float side : {-1.0f, 1.0f}) {
    parts::Solid(crib, {0, 0.73f, side * 0.34f}, {1.32f, 0.46f, 0.04f});
    parts::Solid(crib, {side * 0.64f, 0.73f, 0}, {0.04f, 0.46f, 0.72f});
  }
  // The laying point is at height 0.5, exactly the top of the solid block, and is the same point
  // at which BuildBaby puts the baby at the start.
  Place place = BuildPlaceVolume(scene, PlaceKind::Crib, *props.babyState, at, {1.3f, 1.1f, 0.7f},
                                 at + Vector3(0, 0.5f, 0), 90);
  props.babyCotMesh = place.marker;
  // The target is the laying point rather than the crib object, so a highlight sits where the baby
  // goes.
  props.targets["Crib"] = place.layAt;
  // The "Nursery" baby place is out in the room, apart from the crib.
  props.babyPlaces["Nursery"] = parts::Spot(scene, "BabyPlaceNursery", {5.5f, 0.4f, 2.0f}).transform();
}

void ChangingTable(Scene& scene, PlayerRig& rig, Props& props) {
  Vector3 at{1.1f, 0, 5.6f};
  GameObject& table = parts::Place(Models::ChangingTable(scene), "ChangingTable", at, 180);
  parts::Solid(table, {0, 0.475f, 0}, {0.92f, 0.95f, 0.57f});
  Place place = BuildPlaceVolume(scene, PlaceKind::ChangingTable, *props.babyState, at, {0.9f, 1.1f, 0.55f},
                                 at + Vector3(0.15f, 0.96f, 0), 180);
  props.changingTableMesh = place.marker;
  props.targets["ChangingTable"] = place.layAt;

  // The fresh nappy appears on the table when the baby is laid there.
  GameObject& nappy = parts::Place(Models::Nappy(scene), "Nappy", at + Vector3(-0.28f, 0.96f, 0), 180);
  parts::Solid(nappy, {0, 0.03f, 0}, {0.24f, 0.07f, 0.18f});
  nappy.AddComponent<Rigidbody>().mass = 0.2f;
  nappy.AddComponent<NavMeshIgnore>();
  game::Item& item = nappy.AddComponent<game::Item>();
  item.itemID = items::kNappy;
  item.itemName = "Nappy";
  item.pickupSound = Sounds::Get("pickup");
  parts::Interactable(nappy, "Nappy");
  game::ObjectSaveID& id = nappy.AddComponent<game::ObjectSaveID>();
  id.objectID = save_ids::kNappy;
  id.objectType = game::ObjectType::item;
  nappy.SetActive(false);
  rig.inventory->nappy = nappy;
  props.targets["Nappy"] = nappy.transform();
}

// Makes one page button, hidden at first. The side is 1 or -1 and only chooses the place, while
// the direction goes to PageTurn; neither is worked out from the other. At side 1 the button
// begins at 0.27 - 0.05 = 0.22, right where the book's collider ends, so the two do not compete
// for the ray.
GameObject& PageButton(Scene& scene, GameObject& book, const std::string& name, int direction, float side) {
  GameObject& page = scene.CreateObject(name, book);
  page.transform().SetLocalPosition({side * 0.27f, 0.14f, -0.09f});
  Models::Part(page, "Arrow", PrimitiveType::Box, Vector3::zero(), {0.08f, 0.08f, 0.01f},
               Material::Emissive(Palette::kPastelCream, Palette::kLampShade, 0.6f));
  parts::Solid(page, Vector3::zero(), {0.1f, 0.1f, 0.03f});
  page.AddComponent<game::PageTurn>().direction = direction;
  page.SetActive(false);
  return page;
}

// The reading is done on the turn to the fifth leaf, so the book has five: the task's "to the
// very last page" is the page it needs.
constexpr int kBookLeaves = 5;

void Book(Scene& scene, PlayerRig& rig, Props& props) {
  parts::Table(scene, "ReadingTable", {4.4f, 0, 5.55f}, {0.7f, 0.72f, 0.45f});
  // Its front (local -Z, where the leaves swing open) faces the room; the leaves lie to the right
  // of the spine and open to the left.
  GameObject& book = parts::Place(Models::Book(scene, nullptr, kBookLeaves), "Book", {4.4f, 0.72f, 5.5f}, 0);
  parts::Solid(book, {0.1f, 0.15f, 0}, {0.24f, 0.3f, 0.12f});
  AudioSource& sound = book.AddComponent<AudioSource>();
  sound.playOnAwake = false;
  sound.spatialBlend = 1;
  game::Book& pages = book.AddComponent<game::Book>();
  for (int i = 0; i < kBookLeaves; ++i)
    if (Transform* leaf = book.transform().Find("Leaf" + std::to_string(i))) {
      pages.pageLeaf.push_back(leaf);
      if (Transform* page = leaf->Find("Page")) {
        Animation& animation = page->gameObject().AddComponent<Animation>();
        for (const char* name : {"RL", "LR"}) {
          auto clip = std::make_shared<AnimationClip>(name, WrapMode::Once);
          float bend = name[0] == 'R' ? -6.0f : 6.0f;
          clip->SetCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::Smooth({{0, 0}, {0.25f, bend}, {0.5f, 0}}));
          animation.AddClip(clip);
        }
        animation.playAutomatically = false;
      }
    }
  pages.openCloseSound = Sounds::Get("book_close");
  pages.pageTurnSound = Sounds::Get("page_rustle");
  game::BookControl& keys = book.AddComponent<game::BookControl>();
  keys.controlWithKeys = true;
  keys.isVertical = true;
  keys.controlWithSwipe = true;
  keys.SetEnabled(false);

  game::BookReading& reading = book.AddComponent<game::BookReading>();
  reading.control = keys;
  reading.player = rig.player;
  // The button right of the book turns forward, the one left of it back.
  reading.leftPage = PageButton(scene, book, "BookLeftPage", -1, 1);
  reading.rightPage = PageButton(scene, book, "BookRightPage", 1, -1);
  Ref<game::BookReading> r(reading);
  pages.BookClose.Add(r, &game::BookReading::Close);
  book.AddComponent<game::InteractCallEvent>().interactEvent.Add(r, &game::BookReading::Toggle);
  parts::Interactable(book, "Book", "Put down what you carry to read the book.");
  // A rug before the reading table, where the sitter stands to read.
  GameObject& rug = parts::Spot(scene, "ReadingRug", {4.5f, 0, 4.7f});
  Models::Part(rug, "Rug", PrimitiveType::Box, {0, 0.004f, 0}, {1.2f, 0.008f, 0.8f}, Material::Solid(Palette::kPastelPink, 0.02f));
  props.book = book;
  props.bookLeftPage = reading.leftPage;
  props.bookRightPage = reading.rightPage;
  props.targets["Book"] = book.transform();
}

}  // namespace

void BuildNursery(Scene& scene, PlayerRig& rig, Props& props) {
  Crib(scene, props);
  ChangingTable(scene, rig, props);
  Book(scene, rig, props);
  GameObject& lamp = parts::Place(Models::TableLamp(scene), "NurseryNightLamp", {4.0f, 0.72f, 5.62f}, 180);
  (void)lamp;
  props.waypoints.push_back(parts::Spot(scene, "WaypointNursery", {4.0f, 0, 3.2f}).transform());
  // Against the kitchen wall by the door: somewhere to hide while the bedroom is padlocked.
  HidingChest(scene, props, "ToyChest", "Toy chest", {0.45f, 0, 2.0f}, 90);
}

void BuildBaby(Scene& scene, Props& props) {
  GameObject& baby = Models::Baby(scene);
  baby.name = "Baby";
  baby.transform().SetPosition({6.9f, 0.5f, 4.3f});  // in the crib
  parts::Solid(baby, {0, 0.22f, 0}, {0.32f, 0.44f, 0.32f});
  Rigidbody& body = baby.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.mass = 4;
  body.freezeRotation = true;
  baby.AddComponent<NavMeshIgnore>();
  game::Item& item = baby.AddComponent<game::Item>();
  item.itemID = items::kBaby;
  item.itemName = "Baby";
  parts::Interactable(baby, "Baby");
  game::BabyBehaviour& state = baby.AddComponent<game::BabyBehaviour>();
  state.hunger = game::HungerState::isbabyhungry;
  state.clean = game::CleanState::isbabypampered;
  AudioSource& cry = baby.AddComponent<AudioSource>();
  cry.SetClip(Sounds::Get("baby_cry"));
  cry.loop = true;
  cry.spatialBlend = 1;
  cry.minDistance = 1.5f;
  cry.SetEnabled(false);
  cry.gameObject().AddComponent<game::CaptionWhileHeard>().source = cry;
  // Flies round a baby that needs changing.
  GameObject& dirt = scene.CreateObject("DirtyParticles", baby);
  dirt.transform().SetLocalPosition({0, 0.15f, 0});
  ParticleSystem& motes = dirt.AddComponent<ParticleSystem>();
  ParticleSystem::MakeFlies(motes);
  dirt.SetActive(false);
  state.DirtyParticles = dirt;
  props.baby = baby;
  props.babyState = state;
  props.babyCry = cry;
}

}  // namespace scenes
