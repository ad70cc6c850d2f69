#include "scenes/gameplay/HidingPlaces.h"

#include <memory>

#include "interaction/InteractCallEvent.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/render/Models.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIFactory.h"
#include "player/HidePlace.h"
#include "player/PeekView.h"
#include "player/PlayerController.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"
#include "scenes/prefabs/Look.h"

namespace scenes {

using namespace platform;

namespace {

std::shared_ptr<AnimationClip> Move(const std::string& name, const std::string& path, AnimatedProperty property,
                                    std::vector<std::pair<float, float>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Once);
  clip->SetCurve(path, property, AnimationCurve::Smooth(keys));
  return clip;
}

// A point `ahead` metres in front of `at` towards `yaw` and `up` above the floor.
Vector3 Ahead(const Vector3& at, float yaw, float ahead, float up) {
  return at + Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, ahead) + Vector3(0, up, 0);
}

// Where the sitter and the enemy stand at a hiding place, and how the place covers the sitter.
struct Hiding {
  game::HidePlaceType type;
  std::string label;
  Vector3 enter;
  float enterYaw;
  Vector3 out, enemyAt;
  float enemyYaw;
  int32_t enemyAnimationState;
  std::string cameraAnimationName;
  game::FloatRange lookYaw, lookPitch;  // what the gap shows, from the enter place's facing
  std::string hideClip, unhideClip;     // of the cover: the blanket or the lid
};

void Hideout(Scene& scene, GameObject& furniture, Animation& cover, const Hiding& h, Props& props) {
  game::HidePlace& place = furniture.AddComponent<game::HidePlace>();
  place.hidePlaceType = h.type;
  // Roots: the hiding place reads its enter rotation and out position as local values.
  place.enterPlace = parts::Spot(scene, furniture.name + "Enter", h.enter, h.enterYaw).transform();
  place.outPlace = parts::Spot(scene, furniture.name + "Out", h.out, h.enterYaw).transform();
  place.enemyPosition = parts::Spot(scene, furniture.name + "EnemySpot", h.enemyAt, h.enemyYaw).transform();
  place.enemyAnimationState = h.enemyAnimationState;
  place.cameraAnimationName = h.cameraAnimationName;
  place.clampCameraX = h.lookYaw;
  place.clampCameraY = h.lookPitch;
  place.hidePlaceAnimation = cover;
  place.hidePlaceHideAnimationName = h.hideClip;
  place.hidePlaceUnhideAnimationName = h.unhideClip;
  place.hideSound = Sounds::Get("door_creak");
  place.unhideSound = Sounds::Get("door_close");
  furniture.AddComponent<game::InteractCallEvent>().interactEvent.Add(Ref<game::HidePlace>(place), &game::HidePlace::Interact);
  parts::Interactable(furniture, h.label);
  props.hidePlaces.push_back(place);
}

// A band across the screen from its top (or bottom) edge: solid for most of `height`, then soft.
void Band(GameObject& frame, const std::string& name, bool fromTop, float height, Color color) {
  constexpr int kRows = 64;
  auto sprite = std::make_shared<Sprite>(name, 2, kRows);
  for (int y = 0; y < kRows; ++y) {
    float fromEdge = fromTop ? float(y) / float(kRows - 1) : 1.0f - float(y) / float(kRows - 1);
    float alpha = fromEdge < 0.7f ? 1.0f : 1.0f - (fromEdge - 0.7f) / 0.3f;
    for (int x = 0; x < 2; ++x) sprite->SetPixel(x, y, {color.r, color.g, color.b, color.a * alpha * alpha});
  }
  look::EdgeBand(frame, name, fromTop, height, sprite);
}

GameObject& Gap(GameObject& parent, const std::string& name, float above, float below, Color edge) {
  GameObject& frame = UI::CreateElement(parent, name, UI::kCenter, {0, 0}).gameObject();
  RectTransform& rt = RectTransform::Of(frame);
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  Band(frame, name + "Above", true, above, edge);
  Band(frame, name + "Below", false, below, {0.01f, 0.012f, 0.02f, 0.97f});
  frame.SetActive(false);
  return frame;
}

}  // namespace

