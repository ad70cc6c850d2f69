/*
 * Plays the rain loop and, in a thunderstorm, runs a clock that times strikes, thunder and
 * flashes. Start has to come first: it saves the ambient and window colours that ShowFlash builds
 * on and sets the time of the first strike. Each storm Update then starts a due strike, plays due
 * thunder, passes on the footstep loudness and works out the flash level from the time since the
 * last strike.
 */
#include "gamecontrol/Weather.h"

#include "common/PrefKeys.h"
#include "gamecontrol/StoredChoice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Captions.h"

namespace game {

using namespace platform;

namespace {
// The two flashes of a strike: [start, end) in seconds. Their starts lie 0.45 s apart and
// strikes lie many seconds apart, so no second ever holds more than three flashes.
constexpr double kFlashes[][2] = {{0.0, 0.12}, {0.45, 0.55}};

Color Added(Color a, const Color& b, float amount) {
  a.r += b.r * amount;
  a.g += b.g * amount;
  a.b += b.b * amount;
  return a;
}
}  // namespace

WeatherKind ChosenWeather() {
  return WeatherKind(StoredChoice(keys::kWeather, int(WeatherKind::Thunderstorm) + 1, "a clear sky"));
}

float LightningLevel(double seconds) {
  for (const auto& [from, to] : kFlashes)
    if (seconds >= from && seconds < to) return 1.0f;
  return 0.0f;
}

void Weather::Start() {
  // Read once here, so a change of the preference during the night has no effect on this storm.
  reducedFlashing_ = PlayerPrefs::GetInt(keys::kReducedFlashing) == 1;
  baseAmbient_ = RenderSettings::Of(gameObject().scene()).ambientLight;
  // A missing pane still gets an entry, which keeps windowDark_[i] matched to windows[i].
  for (const Ref<MeshRenderer>& pane : windows) windowDark_.push_back(pane ? pane->material.emission : Color::black());
  random_ = seed;
  nextStrike_ = firstStrike;
  if (kind == WeatherKind::Clear) return;
  if (AudioSource* loop = rain.Get()) {
    loop->loop = true;
    loop->Play();
  }
}

double Weather::NextGap() {
  random_ = random_ * 1664525u + 1013904223u;  // the same storm on every run
  // The shift drops the low 8 bits, the least random ones in this kind of generator, and leaves a
  // fraction from 0 to just under 1. With the default settings a gap is at least 16 and less than
  // 26 seconds.
  return strikeEvery + strikeSpread * double(random_ >> 8) / double(1u << 24);
}

void Weather::Strike() {
  strikeAt_ = clock_;
  // Only one clap can be pending. Gaps must stay longer than thunderDelay, or a new strike would
  // replace the thunder still to come.
  thunderAt_ = clock_ + thunderDelay;
  nextStrike_ = clock_ + NextGap();
  ++strikes_;
}

void Weather::ShowFlash(float level) {
  flash_ = level;
  // Starts from the saved ambient, not the current one, so repeated flashes do not add up and
  // level 0 restores the original.
  RenderSettings::Of(gameObject().scene()).ambientLight = Added(baseAmbient_, ambientFlash, level);
  for (size_t i = 0; i < windows.size() && i < windowDark_.size(); ++i)
    if (MeshRenderer* pane = windows[i].Get()) pane->material.emission = level > 0 ? windowLit : windowDark_[i];
}

void Weather::Update() {
  if (kind != WeatherKind::Thunderstorm) return;
  clock_ += Time::deltaTime();
  if (clock_ >= nextStrike_) Strike();
  if (thunderAt_ >= 0 && clock_ >= thunderAt_) {
    // -1 marks that no clap is pending, so each strike's thunder plays once.
    thunderAt_ = -1;
    maskedUntil_ = clock_ + maskSeconds;
    if (AudioSource* clap = thunder.Get()) clap->Play();
    Captions::Show("[thunder rumbles]");
  }
  if (coverFootsteps) coverFootsteps(FootstepLoudness());
  float level = strikeAt_ >= 0 && !reducedFlashing_ ? LightningLevel(clock_ - strikeAt_) : 0.0f;
  // Scene colours are written only when the level changes, not on every frame.
  if (level != flash_) ShowFlash(level);
}

float Weather::FootstepLoudness() const { return clock_ < maskedUntil_ ? maskedLoudness : 1.0f; }

}  // namespace game
