/*
 * Drives the settings demo scene through taps, as a player would, and checks what each tap changes
 * in the stored preferences, the audio sources, the pictures and the engine's quality level. The
 * fixture builds the scene and runs one frame before each test, so the components have started
 * when the first tap comes. A tap is only queued; it takes effect in the frames run after it, so
 * the checks must follow those frames.
 */
#include "common/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "tests/fixtures/ToolKitDemoScene.h"
#include "toolkit/ToolKit_ToolBox.h"

using namespace platform;
using namespace game;
namespace keys = game::keys;

namespace {

class DemoSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("ToolkitDemo", fixtures::BuildSettingsDemoScene);
    engine->Frame();
  }
  // As the script command does: a tap at the object's screen point, then two frames (one keeps
  // the 30 ms click audible for the check).
  void Tap(const std::string& name, int frames = 2) {
    GameObject* object = engine->scenes().GetActiveScene().Find(name);
    // A failed ASSERT leaves only Tap, not the test that called it, so that test goes on and its
    // later checks fail as well.
    ASSERT_NE(object, nullptr) << name;
    std::optional<Vector2> point = UI::TapPoint(*object);
    ASSERT_TRUE(point) << name;
    UI::QueueTap(*point);
    engine->RunFrames(frames);
  }
  ToolKit_SoundManager& Sound() { return *ToolKit_ToolBox::Instance->SoundManager; }
};

TEST_F(DemoSceneTest, TappingTheSoundSwitchTwiceReturnsTheStoredSwitch) {
  ASSERT_TRUE(ToolKit_ToolBox::Instance);
  EXPECT_TRUE(Sound().SoundManager_Music_AudioSource->isPlaying()) << "the lullaby runs";
  Tap("SoundSwitch", 1);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kDBSetSoundOnOff), 1);
  EXPECT_EQ(Sound().SoundManager_Sound_AudioSource[0]->volume, 0.0f);
  // Picture 0 is the one for off and picture 1 the one for on, while the stored preference is the
  // other way round: 1 is off, 0 is on.
  EXPECT_EQ(Sound().Sound_Manager_Sound_Image->sprite, Sound().Sound_Manager_Sound_On_Off_Btn_Image[0]);
  EXPECT_FALSE(Sound().SoundManager_Sound_AudioSource[0]->isPlaying()) << "no click while sound is off";

  Tap("SoundSwitch", 1);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kDBSetSoundOnOff), 0);
  EXPECT_EQ(Sound().SoundManager_Sound_AudioSource[0]->volume, 1.0f);
  EXPECT_EQ(Sound().Sound_Manager_Sound_Image->sprite, Sound().Sound_Manager_Sound_On_Off_Btn_Image[1]);
  EXPECT_TRUE(Sound().SoundManager_Sound_AudioSource[0]->isPlaying()) << "the click is heard again";
}

TEST_F(DemoSceneTest, MusicSwitchQualityRowAndSliderAnswerTaps) {
  Tap("MusicSwitch");
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kDBSetMusicOnOff), 1);
  EXPECT_EQ(Sound().SoundManager_Music_AudioSource->volume, 0.0f);
  // Music off sets the volume to 0 and leaves the source running, unlike an effect, which is not
  // started at all.
  EXPECT_TRUE(Sound().SoundManager_Music_AudioSource->isPlaying());

  Tap("Quality3");
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kQuality), 3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  Scene& scene = engine->scenes().GetActiveScene();
  EXPECT_TRUE(scene.Find("QualityRow/Quality3/Highlight")->activeSelf());
  EXPECT_FALSE(scene.Find("QualityRow/Quality0/Highlight")->activeSelf());

  Tap("SoundSlider");  // the middle of the track
  EXPECT_EQ(PlayerPrefs::GetFloat(keys::kSound), 50.0f);
  EXPECT_EQ(scene.Find("SoundValue")->GetComponent<Text>()->text, "50");
}

}  // namespace
