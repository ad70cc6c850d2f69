#pragma once
// Building blocks for the game's sound effects and music, computed in code at the clip rate.
// Everything is deterministic: noise comes from a seeded generator.
//
//   Samples knock = Synth::Tone({.wave = Wave::Sine, .startHz = 120, .endHz = 60, .seconds = 0.2f});
//   Synth::ApplyDecay(knock, 0.04f);
//   ClipRef clip = AudioClip::Create("knock", std::move(knock));
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };
enum class NoiseColor { White, Brown };

// A tone gliding from startHz to endHz (evenly in pitch, as the ear hears it), with vibrato.
struct GlidingTone {
  Wave wave = Wave::Sine;
  float startHz = 440.0f;
  float endHz = 0.0f;  // 0: no glide
  float seconds = 0.5f;
  float amplitude = 0.5f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
};

// Attack, decay and release in seconds; sustain is a level 0..1. The release ends with the sound.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
};

// One note of a melody; hz 0 is a rest.
struct Note {
  float hz = 0.0f;
  float seconds = 0.25f;
  float amplitude = 1.0f;
};

namespace Synth {
constexpr int kRate = AudioClip::kSampleRate;

size_t SampleCount(float seconds);
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(int midiNote);

Samples Silence(float seconds);
Samples Tone(const GlidingTone& tone);
// A tone whose frequency follows `hz(t)`, t in seconds (cries, creaks).
Samples Sweep(Wave wave, const std::function<float(float)>& hz, float seconds, float amplitude);
Samples Noise(NoiseColor color, float seconds, float amplitude, uint32_t seed);

void ApplyEnvelope(Samples& s, const Envelope& envelope);
// Exponential fade: the level halves every halfLife seconds (struck and plucked sounds).
void ApplyDecay(Samples& s, float halfLife);
// Slow loudness changes: the level follows `level(t)` for t in seconds.
void ApplyLevel(Samples& s, const std::function<float(float)>& level);
void LowPass(Samples& s, float cutoffHz);
void HighPass(Samples& s, float cutoffHz);
void Scale(Samples& s, float gain);
// Scales so the loudest sample reaches `peak`; silence stays silent.
void Normalize(Samples& s, float peak);

// Adds `src` into `dst` starting at `atSeconds`, growing `dst` as needed.
void MixInto(Samples& dst, const Samples& src, float atSeconds = 0.0f, float gain = 1.0f);
Samples Concat(const std::vector<Samples>& parts);
Samples Repeat(const Samples& s, int times);
// Crossfades the tail into the head so the clip loops without a click; the clip gets shorter by
// the fade.
void MakeSeamless(Samples& s, float fadeSeconds);
// Cuts the clip to `seconds` and adds what rang past the cut onto its start, so the last notes of
// a loop ring into its first.
void FoldLoop(Samples& s, float seconds);

// Plays each note with `instrument(hz, seconds)` one after another; a note may ring past its slot.
using Instrument = std::function<Samples(float hz, float seconds)>;
Samples Melody(const std::vector<Note>& notes, const Instrument& instrument);
// A struck string: a few decaying harmonics, ringing a little past `seconds`.
Samples PianoTone(float hz, float seconds);

// Linear interpolation; enough for speech and effects.
Samples Resample(const Samples& s, int fromRate, int toRate);
}  // namespace Synth

}  // namespace platform
