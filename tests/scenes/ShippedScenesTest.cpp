// What the player meets in the shipped menu and gameplay scenes.
#include "gamecontrol/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Slider.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ShippedScenesTest : public testing_support::EngineTest {
 protected:
  Slider& SliderIn(Scene& scene, const char* name) {
    GameObject* object = scene.Find(name);
    EXPECT_TRUE(object) << name;
    return *object->GetComponent<Slider>();
  }
};

TEST_F(ShippedScenesTest, TheMenuAndPauseLookSpeedSlidersShareOneRangeThatStopsShortOfZero) {
  Slider& menu = SliderIn(LoadScene("MainMenu", scenes::BuildMainMenuScene), "SensitivitySlider");
  float menuMin = menu.minValue(), menuMax = menu.maxValue();
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  Slider& pause = SliderIn(LoadScene("Gameplay", scenes::BuildGameplay), "sensitivitySlider");
  EXPECT_GT(menuMin, 0.0f);
  EXPECT_EQ(menuMin, pause.minValue());
  EXPECT_EQ(menuMax, pause.maxValue());
}

}  // namespace
