/*
 * Builds the two loops from synthesised tones: parts are mixed into a silent buffer of the loop's
 * length, low-passed, joined at the ends and normalised last, so the final level does not depend
 * on how the parts add up. Each clip is made once and then shared.
 */
#include "enemy/FearSounds.h"

#include "platform/audio/Synth.h"

namespace game::fear_sounds {

using namespace platform;

namespace {
// One low thump of a heartbeat.
Samples Thump(float hz, float amplitude) {
  Samples s = Synth::Tone({.startHz = hz, .endHz = hz * 0.6f, .seconds = 0.18f, .amplitude = amplitude});
  Synth::ApplyDecay(s, 0.04f);
  return s;
}

// Lub-dub at about 100 beats a minute.
Samples HeartbeatSamples() {
  // The loop length sets the pulse: 60 / 0.6 = 100 beats a minute. The second thump ends at 0.16 +
  // 0.18 = 0.34 s, leaving the rest as the pause.
  Samples s = Synth::Silence(0.6f);
  Synth::MixInto(s, Thump(62, 1.0f), 0.0f);
  Synth::MixInto(s, Thump(55, 0.7f), 0.16f);
  Synth::LowPass(s, 300.0f);
  Synth::FoldLoop(s, 0.6f);
  Synth::Normalize(s, 0.8f);
  return s;
}

// A driving low pulse under two dissonant strings that climb: four seconds, looped.
Samples ChaseSamples() {
  const float length = 4.0f;
  Samples s = Synth::Silence(length);
  for (int beat = 0; beat < 16; ++beat) {
    Samples pulse = Synth::Tone({.wave = Wave::Square, .startHz = 55, .endHz = 48, .seconds = 0.2f, .amplitude = 0.5f});
    Synth::ApplyDecay(pulse, 0.05f);
    // Sixteen pulses 0.25 s apart fill the four seconds, with the first of every four louder.
    Synth::MixInto(s, pulse, beat * 0.25f, beat % 4 == 0 ? 1.0f : 0.6f);
  }
  for (float hz : {220.0f, 233.0f}) {
    Samples strings = Synth::Tone({.wave = Wave::Saw, .startHz = hz, .endHz = hz * 1.5f, .seconds = length,
                                   .amplitude = 0.25f, .vibratoHz = 6, .vibratoDepth = 0.01f});
    Synth::MixInto(s, strings);
  }
  Synth::LowPass(s, 1800.0f);
  Synth::MakeSeamless(s, 0.1f);
  Synth::Normalize(s, 0.7f);
  return s;
}
}  // namespace

ClipRef Heartbeat() {
  // Synthesised on the first call; later calls return the same clip.
  static ClipRef clip = AudioClip::Create("heartbeat", HeartbeatSamples());
  return clip;
}

ClipRef ChaseMusic() {
  static ClipRef clip = AudioClip::Create("chase_music", ChaseSamples());
  return clip;
}

}  // namespace game::fear_sounds
