/*
 * Builds the game's short effects by layering tones and noise, shaping the layers with filters and
 * decays, and normalizing the result. The order matters: a layer mixed in after a filter or decay
 * is not touched by it. Because each public recipe ends in Normalize, the layers' amplitudes set
 * their balance and the last number sets the level of the whole. Some recipes reuse others, so a
 * change to PageRustle or Hit also changes BookClose or Crack.
 */
#include <cmath>

#include "platform/audio/SoundRecipes.h"

namespace platform::recipes {

using namespace Synth;

namespace {
// A soft bump of loudness centred on `at`, for rustles made of several movements.
float Bump(float t, float at, float width) {
  // 1 at the centre, about 0.37 one width away and 0.02 at two widths. `width` must not be 0.
  float d = (t - at) / width;
  return std::exp(-d * d);
}

Samples Tick(float hz, float seconds, uint32_t seed) {
  Samples s = Tone({.wave = Wave::Square, .startHz = hz, .seconds = seconds, .amplitude = 0.5f});
  MixInto(s, Noise(NoiseColor::White, seconds, 0.5f, seed));
  HighPass(s, 1200.0f);
  // The decay scales with the length: a 0.05 s tick gets 0.01 s.
  ApplyDecay(s, seconds * 0.2f);
  return s;
}
}  // namespace

Samples Click() {
  Samples s = Tone({.startHz = 1800, .endHz = 1200, .seconds = 0.03f, .amplitude = 0.6f});
  ApplyDecay(s, 0.006f);
  // Added after the decay, so the noise keeps its full strength for its 4 ms.
  MixInto(s, Noise(NoiseColor::White, 0.004f, 0.3f, 7));
  Normalize(s, 0.5f);
  return s;
}

// Wooden boards: a low thump under a short scuff. The enemy's steps are lower, longer, louder.
Samples Footstep(bool heavy, int variant) {
  float length = heavy ? 0.32f : 0.2f;
  // Variant 2 starts at 104 Hz when heavy and at 154 Hz when light, and each falls to half of
  // that.
  float pitch = (heavy ? 90.0f : 140.0f) + 7.0f * float(variant);
  Samples s = Tone({.startHz = pitch, .endHz = pitch * 0.5f, .seconds = length, .amplitude = 1.0f});
  ApplyDecay(s, heavy ? 0.05f : 0.03f);
  // Heavy and light steps draw on separate seed ranges, which do not meet for variants 0 to 99.
  Samples scuff = Noise(NoiseColor::Brown, length, 1.0f, uint32_t((heavy ? 100 : 200) + variant));
  LowPass(scuff, heavy ? 900.0f : 1600.0f);
  ApplyDecay(scuff, heavy ? 0.04f : 0.025f);
  MixInto(s, scuff, 0.0f, 0.6f);
  ApplyEnvelope(s, {.attack = 0.002f, .decay = 0.0f, .sustain = 1.0f, .release = 0.03f});
  Normalize(s, heavy ? 0.9f : 0.55f);
  return s;
}

// Stick-slip of an old hinge: a buzzing saw that wanders in pitch, in uneven pulses.
Samples DoorCreak() {
  // The base climbs from 170 Hz to 338 Hz over the 1.2 s, with a wobble of 25 Hz either way, 2.3
  // times a second.
  auto hz = [](float t) { return 170.0f + 140.0f * t + 25.0f * std::sin(6.28f * 2.3f * t); };
  Samples s = Sweep(Wave::Saw, hz, 1.2f, 1.0f);
  HighPass(s, 300.0f);
  LowPass(s, 2000.0f);
  ApplyLevel(s, [](float t) {
    float pulse = 0.5f + 0.5f * std::sin(6.28f * 3.3f * t);
    // Squaring narrows the pulses: a level of 0.5 drops to 0.25 while the peak stays at 1. Their
    // rate of 3.3 a second differs from the wobble's, so the two do not move in step.
    return pulse * pulse;
  });
  ApplyEnvelope(s, {.attack = 0.08f, .decay = 0.0f, .sustain = 1.0f, .release = 0.25f});
  Normalize(s, 0.5f);
  return s;
}

Samples DoorClose() {
  Samples s = Tone({.startHz = 70, .endHz = 40, .seconds = 0.4f, .amplitude = 1.0f});
  ApplyDecay(s, 0.07f);
  Samples body = Noise(NoiseColor::Brown, 0.3f, 0.6f, 31);
  LowPass(body, 600.0f);
  ApplyDecay(body, 0.05f);
  MixInto(s, body);
  // Mixed in after the low-pass, which covers the body alone, so this tick stays bright.
  MixInto(s, Tick(2500.0f, 0.02f, 32), 0.05f, 0.5f);
  Normalize(s, 0.8f);
  return s;
}

// A locked door: the handle rattles against the latch three times.
Samples DoorLocked() {
  Samples s;
  const float at[] = {0.0f, 0.09f, 0.17f};
  // The starts are at least 0.08 s apart and a tick lasts 0.05 s, so the three stay separate.
  // Their pitch rises from 900 through 980 to 1060 Hz.
  for (int i = 0; i < 3; ++i) MixInto(s, Tick(900.0f + 80.0f * float(i), 0.05f, uint32_t(40 + i)), at[i]);
  Normalize(s, 0.6f);
  return s;
}

Samples LockClick() {
  Samples s = Tick(3000.0f, 0.02f, 51);
  // Starts 0.05 s after the first tick has ended, and is lower and softer.
  MixInto(s, Tick(1800.0f, 0.03f, 52), 0.07f, 0.8f);
  Normalize(s, 0.6f);
  return s;
}

Samples PageRustle() {
  Samples s = Noise(NoiseColor::White, 0.45f, 1.0f, 61);
  HighPass(s, 1200.0f);
  LowPass(s, 6000.0f);
  // Three movements, each weaker than the one before. The level is about 0.08 at the start and
  // nearly 0 at 0.45 s, so no envelope is needed to avoid a hard edge.
  ApplyLevel(s, [](float t) { return Bump(t, 0.08f, 0.05f) + 0.7f * Bump(t, 0.2f, 0.06f) + 0.4f * Bump(t, 0.33f, 0.05f); });
  Normalize(s, 0.35f);
  return s;
}

Samples BookClose() {
  Samples s = Noise(NoiseColor::Brown, 0.25f, 1.0f, 71);
  LowPass(s, 500.0f);
  ApplyDecay(s, 0.04f);
  // Already normalized to 0.35, so at 0.4 it peaks near 0.14 under the thud. It lasts 0.45 s
  // against the thud's 0.25 s and forms the tail.
  Samples leaves = PageRustle();
  MixInto(s, leaves, 0.0f, 0.4f);
  Normalize(s, 0.6f);
  return s;
}

Samples Knock() {
  Samples s = Tone({.startHz = 180, .endHz = 90, .seconds = 0.18f, .amplitude = 1.0f});
  ApplyDecay(s, 0.03f);
  Samples wood = Noise(NoiseColor::Brown, 0.12f, 0.7f, 81);
  LowPass(wood, 1200.0f);
  // The noise is shorter and decays faster than the tone, which is left to carry the end of the
  // knock.
  ApplyDecay(wood, 0.02f);
  MixInto(s, wood);
  Normalize(s, 0.8f);
  return s;
}

Samples Pickup() {
  Samples s = Tone({.wave = Wave::Triangle, .startHz = 500, .endHz = 900, .seconds = 0.12f, .amplitude = 1.0f});
  // Attack, decay and release add up to 0.10 s, which fits in the 0.12 s tone.
  ApplyEnvelope(s, {.attack = 0.01f, .decay = 0.04f, .sustain = 0.5f, .release = 0.05f});
  Normalize(s, 0.4f);
  return s;
}

// The burst of particles when the baby vanishes.
Samples Pop() {
  Samples s = Tone({.startHz = 900, .endHz = 180, .seconds = 0.09f, .amplitude = 1.0f});
  ApplyDecay(s, 0.02f);
  MixInto(s, Noise(NoiseColor::White, 0.005f, 0.4f, 91));
  Normalize(s, 0.6f);
  return s;
}

// The enemy comes near: two detuned tones climb while their tremolo quickens.
Samples DangerRise() {
  const float length = 3.0f;
  Samples s = Tone({.wave = Wave::Saw, .startHz = 110, .endHz = 440, .seconds = length, .amplitude = 0.5f});
  // The gap between the tones widens from 1 Hz at the start to 2 Hz at the end, so their beating
  // speeds up too.
  MixInto(s, Tone({.startHz = 111, .endHz = 442, .seconds = length, .amplitude = 0.5f}));
  LowPass(s, 1500.0f);
  ApplyLevel(s, [length](float t) {
    // The rate is the slope of the phase, 2 + 2t: 2 swings a second at the start and 8 at 3 s.
    // Multiplying that rate by t instead would climb twice as fast.
    float tremolo = 0.6f + 0.4f * std::sin(6.28f * (2.0f * t + t * t));
    return tremolo * (0.2f + 0.8f * t / length);
  });
  // The level is highest at the very end, so the release is what keeps the sound from being cut
  // off with a click.
  ApplyEnvelope(s, {.attack = 0.05f, .decay = 0.0f, .sustain = 1.0f, .release = 0.08f});
  Normalize(s, 0.6f);
  return s;
}

// The catch: a harsh, dissonant chord struck once.
Samples Sting() {
  Samples s;
  // 233 and 247 Hz are a semitone apart and beat roughly 14 times a second, which makes the chord
  // harsh. Each note sags by 3 percent, for example from 370 to 359 Hz.
  for (float hz : {233.0f, 247.0f, 370.0f})
    MixInto(s, Tone({.wave = Wave::Saw, .startHz = hz, .endHz = hz * 0.97f, .seconds = 1.2f, .amplitude = 0.4f}));
  LowPass(s, 2500.0f);
  ApplyDecay(s, 0.4f);
  // Added after the low-pass and the decay, so the strike stays sharp over the darker chord.
  MixInto(s, Noise(NoiseColor::White, 0.08f, 0.5f, 101));
  ApplyEnvelope(s, {.attack = 0.003f, .decay = 0.0f, .sustain = 1.0f, .release = 0.1f});
  Normalize(s, 0.9f);
  return s;
}

Samples Hit() {
  Samples s = Noise(NoiseColor::Brown, 0.3f, 1.0f, 111);
  LowPass(s, 700.0f);
  ApplyDecay(s, 0.05f);
  Samples body = Tone({.startHz = 60, .endHz = 35, .seconds = 0.3f, .amplitude = 1.0f});
  ApplyDecay(body, 0.06f);
  MixInto(s, body);
  Normalize(s, 0.9f);
  return s;
}

// Legs breaking after a fall: a sharp snap over a thud.
Samples Crack() {
  Samples s = Noise(NoiseColor::White, 0.06f, 1.0f, 121);
  HighPass(s, 800.0f);
  ApplyDecay(s, 0.01f);
  // Hit comes normalized to 0.9, so it enters at about 0.63, 10 ms after the snap begins, and
  // sounds on after the 0.06 s of noise.
  MixInto(s, Hit(), 0.01f, 0.7f);
  Normalize(s, 0.8f);
  return s;
}

}  // namespace platform::recipes
