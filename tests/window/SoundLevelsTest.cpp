// The settings' music and effects sliders, dragged with the mouse through SDL's event queue,
// reach the mixer's two buses; the night plays its own music on the music bus.
#include <algorithm>

#include "WindowFixture.h"
#include "app/SdlInputDriver.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneList.h"

namespace window_tests {
namespace {

using platform::AudioBus;
using platform::AudioSystem;
using platform::GameObject;

// Puts an input driver over the fixture's engine and host, and works sliders and buttons through
// it with frames run between the steps. Results are read at two points, the volume stored for a
// bus and the gain the mixer holds for a named clip, which tells a setting that was merely saved
// from one that reaches the sound. SetUp registers the scenes but loads none, so each test loads
// its own.
class SoundLevelsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    scenes::RegisterAll(engine->scenes());
    input = std::make_unique<app::SdlInputDriver>(*engine, *host);
  }
  // Moves in four equal steps with a frame after each: from x = 100 to 200 the pointer stops at
  // 125, 150, 175 and 200. The button is released only at the end point.
  void Drag(platform::Vector2 from, platform::Vector2 to) {
    input->PointerMove(from);
    input->PointerButton(true);
    engine->RunFrames(2);
    for (int step = 1; step <= 4; ++step) {
      input->PointerMove(from + (to - from) * (step / 4.0f));
      engine->RunFrames(1);
    }
    input->PointerButton(false);
    engine->RunFrames(2);
  }
  void Click(GameObject& button) {
    input->PointerMove(platform::RectTransform::Of(button).ScreenCenter());
    input->PointerButton(true);
    engine->RunFrames(2);
    input->PointerButton(false);
    engine->RunFrames(3);
  }
  // The gain the mixer was last handed for `clip`, or -1 when it is not sounding.
  float MixedGain(const std::string& clip) const {
    // The louder channel stands for the clip. A muted clip that still has a voice gives 0, not -1.
    for (const platform::MixVoice& v : AudioSystem::Current().mixer()->voices())
      if (v.clip && v.clip->name() == clip) return std::max(v.left, v.right);
    return -1;
  }

  std::unique_ptr<app::SdlInputDriver> input;
};

TEST_F(SoundLevelsTest, DraggingTheMusicAndEffectsSlidersSetsTheirBuses) {
  engine->scenes().LoadScene("MainMenu");
  engine->RunSeconds(1.5);
  ASSERT_NE(GameObject::Find("SettingsButton"), nullptr);
  Click(*GameObject::Find("SettingsButton"));
  GameObject* music = GameObject::Find("MusicSlider");
  GameObject* effects = GameObject::Find("SoundSlider");
  ASSERT_NE(music, nullptr) << "the settings screen is open";
  ASSERT_NE(effects, nullptr);
  AudioSystem& audio = AudioSystem::Current();
  EXPECT_FLOAT_EQ(audio.busVolume(AudioBus::Music), 1.0f);
  // Taken at full bus volume, so it serves as the base for the gain expected after the drag.
  float musicBefore = MixedGain("menu_music");
  ASSERT_GT(musicBefore, 0.0f) << "the menu music plays";

  platform::Rect track = platform::RectTransform::Of(*music).ScreenRect();
  // On a track 200 wide starting at x = 100, this drags from 298 to 150, a quarter of the way
  // along.
  Drag({track.x + track.width - 2, track.y + track.height / 2}, {track.x + track.width * 0.25f, track.y + track.height / 2});
  EXPECT_NEAR(audio.busVolume(AudioBus::Music), 0.25f, 0.05f);
  EXPECT_NEAR(MixedGain("menu_music"), musicBefore * audio.busVolume(AudioBus::Music), 1e-4f);
  EXPECT_FLOAT_EQ(audio.busVolume(AudioBus::Effects), 1.0f) << "the music slider leaves the effects";

  track = platform::RectTransform::Of(*effects).ScreenRect();
  Drag({track.x + track.width - 2, track.y + track.height / 2}, {track.x + 1, track.y + track.height / 2});
  EXPECT_NEAR(audio.busVolume(AudioBus::Effects), 0.0f, 0.02f);
  EXPECT_NEAR(audio.busVolume(AudioBus::Music), 0.25f, 0.05f);
}

TEST_F(SoundLevelsTest, TheNightPlaysItsOwnMusicOnTheMusicBus) {
  engine->scenes().LoadScene("Gameplay");
  engine->RunSeconds(1);
  EXPECT_GT(MixedGain("drone"), 0.0f);
  EXPECT_EQ(MixedGain("menu_music"), -1.0f);
  AudioSystem::Current().SetBusVolume(AudioBus::Music, 0.0f);
  engine->RunFrames(1);
  // Muting the bus silences the drone without ending its voice, hence 0 and not -1.
  EXPECT_EQ(MixedGain("drone"), 0.0f);
}

}  // namespace
}  // namespace window_tests
