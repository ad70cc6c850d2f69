// What the sitter feels: the heartbeat and the vignette grow as the enemy nears, the chase music
// fades in while it chases, and a catch flashes the screen at most three times a second, or not
// at all with reduced flashing.
#include "enemy/CatchScare.h"
#include "enemy/FearCue.h"
#include "enemy/FearSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Image.h"
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

class FearTest : public EnemyHouse {
 protected:
  game::FearCue* cue = nullptr;
  Image* vignette = nullptr;
  AudioSource* heartbeat = nullptr;
  AudioSource* music = nullptr;

  void SetUp() override {
    EnemyHouse::SetUp();
    GameObject& object = scene->CreateObject("Fear");
    cue = &object.AddComponent<game::FearCue>();
    cue->enemies = {enemy};
    cue->sitter = player->transform();
    vignette = &object.AddComponent<Image>();
    cue->vignette = *vignette;
    heartbeat = &object.AddComponent<AudioSource>();
    heartbeat->SetClip(game::fear_sounds::Heartbeat());
    heartbeat->loop = true;
    heartbeat->playOnAwake = false;
    cue->heartbeat = *heartbeat;
    music = &scene->CreateObject("Music", object).AddComponent<AudioSource>();
    music->SetClip(game::fear_sounds::ChaseMusic());
    music->loop = true;
    music->playOnAwake = false;
    music->volume = 0;
    cue->chaseMusic = *music;
  }
};

TEST_F(FearTest, TheHeartbeatAndTheVignetteGrowAsItNears) {
  // Behind its back, so it neither sees nor hears a still sitter.
  struct Step {
    float distance;
    bool beating;
  } steps[] = {{12, false}, {6, true}, {3, true}, {1.2f, true}};
  float lastVolume = -1, lastAlpha = -1;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.distance);
    PutEnemy({-1, 0, -2.5f}, 90);
    PutPlayer(-1 - s.distance, -2.5f, 90);
    HoldPlayer(false);
    Frames(2);
    ASSERT_FALSE(enemy->seePlayer);
    EXPECT_EQ(heartbeat->isPlaying(), s.beating);
    if (s.beating) {
      EXPECT_GT(heartbeat->volume, lastVolume);
      EXPECT_GT(vignette->color.a, lastAlpha);
    } else {
      EXPECT_FLOAT_EQ(vignette->color.a, 0);
    }
    lastVolume = heartbeat->volume;
    lastAlpha = vignette->color.a;
  }
  EXPECT_GT(vignette->color.a, 0.5f) << "dark at the edges with it at the sitter's side";
}

TEST_F(FearTest, TheChaseMusicFadesInWhileItChasesAndOutAfter) {
  PutEnemy({-6, 0, 0}, 90);
  PutPlayer(-1, 0.5f, 0);
  HoldPlayer(false);
  Frames(2);
  ASSERT_TRUE(enemy->chasePlayer);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->volume, 0.2f) << "fading in, not at once";
  Run(cue->musicFade);
  EXPECT_FLOAT_EQ(music->volume, 1);
  PutPlayer(13, 0, 0);  // gone from the house: it loses sight and, after lostTime, stops chasing
  ASSERT_TRUE(RunUntil([&] { return !enemy->chasePlayer; }, enemy->lostTime + 0.5));
  Run(cue->musicFade + 0.1);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(FearTest, ACatchFlashesAtMostThreeTimesASecondAndNotAtAllWithReducedFlashing) {
  for (int reduced : {0, 1}) {
    SCOPED_TRACE(reduced ? "reduced flashing" : "flashing");
    PlayerPrefs::SetInt("ReducedFlashing", reduced);
    GameObject& object = scene->CreateObject("Scare");
    game::CatchScare& scare = object.AddComponent<game::CatchScare>();
    scare.enemies = {enemy};
    Image& flash = object.AddComponent<Image>();
    scare.flash = flash;
    PutEnemy({-6, 0, 0}, 90);
    PutPlayer(-5.2f, 0.2f, 90);
    // Counts the flashes' starts over the two seconds after the catch begins.
    std::vector<float> starts;
    bool lit = false;
    ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState != game::CatchState::none; }, 1));
    for (int frame = 0; frame < 120; ++frame) {
      engine->Frame();
      bool now = flash.color.a > 0;
      if (now && !lit) starts.push_back(frame / 60.0f);
      lit = now;
    }
    if (reduced) {
      EXPECT_TRUE(starts.empty());
    } else {
      EXPECT_EQ(starts.size(), size_t(game::CatchScare::kFlashes));
      for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 1.0f / 3.0f);
    }
    Run(8);  // the death sequence and the respawn
    Destroy(object);
    Frames(1);
  }
}

}  // namespace
}  // namespace enemy_tests
