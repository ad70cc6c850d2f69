/*
 * Plays generated clips through audio sources and checks playing state, time, mixer voices and log
 * lines. Speaker loads a scene with one silent source, the test starts it, and running frames
 * moves the playback forward. A frame is 1/60 s of audio whatever the time scale, so lengths are
 * checked by counting frames. Mixer voices are read after a frame has run, while isPlaying reacts
 * at once to calls on the source.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Every sample has the same value; the clip's length follows from their number, seconds times the
// sample rate.
ClipRef Steady(float seconds, float value = 0.5f) {
  return AudioClip::Create("steady", std::vector<float>(size_t(seconds * AudioClip::kSampleRate), value));
}

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  // One object "speaker" with a source that does not start by itself.
  AudioSource& Speaker(ClipRef clip, bool active = true) {
    // Filled by the builder, which must have run by the time LoadScene returns.
    Ref<AudioSource> made;
    LoadScene("Audio", [&](Scene& s) {
      GameObject& o = s.CreateObject("speaker");
      AudioSource& source = o.AddComponent<AudioSource>();
      // Turned off while the scene is still being built, before the source could start by itself.
      source.playOnAwake = false;
      source.SetClip(std::move(clip));
      o.SetActive(active);
      made = source;
    });
    return *made;
  }
  // Counts the frame in which playback ends, so a 0.5 s clip gives 30. The limit keeps a source
  // that never stops from hanging the test.
  int FramesWhilePlaying(AudioSource& source, int limit = 1000) {
    int frames = 0;
    while (source.isPlaying() && frames < limit) {
      engine->Frame();
      ++frames;
    }
    return frames;
  }
  std::vector<MixVoice> Voices() { return AudioSystem::Current().mixer()->voices(); }
};

TEST_F(AudioSourceTest, PlaysForExactlyTheClipLengthInRealTime) {
  struct Case {
    float seconds, timeScale, pitch;
    int frames;
  };
  // Audio ignores the time scale; pitch plays faster.
  for (Case c : {Case{0.5f, 1, 1, 30}, Case{1.0f, 1, 1, 60}, Case{0.5f, 0, 1, 30}, Case{0.5f, 0.25f, 1, 30},
                 Case{1.0f, 1, 2, 30}}) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at time scale " << c.timeScale << ", pitch " << c.pitch);
    AudioSource& source = Speaker(Steady(c.seconds));
    Time::SetTimeScale(c.timeScale);
    source.pitch = c.pitch;
    source.Play();
    EXPECT_EQ(FramesWhilePlaying(source), c.frames);
    // A clip that has run out goes back to time 0 and does not stay at its end.
    EXPECT_EQ(source.time(), 0.0f);
    // Restored so that the next case loads its scene at normal speed.
    Time::SetTimeScale(1);
  }
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
  AudioSource& source = Speaker(Steady(0.5f));
  source.loop = true;
  source.Play();
  // 45 frames are 0.75 s, which wraps to 0.25 in a 0.5 s clip.
  engine->RunFrames(45);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayResumes) {
  AudioSource& source = Speaker(Steady(1.0f));
  source.Play();
  engine->RunFrames(15);
  source.Pause();
  engine->RunFrames(30);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
  source.Play();
  // 15 of the 60 frames were played before the pause, so 45 remain; the 30 paused frames do not
  // count.
  EXPECT_EQ(FramesWhilePlaying(source), 45);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsItButTheSameClipDoesNot) {
  ClipRef first = Steady(1.0f);
  AudioSource& source = Speaker(first);
  source.Play();
  engine->RunFrames(10);
  source.SetClip(first);
  EXPECT_TRUE(source.isPlaying());
  // Same length and samples but another clip object: identity decides, not content.
  source.SetClip(Steady(1.0f));
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipForItsOwnLengthAtItsScale) {
  AudioSource& source = Speaker(Steady(2.0f));
  source.volume = 0.8f;
  source.Play();
  source.PlayOneShot(Steady(0.25f), 0.5f);
  engine->Frame();
  std::vector<MixVoice> voices = Voices();
  ASSERT_EQ(voices.size(), 2u);
  // The clip's voice comes first at the source volume; the one-shot has 0.8 * 0.5 = 0.4. These are
  // gains, so the sample value of 0.5 plays no part.
  EXPECT_FLOAT_EQ(voices[0].left, 0.8f);
  EXPECT_FLOAT_EQ(voices[1].left, 0.4f);
  // 16 frames have now run, one more than the one-shot's 15, so only the clip's voice is left. The
  // source's time follows the clip alone.
  engine->RunFrames(15);
  EXPECT_EQ(Voices().size(), 1u);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 16.0f / 60.0f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingAndStopEndsIt) {
  // No clip is set, so whatever plays here is the one-shot.
  AudioSource& source = Speaker(nullptr);
  source.PlayOneShot(Steady(0.25f));
  EXPECT_EQ(FramesWhilePlaying(source), 15);
  source.PlayOneShot(Steady(0.25f));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  source.PlayOneShot(nullptr);
  EXPECT_TRUE(Logged("AudioSource on 'speaker': PlayOneShot without a clip"));
}

TEST_F(AudioSourceTest, HidingOrDisablingStopsPlaybackAndAHiddenSourceCannotPlay) {
  AudioSource& source = Speaker(Steady(1.0f));
  source.loop = true;
  source.Play();
  engine->RunFrames(10);
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // Unlike Pause, hiding the object rewinds the clip.
  EXPECT_EQ(source.time(), 0.0f);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(Logged("AudioSource on 'speaker': cannot play while disabled or hidden"));
  // The mixer's voices are brought up to date by a frame.
  engine->Frame();
  EXPECT_TRUE(Voices().empty());

  source.gameObject().SetActive(true);
  EXPECT_FALSE(source.isPlaying());  // playOnAwake is off
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  engine->Frame();
  EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenShownOrEnabled) {
  AudioSource& source = Speaker(Steady(1.0f), /*active=*/false);
  // Changing this after loading still works, because the object has not been shown yet.
  source.playOnAwake = true;
  EXPECT_FALSE(source.isPlaying());
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  engine->RunFrames(30);
  // Half a second has played by now, so a resumed clip would read 0.5 and not 0.
  source.SetEnabled(false);
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);  // from the start again
}

