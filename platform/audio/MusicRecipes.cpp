#include <cmath>

#include "platform/audio/SoundRecipes.h"

namespace platform::recipes {

using namespace Synth;

namespace {
std::vector<Note> Notes(std::initializer_list<int> midi, float seconds) {
  std::vector<Note> notes;
  for (int m : midi) notes.push_back({m > 0 ? NoteHz(m) : 0.0f, seconds});
  return notes;
}

Samples Pad(std::initializer_list<int> chord, float seconds) {
  Samples s;
  for (int m : chord) MixInto(s, Tone({.wave = Wave::Triangle, .startHz = NoteHz(m), .seconds = seconds, .amplitude = 0.3f}));
  LowPass(s, 900.0f);
  ApplyEnvelope(s, {.attack = 0.4f, .decay = 0.0f, .sustain = 1.0f, .release = 0.4f});
  return s;
}
}  // namespace

// The house at night. Every tone repeats a whole number of times in the 8 s loop (55.25 Hz
// beats slowly against 55 Hz), so only the rumble needs a crossfade.
Samples Drone() {
  const float length = 8.0f;
  Samples s = Noise(NoiseColor::Brown, length + 0.5f, 0.15f, 201);
  LowPass(s, 300.0f);
  MakeSeamless(s, 0.5f);
  MixInto(s, Tone({.startHz = 55.0f, .seconds = length, .amplitude = 0.5f}));
  MixInto(s, Tone({.startHz = 55.25f, .seconds = length, .amplitude = 0.3f}));
  MixInto(s, Tone({.startHz = 82.5f, .seconds = length, .amplitude = 0.25f}));
  ApplyLevel(s, [length](float t) { return 0.8f + 0.2f * std::sin(6.2831853f * t / length); });
  Normalize(s, 0.35f);
  return s;
}

// A slow lullaby in A minor over soft chords; 8 s, loops.
Samples MenuMusic() {
  const float length = 8.0f;
  Samples s = Melody(Notes({69, 72, 76, 74, 72, 71, 69, 0, 67, 69, 71, 72, 71, 69, 64, 0}, 0.5f), PianoTone);
  MixInto(s, Pad({57, 60, 64}, 4.0f));
  MixInto(s, Pad({53, 57, 60}, 2.0f), 4.0f);
  MixInto(s, Pad({52, 56, 59}, 2.0f), 6.0f);
  FoldLoop(s, length);
  Normalize(s, 0.4f);
  return s;
}

Samples PianoNote() { return PianoTone(NoteHz(60), 0.8f); }

// The few notes the nursery piano plays when the baby sends the player there.
Samples PianoTune() {
  Samples s = Melody(Notes({64, 67, 71, 69, 67, 64, 62, 64}, 0.45f), PianoTone);
  Normalize(s, 0.5f);
  return s;
}

// Two wails with a breath between them; loops while the baby is upset.
Samples BabyCry() {
  auto wail = [](float low, float high, float end, float seconds, uint32_t seed) {
    auto hz = [=](float t) {
      float rise = seconds * 0.4f;
      float f = t < rise ? low + (high - low) * t / rise : high + (end - high) * (t - rise) / (seconds - rise);
      return f * (1.0f + 0.03f * std::sin(6.2831853f * 7.0f * t));
    };
    Samples s = Sweep(Wave::Saw, hz, seconds, 1.0f);
    HighPass(s, 250.0f);
    LowPass(s, 2200.0f);
    ApplyEnvelope(s, {.attack = 0.05f, .decay = 0.1f, .sustain = 0.85f, .release = 0.15f});
    Samples breath = Noise(NoiseColor::White, 0.35f, 0.04f, seed);
    HighPass(breath, 1500.0f);
    ApplyEnvelope(breath, {.attack = 0.1f, .decay = 0.0f, .sustain = 1.0f, .release = 0.2f});
    return Concat({s, breath});
  };
  Samples s = Concat({wail(380, 560, 420, 0.85f, 301), wail(430, 600, 400, 0.95f, 302)});
  Normalize(s, 0.5f);
  return s;
}

// Running water: band-limited hiss with a slow, uneven swell.
Samples WaterLoop() {
  Samples s = Noise(NoiseColor::White, 2.7f, 1.0f, 401);
  HighPass(s, 400.0f);
  LowPass(s, 3500.0f);
  ApplyLevel(s, [](float t) { return 0.8f + 0.2f * std::sin(6.2831853f * 3.7f * t) * std::sin(6.2831853f * 1.3f * t); });
  MakeSeamless(s, 0.2f);
  Normalize(s, 0.3f);
  return s;
}

// Rain on the roof and the windows: soft noise with scattered drops, seamless.
Samples RainLoop() {
  Samples s = Noise(NoiseColor::White, 4.0f, 1.0f, 411);
  HighPass(s, 700.0f);
  LowPass(s, 5000.0f);
  Scale(s, 0.35f);
  Samples body = Noise(NoiseColor::Brown, 4.0f, 1.0f, 412);
  LowPass(body, 500.0f);
  MixInto(s, body, 0.0f, 0.5f);
  for (int i = 0; i < 60; ++i) {
    Samples drop = Noise(NoiseColor::White, 0.015f, 1.0f, uint32_t(420 + i));
    HighPass(drop, 2000.0f);
    ApplyDecay(drop, 0.003f);
    MixInto(s, drop, 0.065f * float(i) + 0.03f * float(i % 7) / 7.0f, 0.25f);
  }
  ApplyLevel(s, [](float t) { return 0.85f + 0.15f * std::sin(6.2831853f * 0.25f * t); });
  MakeSeamless(s, 0.3f);
  Normalize(s, 0.35f);
  return s;
}

// Thunder: a sharp crack that rolls away into a low rumble over a few seconds.
Samples Thunder() {
  Samples s = Noise(NoiseColor::Brown, 3.5f, 1.0f, 431);
  LowPass(s, 220.0f);
  ApplyLevel(s, [](float t) {
    float roll = 0.6f + 0.4f * std::sin(6.2831853f * 1.7f * t) * std::sin(6.2831853f * 0.6f * t);
    return roll * std::exp(-t / 1.3f);
  });
  Samples crack = Noise(NoiseColor::White, 0.3f, 1.0f, 432);
  LowPass(crack, 1800.0f);
  ApplyDecay(crack, 0.05f);
  MixInto(s, crack, 0.0f, 0.5f);
  ApplyEnvelope(s, {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.6f});
  Normalize(s, 0.9f);
  return s;
}

// The start of a night: two low strings a little out of tune with each other.
Samples StartGame() {
  Samples s = PianoTone(110.0f, 1.5f);
  MixInto(s, PianoTone(116.5f, 1.5f), 0.0f, 0.8f);
  Normalize(s, 0.7f);
  return s;
}

Samples Win() {
  Samples s = Melody(Notes({72, 76, 79, 84}, 0.15f), PianoTone);
  Normalize(s, 0.6f);
  return s;
}

Samples Lose() {
  Samples s = Melody(Notes({64, 60, 57}, 0.4f), PianoTone);
  Normalize(s, 0.6f);
  return s;
}

}  // namespace platform::recipes
