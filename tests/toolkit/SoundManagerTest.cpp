/*
 * Checks how the sound manager plays effects and music and how the two switches silence them. A
 * switch changes a flag in the store object, and from the flags the manager sets the volume of its
 * sources and the pictures of its icons. Above the sources are two audio buses, which carry the
 * stored slider levels, or 0 while their switch is off. Most tests load the scene with both icons,
 * because the manager's status check does nothing when one is missing.
 */
#include "ToolKitTestScene.h"
#include "common/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "toolkit/SoundLevels.h"

using namespace platform;
using namespace game;
namespace keys = game::keys;

namespace {

class SoundManagerTest : public toolkit_test::ToolKitTest {
 protected:
  // Adds the icons while the scene is being built, so that they are in place when the manager
  // applies the stored switches at the start.
  void LoadWithIcons(const std::string& name = "Sound") {
    LoadKit(name, [](Scene&, toolkit::ToolKitRig& kit) { AddIcons(kit.soundManager); });
  }
  AudioSource& Effect(int i) { return *sound->SoundManager_Sound_AudioSource[size_t(i)]; }
  AudioSource& MusicSource() { return *sound->SoundManager_Music_AudioSource; }
  std::vector<float> EffectVolumes() {
    std::vector<float> v;
    for (auto& s : sound->SoundManager_Sound_AudioSource) v.push_back(s->volume);
    return v;
  }
  // Reaches through the image and its sprite without a check, so it may be used only while the
  // icons are set.
  const std::string& SoundIcon() { return sound->Sound_Manager_Sound_Image->sprite->name; }
  const std::string& MusicIcon() { return sound->Sound_Manager_Music_Image->sprite->name; }
};

TEST_F(SoundManagerTest, EffectsPlayTheirOwnClipOnTheirOwnSource) {
  LoadWithIcons();
  // The index picks both the clip and the source: effect 2 plays on source 2 and leaves source 0
  // silent.
  sound->Sound_Manager_Play_Sound(2);
  EXPECT_TRUE(Effect(2).isPlaying());
  EXPECT_EQ(Effect(2).clip()->name(), "start_game");
  EXPECT_FALSE(Effect(0).isPlaying());
  sound->Sound_Manager_Pause_Sound(2);
  EXPECT_FALSE(Effect(2).isPlaying());
  sound->Sound_Manager_Play_Sound(0);
  EXPECT_EQ(Effect(0).clip()->name(), "click");
  EXPECT_TRUE(Effect(0).isPlaying());
  sound->Sound_Manager_Stop_Sound(0);
  EXPECT_FALSE(Effect(0).isPlaying());
}

TEST_F(SoundManagerTest, SoundOffPlaysNothingAndSwitchingOnRestoresEveryVolume) {
  LoadWithIcons();
  EXPECT_EQ(EffectVolumes(), (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(SoundIcon(), "sound on");

  toolBox->ToolBox_Sound_On_Off();
  EXPECT_EQ(EffectVolumes(), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(SoundIcon(), "sound off");
  // With sound off the effect is not started at all. A source that was merely muted would still
  // report that it is playing.
  sound->Sound_Manager_Play_Sound(0);
  EXPECT_FALSE(Effect(0).isPlaying());

  toolBox->ToolBox_Sound_On_Off();
  EXPECT_EQ(EffectVolumes(), (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(SoundIcon(), "sound on");
  EXPECT_EQ(MusicSource().volume, 1.0f) << "the music switch was not touched";
}

TEST_F(SoundManagerTest, MusicOffMutesByVolumeAndLaterOperationsDoNothing) {
  LoadWithIcons();
  sound->Sound_Manager_Play_Music();
  EXPECT_EQ(MusicSource().clip()->name(), "menu_music");
  EXPECT_TRUE(MusicSource().isPlaying());

  toolBox->ToolBox_Music_On_Off();
  EXPECT_EQ(MusicSource().volume, 0.0f);
  EXPECT_EQ(MusicIcon(), "music off");
  EXPECT_TRUE(MusicSource().isPlaying()) << "muted, still playing";
  // Had either call worked, switching the music on again would only raise the volume of a source
  // that no longer runs.
  sound->Sound_Manager_Stop_Music();
  sound->Sound_Manager_Pause_Music();
  engine->RunFrames(3);
  EXPECT_TRUE(MusicSource().isPlaying()) << "stop and pause do nothing while music is off";
  EXPECT_EQ(EffectVolumes(), (std::vector<float>{1, 1, 1}));
}

TEST_F(SoundManagerTest, ButtonHandlersFlipOnlyTheInMemorySwitch) {
  LoadWithIcons();
  // Unlike the toolbox's switch handlers, these two change the flags and volumes but write no
  // preference, so a scene loaded later starts from the stored switches again.
  sound->Sound_Manager_Sound_On_Off_Btn();
  sound->Sound_Manager_Music_On_Off_Btn();
  EXPECT_FALSE(db->DB_Sound_On_Off);
  EXPECT_FALSE(db->DB_Music_On_Off);
  EXPECT_EQ(EffectVolumes(), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(MusicSource().volume, 0.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey(keys::kDBSetSoundOnOff));
  EXPECT_FALSE(PlayerPrefs::HasKey(keys::kDBSetMusicOnOff));
}

TEST_F(SoundManagerTest, StatusCheckDoesNothingWithoutBothIcons) {
  LoadWithIcons();
  // One missing icon stops the whole check, the sound half included: both flags are off below, yet
  // the volumes stay at 1.
  sound->Sound_Manager_Music_Image.Reset();
  db->DB_Sound_On_Off = false;
  db->DB_Music_On_Off = false;
  sound->Sound_Manager_Check_Sound_Status();
  EXPECT_EQ(EffectVolumes(), (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(MusicSource().volume, 1.0f);
  EXPECT_EQ(SoundIcon(), "sound on");
}

TEST_F(SoundManagerTest, StartingWithSoundStoredOffMutesAtStart) {
  // 1 means off. It has to be written before the load, because the store reads the key when it is
  // created.
  SetInt(keys::kDBSetSoundOnOff, 1);
  LoadWithIcons();
  EXPECT_EQ(EffectVolumes(), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(SoundIcon(), "sound off");
  EXPECT_EQ(MusicIcon(), "music on");
}

TEST_F(SoundManagerTest, WithoutEffectSourcesTheSoundIconStaysAsItWas) {
  LoadWithIcons();
  // The sound icon changes only together with the effect sources. With an empty list it still says
  // on, although the flag is already false.
  sound->SoundManager_Sound_AudioSource.clear();
  db->DB_Sound_On_Off = false;
  sound->Sound_Manager_Check_Sound_Status();
  EXPECT_EQ(SoundIcon(), "sound on");
}

TEST_F(SoundManagerTest, AnEffectIndexOutsideTheArraysLogsAndPlaysNothing) {
  LoadWithIcons();
  sound->SoundManager_Sound_AudioSource.pop_back();  // clip 2 has no source now
  // Only 0 and 1 are left as valid indices. The list tries one below the range, the first one past
  // the end, and two further out.
  for (int id : {-1, 2, 3, 1000}) {
    SCOPED_TRACE(id);
    // Cleared for each index, so that the error found below belongs to this call and not to the
    // one before.
    CurrentLog().ClearCapture();
    EXPECT_NO_THROW(sound->Sound_Manager_Play_Sound(id));
    ASSERT_FALSE(CurrentLog().lines().empty());
    EXPECT_EQ(CurrentLog().lines().back().level, LogLevel::Error);
  }
  EXPECT_FALSE(Effect(0).isPlaying());
  EXPECT_FALSE(Effect(1).isPlaying());
}

TEST_F(SoundManagerTest, WithoutAToolboxEverythingStaysQuiet) {
  // Built without the kit, so the scene has a manager but no toolbox through which it could find
  // the store.
  LoadScene("Lonely", [&](Scene& s) {
    auto& m = s.CreateObject("Sound").AddComponent<ToolKit_SoundManager>();
    m.SoundManager_SoundClips = {AudioClip::Silent("a", 1)};
    m.SoundManager_Sound_AudioSource = {s.CreateObject("Source").AddComponent<AudioSource>()};
    // Keeps the source from starting by itself, so that isPlaying below tells only about
    // Play_Sound.
    m.SoundManager_Sound_AudioSource[0]->playOnAwake = false;
    sound = m;
  });
  EXPECT_FALSE(ToolKit_ToolBox::Instance);
  sound->Sound_Manager_Play_Sound(0);
  EXPECT_FALSE(sound->SoundManager_Sound_AudioSource[0]->isPlaying());
  // The static call also has to cope with a missing toolbox: it logs a line and plays nothing.
  ToolKit_ToolBox::PlayEffect(0);
  EXPECT_TRUE(Logged("ToolKit_ToolBox.PlayEffect: no toolbox with a sound manager in this scene"));
}

}  // namespace

TEST_F(SoundManagerTest, LevelsAndSwitchesSetTheTwoBuses) {
  AudioSystem& audio = AudioSystem::Current();
  // Reads the volumes anew at each call, effects first and music second.
  auto buses = [&] { return std::pair(audio.busVolume(AudioBus::Effects), audio.busVolume(AudioBus::Music)); };
  LoadWithIcons();
  EXPECT_EQ(buses(), std::pair(1.0f, 1.0f)) << "levels never set play full";
  EXPECT_EQ(MusicSource().bus, AudioBus::Music);
  EXPECT_EQ(Effect(0).bus, AudioBus::Effects);

  PlayerPrefs::SetFloat(keys::kSound, 40);
  PlayerPrefs::SetFloat(keys::kMusic, 70);
  // Levels are stored from 0 to 100 and buses run from 0 to 1, so 40 becomes 0.4 and 70 becomes
  // 0.7.
  toolkit::ApplySoundLevels();
  EXPECT_EQ(buses(), std::pair(0.4f, 0.7f));

  toolBox->ToolBox_Sound_On_Off();
  EXPECT_EQ(buses(), std::pair(0.0f, 0.7f)) << "effects off silences the whole effects bus";
  toolBox->ToolBox_Music_On_Off();
  EXPECT_EQ(buses(), std::pair(0.0f, 0.0f));
  LoadWithIcons("Again");
  EXPECT_EQ(buses(), std::pair(0.0f, 0.0f)) << "the stored switches apply at the next scene's start";
  // The buses come back at 0.4 and 0.7, not at full volume: a switch silences its bus without
  // overwriting the stored level.
  toolBox->ToolBox_Sound_On_Off();
  toolBox->ToolBox_Music_On_Off();
  EXPECT_EQ(buses(), std::pair(0.4f, 0.7f));

  LoadScene("No store", [](Scene&) {});
  EXPECT_EQ(buses(), std::pair(0.4f, 0.7f)) << "a scene without settings keeps the levels";
}