TEST_F(AudioSourceTest, PlayOnAwakeAtSceneLoad) {
  Ref<AudioSource> cry;
  LoadScene("Nursery", [&](Scene& s) {
    AudioSource& source = s.CreateObject("baby").AddComponent<AudioSource>();
    // playOnAwake is left untouched here; starting by itself is the default.
    source.SetClip(Steady(1.0f));
    source.loop = true;
    cry = source;
  });
  EXPECT_TRUE(cry->isPlaying());
}

TEST_F(AudioSourceTest, ClipAtPointPlaysPlacedAndRemovesItsObjectWhenTheClipEnds) {
  LoadScene("Hall", [](Scene&) {});
  Ref<AudioSource> shot = AudioSource::PlayClipAtPoint(Steady(0.5f), Vector3(3, 0, 4), 0.7f);
  ASSERT_TRUE(shot);
  GameObject* object = GameObject::Find("One shot audio");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->transform().position(), Vector3(3, 0, 4));
  EXPECT_EQ(shot->spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(shot->volume, 0.7f);
  EXPECT_TRUE(shot->isPlaying());
  // The clip lasts 30 frames. After 29 the object is still there, and the next frame removes it,
  // which also turns the Ref false.
  engine->RunFrames(29);
  EXPECT_TRUE(shot);
  engine->Frame();
  EXPECT_FALSE(shot);
  EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);

  // Without a clip the returned Ref is empty.
  EXPECT_FALSE(AudioSource::PlayClipAtPoint(nullptr, Vector3::zero()));
  EXPECT_TRUE(Logged("PlayClipAtPoint without a clip"));
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndSurvivesSceneLoads) {
  AudioListener::SetVolume(0.4f);
  LoadScene("Other", [](Scene&) {});
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
  AudioListener::SetVolume(7.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::SetVolume(-1.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  // NaN must not be stored: it equals nothing, so the check for 0 would fail.
  AudioListener::SetVolume(std::nanf(""));
  EXPECT_EQ(AudioListener::volume(), 0.0f);
}

}  // namespace
