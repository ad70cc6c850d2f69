/*
 * Dresses the house for the stored environment and weather choices. BuildOutside turns the house
 * choice into one HouseLight, applies it to the ambient light, fog and lamps, then builds a window
 * at each spot and hands the pane renderers to a new Weather component along with its rain and
 * thunder sources. CoverFootstepsWithThunder finds that object by name, so it has to run after
 * BuildOutside and once the sitter has its FootstepNoise.
 */
#include "scenes/gameplay/Outside.h"

#include <vector>

#include "common/PrefKeys.h"
#include "enemy/FootstepNoise.h"
#include "gamecontrol/StoredChoice.h"
#include "gamecontrol/Weather.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/RenderSettings.h"
#include "scenes/gameplay/House.h"
#include "scenes/gameplay/HousePlan.h"

namespace scenes {

using namespace platform;

namespace {

struct WindowSpot {
  const char* name;
  Vector3 at;  // on the wall's inner face, at the sill's height
  float yaw;   // the pane faces into the room along its local +Z
};

// One in each room's outer wall and one at the west end of the hall, clear of the furniture.
constexpr float kInner = house::kWallThickness * 0.5f + 0.02f;
// Each yaw turns local +Z away from its wall: 180 on the north, 0 on the south, 90 on the west.
// kInner is subtracted on the north side and added on the other two, which moves the window into
// the house each time.
const WindowSpot kWindows[] = {
    {"KitchenWindow", {-4.4f, 1.0f, house::kNorth - kInner}, 180},
    {"NurseryWindow", {2.3f, 1.0f, house::kNorth - kInner}, 180},
    {"LivingRoomWindow", {-4.0f, 1.0f, house::kSouth + kInner}, 0},
    {"BedroomWindow", {3.4f, 1.0f, house::kSouth + kInner}, 0},
    {"HallWindow", {house::kWest + kInner, 1.0f, 0.0f}, 90},
};

struct HouseLight {
  Color ambient, fog, pane;  // pane: what the night outside shows in the glass
  float fogDensity;
  Color lamp;
  float lampScale;
};

HouseLight LightOf(HouseKind kind) {
  if (kind == HouseKind::Farmhouse)  // no street lights for miles; old bulbs, warmer and weaker
    return {{0.035f, 0.04f, 0.045f, 1}, {0.012f, 0.014f, 0.016f, 1}, {0.02f, 0.025f, 0.04f, 1}, 0.12f,
            {1.0f, 0.62f, 0.3f, 1}, 0.8f};
  // A street lamp's sodium glow in the glass; the house's own cool blue-grey night.
  return {{0.055f, 0.065f, 0.09f, 1}, {0.018f, 0.022f, 0.034f, 1}, {0.16f, 0.12f, 0.08f, 1}, 0.09f,
          Palette::kLampLight, 1.0f};
}

MeshRenderer& Window(Scene& scene, Transform* parent, const WindowSpot& spot, const HouseLight& light) {
  GameObject& window = Models::Group(scene, parent, spot.name, spot.at);
  window.transform().SetEulerAngles({0, spot.yaw, 0});
  Material frame = Material::Solid(Palette::kDarkWood, 0.1f);
  Models::Part(window, "FrameTop", PrimitiveType::Box, {0, 1.15f, 0}, {1.2f, 0.08f, 0.06f}, frame);
  Models::Part(window, "FrameSill", PrimitiveType::Box, {0, -0.04f, 0.02f}, {1.3f, 0.08f, 0.1f}, frame);
  Models::Part(window, "FrameLeft", PrimitiveType::Box, {-0.56f, 0.56f, 0}, {0.08f, 1.2f, 0.06f}, frame);
  Models::Part(window, "FrameRight", PrimitiveType::Box, {0.56f, 0.56f, 0}, {0.08f, 1.2f, 0.06f}, frame);
  Models::Part(window, "Mullion", PrimitiveType::Box, {0, 0.56f, 0.005f}, {0.05f, 1.1f, 0.04f}, frame);
  // The sizes interlock: the side frames' inner edges lie at 0.56 - 0.04 = 0.52, half the pane's
  // width of 1.04, and the pane's top at 0.56 + 0.55 = 1.11 meets the underside of the top frame
  // at 1.15 - 0.04.
  GameObject& pane = Models::Part(window, "Pane", PrimitiveType::Box, {0, 0.56f, -0.01f}, {1.04f, 1.1f, 0.01f},
                                  Material::Emissive({0.02f, 0.025f, 0.035f, 1}, light.pane, 0.6f));
  return *pane.GetComponent<MeshRenderer>();
}

void LightTheRooms(Scene& scene, const house::Shell& shell, const HouseLight& light) {
  RenderSettings& look = RenderSettings::Of(scene);
  look.ambientLight = light.ambient;
  look.fogColor = light.fog;
  look.fogDensity = light.fogDensity;
  for (const auto& [room, lamp] : shell.lights)
    if (lamp)
      for (Light* bulb : lamp->GetComponentsInChildren<Light>(true)) {
        bulb->color = light.lamp;
        // Scales what the bulb already has, so differences between lamps survive: in the farmhouse
        // 2 becomes 1.6. A second run over the same shell would scale it again, to 1.28.
        bulb->intensity *= light.lampScale;
      }
}

void AddWeather(Scene& scene, std::vector<Ref<MeshRenderer>> panes) {
  // CoverFootstepsWithThunder looks this name up; if the two differ, it returns quietly and
  // thunder masks nothing.
  GameObject& outside = scene.CreateObject("Weather");
  game::Weather& weather = outside.AddComponent<game::Weather>();
  weather.kind = game::ChosenWeather();
  weather.windows = std::move(panes);
  AudioSource& rain = outside.AddComponent<AudioSource>();
  rain.SetClip(Sounds::Get("rain_loop"));
  rain.playOnAwake = false;
  rain.volume = 0.45f;
  weather.rain = rain;
  AudioSource& thunder = outside.AddComponent<AudioSource>();
  thunder.SetClip(Sounds::Get("thunder"));
  thunder.playOnAwake = false;
  thunder.volume = 0.9f;
  weather.thunder = thunder;
}

}  // namespace

HouseKind ChosenHouse() {
  // The count comes from the last enumerator, 1 + 1 = 2, so 0 and 1 are the choices. A kind added
  // after Farmhouse must take its place here.
  return HouseKind(game::StoredChoice(game::keys::kEnviorment, int(HouseKind::Farmhouse) + 1, "the town house"));
}

void BuildOutside(Scene& scene, const house::Shell& shell) {
  HouseLight light = LightOf(ChosenHouse());
  LightTheRooms(scene, shell, light);
  std::vector<Ref<MeshRenderer>> panes;
  for (const WindowSpot& spot : kWindows) panes.push_back(Window(scene, &shell.root->transform(), spot, light));
  AddWeather(scene, std::move(panes));
}

void CoverFootstepsWithThunder(Scene& scene, GameObject& sitter) {
  GameObject* outside = scene.Find("Weather");
  game::Weather* weather = outside ? outside->GetComponent<game::Weather>() : nullptr;
  game::FootstepNoise* steps = sitter.GetComponent<game::FootstepNoise>();
  if (!weather || !steps) return;  // practice: nobody listens
  // The Ref is checked at each call, so a FootstepNoise that is gone is skipped. The loudness
  // replaces the previous masking instead of adding to it.
  weather->coverFootsteps = [noise = Ref<game::FootstepNoise>(*steps)](float loudness) {
    if (game::FootstepNoise* n = noise.Get()) n->masking = loudness;
  };
}

}  // namespace scenes