void HidingBed(Scene& scene, Props& props, const Vector3& at, float yaw) {
  GameObject& bed = parts::Place(Models::Bed(scene), "Bed", at, yaw);
  parts::Solid(bed, {0, 0.3f, 0}, {1.45f, 0.6f, 2.05f});
  Animation& blanket = bed.AddComponent<Animation>();
  blanket.playAutomatically = false;
  // Pulled up into a tent over the sitter, its hem a hand above the mattress to look out under.
  blanket.AddClip(Move("BlanketHide", "Blanket", AnimatedProperty::LocalPositionY, {{0, 0.52f}, {0.3f, 0.95f}, {0.7f, 0.8f}}));
  blanket.AddClip(Move("BlanketUnhide", "Blanket", AnimatedProperty::LocalPositionY, {{0, 0.8f}, {0.3f, 0.95f}, {0.7f, 0.52f}}));
  // Lying along its long side, the eye just inside the hem, looking out across the room.
  float side = yaw - 90;
  Vector3 eyeFloor = Ahead(at, side, 0.55f, 0);
  Hideout(scene, bed, blanket,
          {game::HidePlaceType::bed, "Bed", eyeFloor + Vector3(0, 0.46f, 0), side, Ahead(at, yaw + 180, 1.3f, 0.92f),
           Ahead(at, yaw + 180, 1.25f, 0), yaw, 1, "BedHit", {-50, 50}, {-10, 15}, "BlanketHide", "BlanketUnhide"},
          props);
}

void HidingChest(Scene& scene, Props& props, const std::string& name, const std::string& label, const Vector3& at,
                 float yaw) {
  GameObject& chest = parts::Place(Models::Chest(scene), name, at, yaw);
  parts::Solid(chest, {0, 0.3f, 0}, {1.12f, 0.6f, 0.62f});
  Animation& lid = chest.AddComponent<Animation>();
  lid.playAutomatically = false;
  // The lid comes down to a crack the sitter looks out through, and goes up again to let it out.
  lid.AddClip(Move("LidHide", "Lid", AnimatedProperty::LocalEulerX, {{0, 0}, {0.35f, -100}, {0.9f, -12}}));
  lid.AddClip(Move("LidUnhide", "Lid", AnimatedProperty::LocalEulerX, {{0, -12}, {0.4f, -100}, {1.2f, -100}, {1.8f, 0}}));
  // Crouched, the eye 0.6 m up, just behind the front under the crack and beside the lock.
  Vector3 eye = Ahead(at, yaw, 0.14f, 0.4f) + Quaternion::Euler(0, yaw, 0) * Vector3(0.22f, 0, 0);
  Hideout(scene, chest, lid,
          {game::HidePlaceType::chest, label, eye, yaw, Ahead(at, yaw, 1.1f, 0.92f), Ahead(at, yaw, 1.15f, 0),
           yaw + 180, 0, "ChestHit", {-35, 35}, {-12, 12}, "LidHide", "LidUnhide"},
          props);
}

void PeekViews(Scene& scene, game::PlayerController& player) {
  // Its own canvas under the play interface's, so the buttons (the eye to leave among them) stay on top.
  GameObject& views = UI::CreateCanvas(scene, "PeekView", -1);
  game::PeekView& peek = views.AddComponent<game::PeekView>();
  peek.player = player;
  // Under the blanket the hem hangs low and the mattress fills the foot of the view.
  peek.bedGap = Gap(views, "BedPeek", 300, 170, {0.09f, 0.08f, 0.13f, 0.98f});
  // The chest's crack is a narrow slit between the lid and the front.
  peek.chestGap = Gap(views, "ChestPeek", 270, 250, {0.05f, 0.035f, 0.025f, 0.98f});
}

}  // namespace scenes
