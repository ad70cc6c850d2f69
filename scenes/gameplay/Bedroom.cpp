// The bedroom, behind the padlocked door: the bed and the chest to hide in.
#include <memory>

#include "interaction/InteractCallEvent.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/render/Models.h"
#include "player/HidePlace.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

namespace scenes {

using namespace platform;

namespace {

// Builds a clip that plays once and drives one property of the child at `path`. The keys are pairs
// of time and value, so {0.3f, 0.9f} means the value 0.9 at time 0.3.
std::shared_ptr<AnimationClip> Move(const std::string& name, const std::string& path, AnimatedProperty property,
                                    std::vector<std::pair<float, float>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Once);
  clip->SetCurve(path, property, AnimationCurve::Smooth(keys));
  return clip;
}

// Does the setup that the bed and the chest share: the three spots, the sounds and the
// interaction. It returns the component so that the caller can add the camera limits, animations
// and enemy state that differ between them.
game::HidePlace& Hideout(Scene& scene, GameObject& furniture, const std::string& label, game::HidePlaceType type,
                         const Vector3& enter, float enterYaw, const Vector3& out, const Vector3& enemyAt, float enemyYaw) {
  game::HidePlace& place = furniture.AddComponent<game::HidePlace>();
  place.hidePlaceType = type;
  // Roots: the hiding place reads its enter rotation and out position as local values.
  place.enterPlace = parts::Spot(scene, furniture.name + "Enter", enter, enterYaw).transform();
  // The out spot reuses the enter yaw; only the enemy's spot has a yaw of its own.
  place.outPlace = parts::Spot(scene, furniture.name + "Out", out, enterYaw).transform();
  place.enemyPosition = parts::Spot(scene, furniture.name + "EnemySpot", enemyAt, enemyYaw).transform();
  place.hideSound = Sounds::Get("door_creak");
  place.unhideSound = Sounds::Get("door_close");
  // Interacting with the furniture calls Interact on this place, for going in as well as coming
  // out.
  furniture.AddComponent<game::InteractCallEvent>().interactEvent.Add(Ref<game::HidePlace>(place), &game::HidePlace::Interact);
  parts::Interactable(furniture, label);
  return place;
}

// The spots are offsets from `at`. With the bed at x 5.9, the player comes out at x 4.6 and the
// enemy stands at x 4.65, turned by 90 degrees to face the bed along +x.
void Bed(Scene& scene, Props& props) {
  Vector3 at{5.9f, 0, -4.4f};
  GameObject& bed = parts::Place(Models::Bed(scene), "Bed", at, 90);
  parts::Solid(bed, {0, 0.3f, 0}, {1.45f, 0.6f, 2.05f});
  Animation& blanket = bed.AddComponent<Animation>();
  blanket.playAutomatically = false;
  // The blanket rises to 0.9 and settles at 0.62, higher than its resting 0.52. The unhide clip
  // starts at that 0.62 and ends at 0.52, so change the end of one clip together with the start of
  // the other, or the blanket jumps.
  blanket.AddClip(Move("BlanketHide", "Blanket", AnimatedProperty::LocalPositionY, {{0, 0.52f}, {0.3f, 0.9f}, {0.7f, 0.62f}}));
  blanket.AddClip(Move("BlanketUnhide", "Blanket", AnimatedProperty::LocalPositionY, {{0, 0.62f}, {0.3f, 0.9f}, {0.7f, 0.52f}}));
  game::HidePlace& place = Hideout(scene, bed, "Bed", game::HidePlaceType::bed, at + Vector3(0, 0.95f, 0), 90,
                                   at + Vector3(-1.3f, 0.92f, 0), at + Vector3(-1.25f, 0, 0), 90);
  place.enemyAnimationState = 1;
  place.cameraAnimationName = "BedHit";
  place.clampCameraX = {-70, 70};
  place.clampCameraY = {-25, 35};
  place.hidePlaceAnimation = blanket;
  place.hidePlaceHideAnimationName = "BlanketHide";
  place.hidePlaceUnhideAnimationName = "BlanketUnhide";
  props.hidePlaces.push_back(place);
}

// Set up like the bed, but with tighter camera limits: 35 degrees to either side instead of 70.
// The enemy's spot is 1.15 in front of the chest, at z -4.2, and its yaw of 180 turns it back
// towards the chest.
void Chest(Scene& scene, Props& props) {
  Vector3 at{1.6f, 0, -5.35f};
  GameObject& chest = parts::Place(Models::Chest(scene), "Chest", at, 0);
  parts::Solid(chest, {0, 0.3f, 0}, {1.12f, 0.6f, 0.62f});
  Animation& lid = chest.AddComponent<Animation>();
  lid.playAutomatically = false;
  lid.AddClip(Move("LidHide", "Lid", AnimatedProperty::LocalEulerX, {{0, 0}, {0.35f, -100}, {0.9f, 0}}));
  // Two equal keys keep the lid up from 0.4 to 1.2 before it shuts at 1.8. Both clips start and
  // end at 0, so either can follow the other without a jump.
  lid.AddClip(Move("LidUnhide", "Lid", AnimatedProperty::LocalEulerX, {{0, 0}, {0.4f, -100}, {1.2f, -100}, {1.8f, 0}}));
  game::HidePlace& place = Hideout(scene, chest, "Chest", game::HidePlaceType::chest, at + Vector3(0, 0.52f, 0), 0,
                                   at + Vector3(0, 0.92f, 1.1f), at + Vector3(0, 0, 1.15f), 180);
  place.enemyAnimationState = 0;
  place.cameraAnimationName = "ChestHit";
  place.clampCameraX = {-35, 35};
  place.clampCameraY = {-15, 15};
  place.hidePlaceAnimation = lid;
  place.hidePlaceHideAnimationName = "LidHide";
  place.hidePlaceUnhideAnimationName = "LidUnhide";
  props.hidePlaces.push_back(place);
}

}  // namespace

void BuildBedroom(Scene& scene, PlayerRig&, Props& props) {
  Bed(scene, props);
  Chest(scene, props);
  parts::Table(scene, "BedsideTable", {7.4f, 0, -2.7f}, {0.45f, 0.55f, 0.45f});
  props.babyPlaces["Bedroom"] = parts::Spot(scene, "BabyPlaceBedroom", {4.0f, 0.4f, -2.3f}).transform();
  props.waypoints.push_back(parts::Spot(scene, "WaypointBedroom", {3.6f, 0, -3.5f}).transform());
}

}  // namespace scenes
