// The weather of a custom night: rain and thunder are heard, lightning lights the windows and the
// house no more than three times in any second and never with reduced flashing, and a clap
// covers the sitter's steps for a moment.
#include <deque>

#include "common/PrefKeys.h"
#include "gamecontrol/Weather.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Sky {
  game::WeatherKind kind;
  int reducedFlashing;
  bool rainHeard, thunderHeard, flashes;
};

class WeatherTest : public testing_support::EngineTest, public testing::WithParamInterface<Sky> {
 protected:
  // The storm's outside, alone: the weather, its two sounds and one window pane.
  void Build(const Sky& sky) {
    PlayerPrefs::SetInt(game::keys::kReducedFlashing, sky.reducedFlashing);
    LoadScene("Outside", [this, sky](Scene& scene) {
      GameObject& window = scene.CreateObject("Window");
      pane = &window.AddComponent<MeshRenderer>();
      pane->material = Material::Emissive(Color::black(), Color::black(), 0.6f);
      GameObject& outside = scene.CreateObject("Weather");
      weather = &outside.AddComponent<game::Weather>();
      weather->kind = sky.kind;
      weather->windows = {Ref<MeshRenderer>(*pane)};
      weather->coverFootsteps = [this](float loudness) { footsteps = loudness; };
      rain = &outside.AddComponent<AudioSource>();
      rain->SetClip(Sounds::Get("rain_loop"));
      rain->playOnAwake = false;
      thunder = &outside.AddComponent<AudioSource>();
      thunder->SetClip(Sounds::Get("thunder"));
      thunder->playOnAwake = false;
      weather->rain = Ref<AudioSource>(*rain);
      weather->thunder = Ref<AudioSource>(*thunder);
    });
    ambient = RenderSettings::Of(engine->scenes().GetActiveScene()).ambientLight;
  }

  game::Weather* weather = nullptr;
  float footsteps = 1;  // as the weather last told it
  MeshRenderer* pane = nullptr;
  AudioSource *rain = nullptr, *thunder = nullptr;
  Color ambient;
};

TEST_P(WeatherTest, SoundsAndLightningFollowTheSkyAndTheFlashingSetting) {
  const Sky& sky = GetParam();
  Build(sky);
  Scene& scene = engine->scenes().GetActiveScene();
  bool thunderHeard = false, windowLit = false, houseLit = false;
  std::deque<double> flashStarts;  // the rising edges of the last second
  size_t mostInASecond = 0;
  float before = 0;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    engine->Frame();
    double now = frame / 60.0;
    thunderHeard |= thunder->isPlaying();
    windowLit |= pane->material.emission.b > 0.5f;
    houseLit |= RenderSettings::Of(scene).ambientLight.b > ambient.b + 0.1f;
    if (weather->flash() > 0 && before == 0) flashStarts.push_back(now);
    while (!flashStarts.empty() && flashStarts.front() <= now - 1.0) flashStarts.pop_front();
    mostInASecond = std::max(mostInASecond, flashStarts.size());
    before = weather->flash();
  }
  EXPECT_EQ(rain->isPlaying(), sky.rainHeard);
  EXPECT_EQ(thunderHeard, sky.thunderHeard);
  EXPECT_EQ(windowLit, sky.flashes);
  EXPECT_EQ(houseLit, sky.flashes);
  EXPECT_LE(mostInASecond, 3u);
  if (sky.thunderHeard) {
    EXPECT_GE(weather->strikes(), 3) << "a storm strikes every half minute or so";
  }
}

INSTANTIATE_TEST_SUITE_P(Skies, WeatherTest,
                         testing::Values(Sky{game::WeatherKind::Clear, 0, false, false, false},
                                         Sky{game::WeatherKind::Rain, 0, true, false, false},
                                         Sky{game::WeatherKind::Thunderstorm, 0, true, true, true},
                                         Sky{game::WeatherKind::Thunderstorm, 1, true, true, false}));

// A clap covers the sitter's footsteps for a moment after it is heard, and only then.
TEST_F(WeatherTest, ThunderMasksFootstepsForAMoment) {
  Build({game::WeatherKind::Thunderstorm, 1, true, true, false});
  engine->Frame();
  EXPECT_FLOAT_EQ(footsteps, 1.0f);
  for (int frame = 0; frame < 60 * 30 && !thunder->isPlaying(); ++frame) engine->Frame();
  ASSERT_TRUE(thunder->isPlaying());
  engine->Frame();
  EXPECT_LT(footsteps, 0.5f);
  engine->RunSeconds(weather->maskSeconds + 0.1);
  EXPECT_FLOAT_EQ(footsteps, 1.0f);
}

// The stored choice is read as a kind of sky; a value no choice has is a clear sky.
TEST_F(WeatherTest, TheStoredChoiceIsReadAndABadOneIsAClearSky) {
  const std::pair<int, game::WeatherKind> cases[] = {{0, game::WeatherKind::Clear},
                                                     {2, game::WeatherKind::Thunderstorm},
                                                     {7, game::WeatherKind::Clear},
                                                     {-1, game::WeatherKind::Clear}};
  for (const auto& [stored, kind] : cases) {
    PlayerPrefs::SetInt(game::keys::kWeather, stored);
    EXPECT_EQ(game::ChosenWeather(), kind) << stored;
  }
}

}  // namespace
