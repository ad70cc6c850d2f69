// Scene data the enemy cannot use: a destroyed player or door, too few footstep clips.
#include "enemy/EnemyCall.h"
#include "platform/audio/AudioSource.h"
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

// Breaks one thing the enemy depends on, lets it carry on, and checks both its behaviour and the
// captured log. The log helpers search by substring, so the tests depend on a few words of a
// message and not on its full text. The capture is cleared after the setup, so that only messages
// from the step under test are counted.
class EnemyBadInputTest : public EnemyHouse {
 protected:
  bool LoggedContaining(const std::string& text) const {
    for (const LogLine& line : CurrentLog().lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  int LinesContaining(const std::string& text) const {
    int count = 0;
    // The comparison adds 1 for a line that contains the text and 0 otherwise, so a line counts
    // once however often the text occurs in it.
    for (const LogLine& line : CurrentLog().lines()) count += line.text.find(text) != std::string::npos;
    return count;
  }
};

TEST_F(EnemyBadInputTest, WithItsPlayerDestroyedItKeepsPatrolling) {
  PutEnemy({-6, 0, 0}, 90);
  PatrolTo({-2, 0, 2});
  Destroy(Find("Player"));
  CurrentLog().ClearCapture();
  // These direct calls and the patrol frames below all run without a player, yet together they may
  // log only one line about it.
  enemy->SendHidePlace();
  enemy->PlayAnimationSound();
  EXPECT_TRUE(RunUntil([&] { return Distance(EnemyPosition(), {-2, 0, 2}) < 0.6f; }, 4));
  EXPECT_FALSE(LoggedContaining("NullReference"));
  EXPECT_EQ(LinesContaining("player of Enemy"), 1) << "reported once";
}

TEST_F(EnemyBadInputTest, ADoorSideWhoseDoorIsGoneIsWalkedPast) {
  PutPlayer(13, 0, 0);
  Destroy(*door);
  // This frame runs before the log is cleared, so only messages from the walk itself are checked.
  Frames(1);
  CurrentLog().ClearCapture();
  PutEnemy({-3, 0, 0}, 90);
  PatrolTo({3, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return EnemyPosition().x > 2; }, 5));
  EXPECT_FALSE(LoggedContaining("NullReference"));
}

TEST_F(EnemyBadInputTest, FootstepsNeedTwoClipsAndNeverPlayTheFirst) {
  PutPlayer(13, 0, 0);
  PutEnemy({-6, 0, 0}, 90);
  Frames(2);
  AudioSource& source = *enemy->AS;
  ClipRef step = AudioClip::Silent("step", 0.5f);

  enemy->footSteps = {step};
  CurrentLog().ClearCapture();
  // Three calls with a single clip must stay silent and share one log line.
  for (int i = 0; i < 3; ++i) enemy->FootStepPlay();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(LinesContaining("footstep"), 1);

  // The only real clip sits at index 0, so any sound means index 0 was picked; fifty calls make
  // such a pick very likely to show.
  enemy->footSteps = {step, nullptr};
  for (int i = 0; i < 50; ++i) enemy->FootStepPlay();
  EXPECT_FALSE(source.isPlaying()) << "clip 0 was played";
  // With the clips swapped, a single call must play, which shows that the silence above came from
  // the choice of clip.
  enemy->footSteps = {nullptr, step};
  enemy->FootStepPlay();
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(EnemyBadInputTest, ACallWithoutItsEnemyIsReported) {
  // Its enemy field is left unset, and the call must not reach the fixture's enemy either.
  game::EnemyCall& call = scene->CreateObject("Noise").AddComponent<game::EnemyCall>();
  CurrentLog().ClearCapture();
  call.CallEnemy();
  EXPECT_TRUE(LoggedContaining("enemy"));
  EXPECT_FALSE(enemy->lastSawPoint);
}

}  // namespace
}  // namespace enemy_tests
