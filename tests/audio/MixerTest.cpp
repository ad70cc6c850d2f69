/*
 * Checks the sound output sample by sample, first on a bare mixer and then through a whole scene.
 * The mixer tests publish a list of voices and mix short buffers from it, using clips whose
 * samples make the read position or the gain visible. The scene tests place a source and a
 * listener, run a frame so that the audio system publishes its voices, and then mix as the device
 * would. The last test mixes on a second thread while the main thread keeps changing the voices.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Mixing at the clips' own rate reads exactly one sample per output frame, which keeps the
// expected numbers simple.
constexpr int kRate = AudioClip::kSampleRate;

ClipRef Steady(int samples, float value) { return AudioClip::Create("steady", std::vector<float>(samples, value)); }

// Sample i holds i / 1000, so a read position can be seen in the output.
ClipRef Ramp(int samples) {
  std::vector<float> s(samples);
  for (int i = 0; i < samples; ++i) s[i] = float(i) / 1000.0f;
  return AudioClip::Create("ramp", std::move(s));
}

// The output is stereo and interleaved: frame i has its left sample at 2 * i and its right one at
// 2 * i + 1. The buffer starts at -9, a value outside the output range, so a sample that the mixer
// failed to write would show.
std::vector<float> Mix(AudioMixer& mixer, int frames, int rate = kRate) {
  std::vector<float> out(2 * size_t(frames), -9.0f);
  mixer.Mix(out.data(), frames, rate);
  return out;
}

TEST(Mixer, KeepsItsOwnCursorAcrossBuffersAndResamples) {
  AudioMixer mixer;
  // Starting at 100 / kRate seconds puts the cursor on sample 100, which holds 0.100.
  mixer.Publish({{.id = 1, .clip = Ramp(800), .startSeconds = 100.0 / kRate}}, 1.0f);
  std::vector<float> a = Mix(mixer, 4);
  // The first buffer used samples 100 to 103, so this one begins at 104.
  std::vector<float> b = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(a[0], 0.100f);
  EXPECT_FLOAT_EQ(b[0], 0.104f);  // continues, although the snapshot still says 100
  // Twice the device rate reads half a sample per frame.
  mixer.Publish({{.id = 2, .clip = Ramp(800)}}, 1.0f);
  std::vector<float> fast = Mix(mixer, 3, 2 * kRate);
  // Voice 2 has a new id and begins at sample 0. Its frames read positions 0, 0.5 and 1; index 2
  // is the left side of frame 1, halfway between 0 and 0.001, and index 4 is frame 2.
  EXPECT_FLOAT_EQ(fast[2], 0.0005f);
  EXPECT_FLOAT_EQ(fast[4], 0.001f);
}

TEST(Mixer, AVoiceEndsAtItsLastSampleUnlessItLoops) {
  AudioMixer mixer;
  mixer.Publish({{.id = 1, .clip = Steady(100, 0.5f)}, {.id = 2, .clip = Steady(100, 0.25f), .loop = true}}, 1.0f);
  std::vector<float> out = Mix(mixer, 150);
  // Frame 99 is the last one with both voices, 0.5 + 0.25. From frame 100 on only the looping
  // voice is left, and it has wrapped round its 100 samples.
  EXPECT_FLOAT_EQ(out[2 * 99], 0.75f);
  EXPECT_FLOAT_EQ(out[2 * 100], 0.25f);
  EXPECT_FLOAT_EQ(out[2 * 149 + 1], 0.25f);
}

TEST(Mixer, AppliesMasterVolumeMuteAndClamps) {
  AudioMixer mixer;
  std::vector<MixVoice> loud = {{.id = 1, .clip = Steady(1000, 0.9f), .loop = true},
                                {.id = 2, .clip = Steady(1000, 0.9f), .loop = true}};
  mixer.Publish(loud, 1.0f);
  // The two voices add up to 1.8, which is cut to 1.
  EXPECT_FLOAT_EQ(Mix(mixer, 8)[0], 1.0f);
  mixer.Publish(loud, 0.25f);
  // Index 15 is the right side of the last of 8 frames, where the ramp has arrived: 1.8 * 0.25 =
  // 0.45. The volume applies before the cut, otherwise this would be 0.25.
  EXPECT_FLOAT_EQ(Mix(mixer, 8)[15], 0.45f);  // ramped down over the buffer
  mixer.SetMuted(true);
  for (float s : Mix(mixer, 8)) EXPECT_EQ(s, 0.0f);
  mixer.SetMuted(false);
  // Muting leaves the voices and the master volume in place, so the sound is back at 0.45 from the
  // first frame, without a new Publish.
  EXPECT_FLOAT_EQ(Mix(mixer, 8)[0], 0.45f);
}

TEST(Mixer, WritesSilenceWithoutVoices) {
  AudioMixer mixer;
  for (float s : Mix(mixer, 16)) EXPECT_EQ(s, 0.0f);
  // A voice without a clip must be skipped, not read.
  mixer.Publish({{.id = 1, .clip = nullptr}}, 1.0f);
  for (float s : Mix(mixer, 16)) EXPECT_EQ(s, 0.0f);
}

// Sources in a scene, heard through a listener at the origin.
class PlacedSourceTest : public testing_support::EngineTest {
 protected:
  // Positions are in metres and the yaw is in degrees; at yaw 90 the listener faces along positive
  // x.
  struct Placement {
    const char* what;
    Vector3 source;
    float listenerYaw;
    float spatialBlend;
    AudioRolloffMode rolloff;
    float left, right;  // expected output for a clip of 0.5
  };

  // Loads a new scene for each placement, so no source is left over from the one before.
  std::pair<float, float> Heard(const Placement& p) {
    LoadScene("Room", [&](Scene& s) {
      GameObject& ears = s.CreateObject("camera");
      ears.transform().SetEulerAngles(Vector3(0, p.listenerYaw, 0));
      ears.AddComponent<AudioListener>();
      GameObject& speaker = s.CreateObject("speaker");
      speaker.transform().SetPosition(p.source);
      AudioSource& source = speaker.AddComponent<AudioSource>();
      source.SetClip(Steady(kRate, 0.5f));
      source.loop = true;
      source.spatialBlend = p.spatialBlend;
      source.rolloffMode = p.rolloff;
      source.minDistance = 1.0f;
      source.maxDistance = 3.0f;
    });
    // The frame hands the scene's sources to the mixer; the Mix below works from what was
    // published then.
    engine->Frame();
    std::vector<float> out(2 * 64);
    AudioSystem::Current().Mix(out.data(), 64, kRate);
    // These are the two sides of frame 63, the last one, where a volume ramp over the buffer has
    // finished.
    return {out[126], out[127]};
  }
};

TEST_F(PlacedSourceTest, DistanceFadesAndSideSetsThePan) {
  using enum AudioRolloffMode;
  // Logarithmic gain is minDistance / distance, held at 1 inside 1 m and no longer falling beyond
  // 3 m: at 2 m a clip of 0.5 gives 0.25, at 6 m 0.5 / 3. Linear gain falls from 1 at 1 m to 0 at
  // 3 m, so at 2.5 m it is 0.25 and gives 0.125. Half placed mixes both ways equally: the gain is
  // midway between 1 and 0.5, giving 0.375, and the far ear gets half of that.
  const Placement cases[] = {
      {"2 m to the right", {2, 0, 0}, 0, 1, Logarithmic, 0.0f, 0.25f},
      {"2 m ahead", {0, 0, 2}, 0, 1, Logarithmic, 0.25f, 0.25f},
      {"close on the left", {-0.5f, 0, 0}, 0, 1, Logarithmic, 0.5f, 0.0f},
      {"beyond the far distance", {0, 0, 6}, 0, 1, Logarithmic, 0.5f / 3, 0.5f / 3},
      {"listener turned to face it", {2, 0, 0}, 90, 1, Logarithmic, 0.25f, 0.25f},
      {"listener turned away", {2, 0, 0}, 180, 1, Logarithmic, 0.25f, 0.0f},
      {"linear three quarters out", {0, 0, 2.5f}, 0, 1, Linear, 0.125f, 0.125f},
      {"linear at the far distance", {0, 0, 3}, 0, 1, Linear, 0.0f, 0.0f},
      {"not placed", {2, 0, 0}, 0, 0, Logarithmic, 0.5f, 0.5f},
      {"half placed", {2, 0, 0}, 0, 0.5f, Logarithmic, 0.375f * 0.5f, 0.375f},
  };
  for (const Placement& p : cases) {
    SCOPED_TRACE(p.what);
    auto [left, right] = Heard(p);
    EXPECT_NEAR(left, p.left, 1e-4f);
    EXPECT_NEAR(right, p.right, 1e-4f);
  }
}

TEST_F(PlacedSourceTest, MasterVolumeAndMuteReachTheDevice) {
  AudioListener::SetVolume(0.5f);
  Placement ahead{"ahead", {0, 0, 2}, 0, 1, AudioRolloffMode::Logarithmic, 0, 0};
  // At 2 m the clip arrives at 0.25, and the master volume halves it. The zeros in the placement
  // are not used, since Heard does not read the expected values.
  EXPECT_NEAR(Heard(ahead).first, 0.125f, 1e-4f);
  AudioSystem::Current().SetMuted(true);
  EXPECT_EQ(Heard(ahead).first, 0.0f);
}

TEST_F(PlacedSourceTest, EachBusScalesOnlyItsOwnSources) {
  AudioSystem& audio = AudioSystem::Current();
  audio.SetBusVolume(AudioBus::Music, 0.5f);
  audio.SetBusVolume(AudioBus::Effects, 0.25f);
  audio.SetBusVolume(AudioBus::Effects, NAN);
  EXPECT_EQ(audio.busVolume(AudioBus::Effects), 0.25f) << "not a number is refused";
  LoadScene("Buses", [&](Scene& s) {
    // The order of creation matters, as the checks below expect the effects voice at index 0 and
    // the music voice at 1.
    for (AudioBus bus : {AudioBus::Effects, AudioBus::Music}) {
      AudioSource& source = s.CreateObject("speaker").AddComponent<AudioSource>();
      source.SetClip(Steady(kRate, 0.5f));
      source.loop = true;
      source.bus = bus;
    }
  });
  engine->Frame();
  std::vector<MixVoice> voices = audio.mixer()->voices();
  ASSERT_EQ(voices.size(), 2u);
  // This is the gain of the voice, not its sound, so the clip's own level of 0.5 is not part of
  // it.
  EXPECT_FLOAT_EQ(voices[0].left, 0.25f) << "effects";
  EXPECT_FLOAT_EQ(voices[1].left, 0.5f) << "music";
  audio.SetBusVolume(AudioBus::Music, 2.0f);
  engine->Frame();
  EXPECT_FLOAT_EQ(audio.mixer()->voices()[1].left, 1.0f) << "clamped, and live from the next frame";
}

TEST_F(PlacedSourceTest, TheDeviceThreadMixesWhileTheGameChangesItsVoices) {
  Ref<AudioSource> source;
  LoadScene("Busy", [&](Scene& s) {
    s.CreateObject("camera").AddComponent<AudioListener>();
    source = s.CreateObject("speaker").AddComponent<AudioSource>();
    source->SetClip(Steady(kRate / 4, 0.3f));
    source->loop = true;
    source->spatialBlend = 1.0f;
  });
  // The thread uses this shared pointer, which keeps the mixer alive for as long as the test runs.
  std::shared_ptr<AudioMixer> mixer = AudioSystem::Current().mixer();
  std::atomic<bool> running{true};
  std::atomic<bool> sane{true};
  std::thread device([&] {
    std::vector<float> out(2 * 256);
    while (running) {
      mixer->Mix(out.data(), 256, 48000);
      // Once one sample is out of range or not finite the flag stays false, so a single bad buffer
      // is enough to fail the test.
      for (float x : out) sane = sane && std::isfinite(x) && std::abs(x) <= 1.0f;
    }
  });
  // The source swings between x -3 and 3, one-shots start every 7 frames, and the loop stops at
  // frames 0, 30, 60 and 90 and plays again 5 frames later. Voices are therefore added, removed
  // and moved while the device thread reads them.
  for (int frame = 0; frame < 120; ++frame) {
    source->transform().SetPosition(Vector3(std::sin(frame * 0.1f) * 3, 0, 1));
    if (frame % 7 == 0) source->PlayOneShot(Steady(kRate / 10, 0.5f));
    if (frame % 30 == 0) source->Stop();
    if (frame % 30 == 5) source->Play();
    engine->Frame();
  }
  // The flag has to be cleared before the join, or the device loop would never end. `sane` is read
  // only after the thread is done.
  running = false;
  device.join();
  EXPECT_TRUE(sane);
}

}  // namespace
