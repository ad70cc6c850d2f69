#pragma once
// The weather outside the house, from the custom night's Weather choice ("Weather"): rain on the
// roof, and in a thunderstorm lightning at the windows and thunder that covers the sitter's steps
// for a moment. Lightning flashes at most three times in any second, and not at all while
// "ReducedFlashing" is 1; the thunder is heard either way.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class AudioSource;
class MeshRenderer;
}  // namespace platform

namespace game {

enum class WeatherKind { Clear = 0, Rain = 1, Thunderstorm = 2 };

// The stored choice; a value no choice has is logged and taken as a clear sky.
WeatherKind ChosenWeather();

// How bright a strike's lightning is `seconds` after it began, 0..1: two short flashes.
float LightningLevel(double seconds);

class Weather : public platform::Component {
 public:
  WeatherKind kind = WeatherKind::Clear;
  platform::Ref<platform::AudioSource> rain;     // the loop on the roof
  platform::Ref<platform::AudioSource> thunder;  // one clap per strike
  std::vector<platform::Ref<platform::MeshRenderer>> windows;  // panes the lightning lights
  // Told, every frame of a storm, how loud the sitter's footsteps are made (thunder covers them).
  std::function<void(float)> coverFootsteps;
  platform::Color windowLit{0.75f, 0.82f, 1.0f, 1.0f};
  platform::Color ambientFlash{0.30f, 0.33f, 0.42f, 0.0f};  // added to the house's ambient at a flash's peak
  float firstStrike = 6;     // seconds into the night
  float strikeEvery = 16;    // seconds between strikes, plus up to strikeSpread more
  float strikeSpread = 10;
  float thunderDelay = 1.0f;  // the clap comes after the light
  float maskSeconds = 2.5f;   // how long a clap covers footsteps
  float maskedLoudness = 0.3f;
  uint32_t seed = 1117;

  void Start() override;
  void Update() override;

  // How loud the sitter's steps are now, 1 unless thunder is rolling.
  float FootstepLoudness() const;
  float flash() const { return flash_; }
  int strikes() const { return strikes_; }

 private:
  void Strike();
  void ShowFlash(float level);
  double NextGap();

  double clock_ = 0;
  double strikeAt_ = -1, nextStrike_ = 0, thunderAt_ = -1, maskedUntil_ = -1;
  float flash_ = 0;
  int strikes_ = 0;
  bool reducedFlashing_ = false;
  platform::Color baseAmbient_;
  std::vector<platform::Color> windowDark_;
  uint32_t random_ = 0;
};

}  // namespace game
