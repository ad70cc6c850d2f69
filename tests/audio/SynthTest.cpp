/*
 * Checks sound synthesis from the bottom up. The Synth tests feed short, predictable sample lists
 * to single building blocks (tones, envelopes, noise, filters, loop tools, melodies, resampling)
 * and compare exact values or simple measures such as peak, energy and sign changes. The Sounds
 * tests then hold the finished catalogue to rules on loudness, length and looping. The last test
 * covers how clips treat samples out of range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/SoundRecipes.h"
#include "platform/audio/Sounds.h"
#include "platform/audio/Synth.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

float Peak(const Samples& s) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  return peak;
}

float Energy(const Samples& s) {
  double sum = 0;
  // The sum is kept in double because a long clip adds many small squares, which float would round
  // away.
  for (float x : s) sum += double(x) * x;
  return float(sum);
}

int Crossings(const Samples& s) {
  int count = 0;
  // Zero counts as not negative, so -1, 0, 1 is one crossing and not two. Two crossings make a
  // cycle, which turns the count into a pitch.
  for (size_t i = 1; i < s.size(); ++i) count += (s[i - 1] < 0) != (s[i] < 0);
  return count;
}

TEST(Synth, TonesHaveTheirPitchAndLength) {
  struct Case {
    Wave wave;
    // An endHz of 0 keeps the start pitch: 440 Hz for one second gives 880 crossings.
    float startHz, endHz;
    // For the glide this is 2 * 220 / 0.693 = 634.8, cut to 634. The tolerance of 2 takes up the
    // rounding and the ends of the tone.
    int crossings;  // two per cycle
  };
  // A glide from 220 to 440 Hz evenly in pitch averages 220 / ln 2 Hz.
  for (Case c : {Case{Wave::Sine, 440, 0, 880}, Case{Wave::Square, 100, 0, 200}, Case{Wave::Saw, 50, 0, 100},
                 Case{Wave::Sine, 220, 440, int(2 * 220 / std::log(2.0f))}}) {
    Samples s = Synth::Tone({.wave = c.wave, .startHz = c.startHz, .endHz = c.endHz, .seconds = 1.0f, .amplitude = 0.5f});
    EXPECT_EQ(s.size(), size_t(Synth::kRate));
    EXPECT_NEAR(Crossings(s), c.crossings, 2);
    EXPECT_NEAR(Peak(s), 0.5f, 0.01f);
  }
}

TEST(Synth, EnvelopeRisesHoldsAndEndsSilent) {
  // A full-scale square wave has a magnitude of 1 throughout, so the magnitude of a sample is the
  // envelope itself: 0.5 halfway up the attack, 1 at its end, then the sustain level of 0.5. The
  // length does not grow, so the release takes up the last 0.2 s.
  Samples s = Synth::Tone({.wave = Wave::Square, .startHz = 100, .seconds = 1.0f, .amplitude = 1.0f});
  Synth::ApplyEnvelope(s, {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
  EXPECT_EQ(s.size(), size_t(Synth::kRate));
  EXPECT_NEAR(std::abs(s[Synth::SampleCount(0.05f)]), 0.5f, 0.01f);
  EXPECT_NEAR(std::abs(s[Synth::SampleCount(0.1f)]), 1.0f, 0.01f);
  EXPECT_NEAR(std::abs(s[Synth::SampleCount(0.5f)]), 0.5f, 0.01f);
  EXPECT_LT(std::abs(s.back()), 0.001f);
}

TEST(Synth, NoiseIsSeededAndFiltersTakeTheTopOff) {
  Samples a = Synth::Noise(NoiseColor::White, 0.5f, 0.8f, 5);
  EXPECT_EQ(a, Synth::Noise(NoiseColor::White, 0.5f, 0.8f, 5));
  EXPECT_NE(a, Synth::Noise(NoiseColor::White, 0.5f, 0.8f, 6));
  EXPECT_FLOAT_EQ(Peak(a), 0.8f);
  // The filters work in place, so each gets its own copy of the same noise.
  Samples low = a;
  Synth::LowPass(low, 500.0f);
  EXPECT_LT(Crossings(low), Crossings(a) / 2);
  Samples high = a;
  Synth::HighPass(high, 500.0f);
  EXPECT_GT(Crossings(high), Crossings(low) * 2);
}

TEST(Synth, LoopToolsKeepTheJoinSmooth) {
  // Seamless: the last sample leads into the first without a jump.
  Samples ramp(1000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 1000.0f;
  // The last 100 samples are blended into the start, leaving 900. The loop now begins at old
  // sample 900 (0.9) and ends at old sample 899 (0.899), so the wrap is an ordinary step of the
  // ramp.
  Synth::MakeSeamless(ramp, 100.0f / Synth::kRate);
  EXPECT_EQ(ramp.size(), 900u);
  EXPECT_NEAR(ramp.front(), 0.9f, 0.002f);
  EXPECT_NEAR(ramp.back(), 0.899f, 0.002f);
  // Folding: what rings past the loop lands on its start.
  Samples ring = Synth::Concat({Samples(10, 0.0f), Samples(3, 1.0f)});
  // Samples 10 to 12 lie past the loop of 10 and are added onto samples 0 to 2.
  Synth::FoldLoop(ring, 10.0f / Synth::kRate);
  EXPECT_EQ(ring, (Samples{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Synth, MelodyPlacesNotesInTurn) {
  // Each note is a flat run of hz / 1000, so one sample from its middle tells which note sounds
  // there. The third note's extra 0.5 scales it: 0.3 * 0.5 = 0.15.
  auto blip = [](float hz, float seconds) { return Samples(Synth::SampleCount(seconds), hz / 1000.0f); };
  Samples s = Synth::Melody({{100, 0.1f}, {0, 0.1f}, {300, 0.1f, 0.5f}}, blip);
  ASSERT_EQ(s.size(), Synth::SampleCount(0.3f));
  EXPECT_FLOAT_EQ(s[Synth::SampleCount(0.05f)], 0.1f);
  EXPECT_FLOAT_EQ(s[Synth::SampleCount(0.15f)], 0.0f);
  EXPECT_FLOAT_EQ(s[Synth::SampleCount(0.25f)], 0.15f);
}

TEST(Synth, ResampleKeepsDurationAndShape) {
  Samples ramp = {0.0f, 0.5f, 1.0f};
  // Doubling the rate turns 3 samples into 6, read at steps of 0.5. The last position, 2.5, lies
  // past the end and repeats the final value.
  EXPECT_EQ(Synth::Resample(ramp, 100, 200), (Samples{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
}

TEST(Sounds, EveryCatalogueSoundIsAudibleFiniteAndItsLength) {
  const std::pair<const char*, float> lengths[] = {
      {"click", 0.03f},           {"drone", 8.0f},          {"menu_music", 8.0f},
      {"footstep_light_0", 0.2f}, {"footstep_heavy_3", 0.32f}, {"door_creak", 1.2f},
      {"danger_rise", 3.0f},      {"baby_cry", 2.5f},       {"water_loop", 2.5f},
      {"piano_tune", 4.0f},       {"pop", 0.09f},           {"page_rustle", 0.45f},
  };
  for (const std::string& name : Sounds::Names()) {
    SCOPED_TRACE(name);
    ClipRef clip = Sounds::Get(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(Sounds::Get(name), clip);  // built once
    float peak = Peak(clip->samples());
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.0f);
    for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s));
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LT(clip->length(), 10.0f);
  }
  for (auto [name, seconds] : lengths) EXPECT_NEAR(Sounds::Get(name)->length(), seconds, 0.002f) << name;
}

TEST(Sounds, LoopsJoinWithoutAClickOrAGap) {
  const size_t edge = Synth::SampleCount(0.05f);
  // The beds sound without a break; the phrases may start and end in a breath.
  for (auto [name, bed] : {std::pair{"drone", true}, {"water_loop", true}, {"menu_music", false}, {"baby_cry", false}}) {
    SCOPED_TRACE(name);
    const Samples& s = Sounds::Get(name)->samples();
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // The wrap from last to first sample may be no bigger than the largest step already inside the
    // clip, otherwise it would be heard as a click.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    float head = Energy(Samples(s.begin(), s.begin() + edge)), tail = Energy(Samples(s.end() - edge, s.end()));
    if (bed) {
      // The louder 50 ms edge may have at most twice the energy of the other: 1.0 against 0.6
      // passes, 1.0 against 0.4 does not.
      EXPECT_LT(std::abs(head - tail), 0.5f * std::max(head, tail));
    }
  }
}

TEST(Sounds, TheEnemyStepsHeavierThanThePlayer) {
  for (int variant = 0; variant < 4; ++variant) {
    Samples light = recipes::Footstep(false, variant), heavy = recipes::Footstep(true, variant);
    EXPECT_GT(heavy.size(), light.size());
    EXPECT_GT(Energy(heavy), 1.5f * Energy(light));
    EXPECT_EQ(light, recipes::Footstep(false, variant));  // the same every run
  }
}

// The engine fixture is needed here for Logged, which the plain Sounds tests do without.
class SoundsFallback : public testing_support::EngineTest {};

TEST_F(SoundsFallback, UnknownNameLogsAndGivesSilence) {
  ClipRef clip = Sounds::Get("no_such_sound");
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->length(), 0.0f);
  EXPECT_EQ(Peak(clip->samples()), 0.0f);
  // Asked after Get, so this also shows that the silent clip handed out did not enter the name in
  // the catalogue.
  EXPECT_FALSE(Sounds::Exists("no_such_sound"));
  EXPECT_TRUE(Logged("Sounds: no sound named 'no_such_sound'; using silence"));
}

TEST(AudioClip, BadSamplesAreMadeSafe) {
  ClipRef clip = AudioClip::Create("bad", {std::nanf(""), INFINITY, 3.0f, -2.0f, 0.25f});
  // NaN and infinity both become 0. Infinity is not clamped to 1, while finite values beyond the
  // range are.
  EXPECT_EQ(clip->samples(), (std::vector<float>{0.0f, 0.0f, 1.0f, -1.0f, 0.25f}));
  EXPECT_FLOAT_EQ(AudioClip::Silent("quiet", 0.5f)->length(), 0.5f);
}

}  // namespace
