// The custom night's Environment lights the house: the farmhouse is darker than the town house,
// lamps and night alike, and a stored value no choice has lights the town house. Its Weather
// reaches the enemy's ears: in a storm a clap covers the sitter's footsteps where they are made.
#include "common/PrefKeys.h"
#include "enemy/FootstepNoise.h"
#include "gamecontrol/Weather.h"
#include "platform/core/Prefs.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

struct Lighting {
  float lamps = 0;    // the room lamps' intensities together
  float ambient = 0;  // the night's own light
  Color lampColor;
};

class HouseLightTest : public testing_support::EngineTest {
 protected:
  Lighting LitFor(int environment) {
    PlayerPrefs::SetInt(game::keys::kEnviorment, environment);
    Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
    Lighting lit;
    for (const char* room : {"KitchenLight", "NurseryLight", "LivingRoomLight", "BedroomLight", "HallLight"}) {
      Light* lamp = scene.Find(room)->GetComponent<Light>();
      lit.lamps += lamp->intensity;
      lit.lampColor = lamp->color;
    }
    Color ambient = RenderSettings::Of(scene).ambientLight;
    lit.ambient = ambient.r + ambient.g + ambient.b;
    return lit;
  }
};

TEST_F(HouseLightTest, TheFarmhouseIsDarkerAndAnUnknownHouseIsTheTownHouse) {
  Lighting town = LitFor(0);
  Lighting farm = LitFor(1);
  EXPECT_LT(farm.lamps, town.lamps * 0.9f);
  EXPECT_LT(farm.ambient, town.ambient);
  EXPECT_LT(farm.lampColor.b, town.lampColor.b) << "the farmhouse's bulbs are warmer";
  Lighting unknown = LitFor(5);
  EXPECT_FLOAT_EQ(unknown.lamps, town.lamps);
  EXPECT_FLOAT_EQ(unknown.ambient, town.ambient);
  EXPECT_TRUE(Logged("Enviorment 5 is no choice; taking the town house"));
}

TEST_F(HouseLightTest, ThunderCoversTheSittersFootstepsInTheHouse) {
  PlayerPrefs::SetInt(game::keys::kSelectedLevel, 1);
  PlayerPrefs::SetInt(game::keys::kWeather, 2);
  Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
  auto* weather = scene.Find("Weather")->GetComponent<game::Weather>();
  auto* steps = scene.Find("Player")->GetComponent<game::FootstepNoise>();
  ASSERT_NE(steps, nullptr);
  EXPECT_FLOAT_EQ(steps->masking, 1.0f);
  for (int frame = 0; frame < 60 * 30 && weather->strikes() == 0; ++frame) engine->Frame();
  engine->RunSeconds(weather->thunderDelay + 0.1);
  EXPECT_LT(steps->masking, 0.5f);
}

}  // namespace
