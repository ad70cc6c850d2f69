/*
 * Computes sounds as vectors of float samples at the clip rate. Generators return a new buffer,
 * shaping functions change one in place, and MixInto, Concat and Melody assemble longer sounds.
 * Buffer lengths and offsets in seconds go through SampleCount, so equal times give equal sample
 * counts. Nothing is kept between calls, so the same arguments give the same samples.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace platform::Synth {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// Phase is in cycles, from 0 up to 1, not in radians. The triangle starts at its top: 1 at phase
// 0, -1 at 0.5.
float WaveAt(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// xorshift32: small, fast and the same on every machine.
struct NoiseSource {
  uint32_t state;
  // A zero state would stay zero through every shift and xor, so seed 0 is swapped for a fixed
  // nonzero one.
  explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, which keeps the result at or above -1 and below 1.
    return float(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }
};
}  // namespace

size_t SampleCount(float seconds) {
  return std::isfinite(seconds) && seconds > 0 ? size_t(std::lround(double(seconds) * kRate)) : 0;
}

float NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f); }

Samples Silence(float seconds) { return Samples(SampleCount(seconds), 0.0f); }

Samples Tone(const GlidingTone& tone) {
  float endHz = tone.endHz > 0 ? tone.endHz : tone.startHz;
  float ratio = tone.startHz > 0 ? endHz / tone.startHz : 1.0f;
  auto hz = [&](float t) {
    // The ratio is raised to the elapsed share of the time: a glide from 400 to 100 Hz passes 200
    // Hz at the halfway point, not 250.
    float f = ratio == 1.0f ? tone.startHz : tone.startHz * std::pow(ratio, t / tone.seconds);
    if (tone.vibratoHz > 0) f *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
    return f;
  };
  return Sweep(tone.wave, hz, tone.seconds, tone.amplitude);
}

Samples Sweep(Wave wave, const std::function<float(float)>& hz, float seconds, float amplitude) {
  Samples out(SampleCount(seconds));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = amplitude * WaveAt(wave, float(phase));
    // Summing small steps keeps the wave continuous while the pitch moves; computing the phase as
    // hz times t would make it jump whenever hz changed. Dropping whole cycles keeps the phase
    // precise in a long sound.
    phase += double(hz(float(i) / kRate)) / kRate;
    phase -= std::floor(phase);
  }
  return out;
}

Samples Noise(NoiseColor color, float seconds, float amplitude, uint32_t seed) {
  Samples out(SampleCount(seconds));
  NoiseSource noise(seed);
  float brown = 0.0f;
  for (float& s : out) {
    float white = noise.Next();
    if (color == NoiseColor::White) {
      s = white;
      continue;
    }
    // Leaky integration keeps brown noise from wandering off.
    brown = 0.995f * brown + 0.1f * white;
    s = brown;
  }
  // Both colours are scaled by their own peak, so amplitude is the loudest sample reached,
  // whatever the seed.
  Normalize(out, amplitude);
  return out;
}

void ApplyEnvelope(Samples& s, const Envelope& e) {
  float total = float(s.size()) / kRate;
  float timed = e.attack + e.decay + e.release;
  // Stages longer than the sound shrink together: 0.2 s of stages on a 0.1 s sound are each
  // halved, so the release still ends with the sound.
  float squeeze = timed > total && timed > 0 ? total / timed : 1.0f;
  float attack = e.attack * squeeze, decay = e.decay * squeeze, release = e.release * squeeze;
  float releaseStart = total - release;
  ApplyLevel(s, [&](float t) {
    if (t < attack) return t / attack;
    if (t < attack + decay) return 1.0f - (1.0f - e.sustain) * (t - attack) / decay;
    if (t < releaseStart) return e.sustain;
    return release > 0 ? e.sustain * std::max(0.0f, (total - t) / release) : e.sustain;
  });
}

void ApplyDecay(Samples& s, float halfLife) {
  if (halfLife <= 0) return;
  float perSample = std::pow(0.5f, 1.0f / (halfLife * kRate));
  float level = 1.0f;
  for (float& x : s) {
    x *= level;
    level *= perSample;
  }
}

void ApplyLevel(Samples& s, const std::function<float(float)>& level) {
  for (size_t i = 0; i < s.size(); ++i) s[i] *= level(float(i) / kRate);
}

void LowPass(Samples& s, float cutoffHz) {
  float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
  float y = 0.0f;
  for (float& x : s) x = y += a * (x - y);
}

void HighPass(Samples& s, float cutoffHz) {
  Samples low = s;
  LowPass(low, cutoffHz);
  for (size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

void Scale(Samples& s, float gain) {
  for (float& x : s) x *= gain;
}

void Normalize(Samples& s, float peak) {
  float loudest = 0.0f;
  for (float x : s) loudest = std::max(loudest, std::abs(x));
  if (loudest > 1e-9f) Scale(s, peak / loudest);
}

void MixInto(Samples& dst, const Samples& src, float atSeconds, float gain) {
  size_t offset = SampleCount(atSeconds);
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

Samples Concat(const std::vector<Samples>& parts) {
  Samples out;
  for (const Samples& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Samples Repeat(const Samples& s, int times) {
  Samples out;
  out.reserve(s.size() * size_t(std::max(0, times)));
  for (int i = 0; i < times; ++i) out.insert(out.end(), s.begin(), s.end());
  return out;
}

void MakeSeamless(Samples& s, float fadeSeconds) {
  size_t fade = std::min(SampleCount(fadeSeconds), s.size() / 2);
  if (fade == 0) return;
  size_t tail = s.size() - fade;
  for (size_t i = 0; i < fade; ++i) {
    // The first sample becomes s[tail], which used to follow s[tail - 1], the new last sample, so
    // the loop point is continuous.
    float w = float(i) / float(fade);
    s[i] = s[i] * w + s[tail + i] * (1.0f - w);
  }
  s.resize(tail);
}

void FoldLoop(Samples& s, float seconds) {
  size_t length = SampleCount(seconds);
  if (length == 0) {
    s.clear();
    return;
  }
  // With length 100, sample 250 lands on 50; a tail longer than the loop wraps more than once.
  for (size_t i = length; i < s.size(); ++i) s[i % length] += s[i];
  s.resize(length, 0.0f);
}

Samples Melody(const std::vector<Note>& notes, const Instrument& instrument) {
  Samples out;
  float at = 0.0f;
  for (const Note& note : notes) {
    if (note.hz > 0) MixInto(out, instrument(note.hz, note.seconds), at, note.amplitude);
    at += note.seconds;
  }
  // Keeps a last note that rings past its slot, and pads with silence when the melody ends in a
  // rest.
  out.resize(std::max(out.size(), SampleCount(at)), 0.0f);
  return out;
}

Samples PianoTone(float hz, float seconds) {
  float ring = seconds + 0.4f;
  Samples out = Silence(ring);
  const float partials[] = {1.0f, 0.45f, 0.22f, 0.1f};
  for (int k = 0; k < 4; ++k) {
    Samples partial = Tone({.wave = Wave::Sine, .startHz = hz * float(k + 1), .seconds = ring, .amplitude = partials[k]});
    // Higher harmonics fade faster: half-lives of 0.35, 0.175, about 0.117 and 0.0875 s.
    ApplyDecay(partial, 0.35f / float(k + 1));
    MixInto(out, partial);
  }
  // A quick attack takes the click off the first sample.
  ApplyEnvelope(out, {.attack = 0.004f, .decay = 0.0f, .sustain = 1.0f, .release = 0.05f});
  // The partials' amplitudes add up to 1.77, so the peak stays below 0.62.
  Scale(out, 0.35f);
  return out;
}

Samples Resample(const Samples& s, int fromRate, int toRate) {
  if (fromRate <= 0 || toRate <= 0 || fromRate == toRate || s.empty()) return s;
  size_t count = size_t(double(s.size()) * toRate / fromRate);
  Samples out(count);
  double step = double(fromRate) / toRate;
  for (size_t i = 0; i < count; ++i) {
    double pos = double(i) * step;
    // Doubling the rate of 4 samples puts output 7 at position 3.5, past the last sample; both
    // indexes clamp to 3 and repeat it.
    size_t i0 = std::min(size_t(pos), s.size() - 1);
    size_t i1 = std::min(i0 + 1, s.size() - 1);
    float frac = float(pos - double(i0));
    out[i] = s[i0] + (s[i1] - s[i0]) * frac;
  }
  return out;
}

}  // namespace platform::Synth
