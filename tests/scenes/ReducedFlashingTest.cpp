// The menu's failing lamp stutters now and then; with reduced flashing it only burns, and the
// switch acts on a lamp that is already up.
#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "platform/render/Light.h"
#include "frontend/LampFlicker.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class ReducedFlashingTest : public testing_support::EngineTest {
 protected:
  Ref<Light> bulb;
  void SetUp() override {
    LoadScene("Lamp", [this](Scene& scene) {
      GameObject& lamp = scene.CreateObject("Lamp");
      bulb = lamp.AddComponent<Light>();
      lamp.AddComponent<game::LampFlicker>().bulb = bulb;
    });
  }
  // Frames of `seconds` in which the bulb was out.
  int DarkFrames(double seconds) {
    int dark = 0;
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      engine->Frame();
      dark += !bulb->enabled();
    }
    return dark;
  }
};

TEST_F(ReducedFlashingTest, TheLampStuttersUnlessFlashingIsReduced) {
  EXPECT_GT(DarkFrames(12), 0) << "a stutter within 12 s at the default";
  PlayerPrefs::SetInt(game::keys::kReducedFlashing, 1);
  DarkFrames(0.2);  // a stutter under way ends
  EXPECT_EQ(DarkFrames(30), 0) << "then it only burns";
  PlayerPrefs::SetInt(game::keys::kReducedFlashing, 0);
  EXPECT_GT(DarkFrames(12), 0) << "and stutters again when switched back";
}

}  // namespace
