// The gameplay scene speaks the instructions of the night it is loaded for, and only those.
#include "common/PrefKeys.h"
#include "gamecontrol/GameControll.h"
#include "platform/core/Prefs.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class NightSpeechTest : public testing_support::EngineTest {};

TEST_F(NightSpeechTest, OnlyTheNightBeingPlayedHasItsInstructionsSpoken) {
  // Night 3 is loaded first, so the load for night 0 also shows that no clip of the earlier night
  // is left behind.
  for (int night : {3, 0}) {
    PlayerPrefs::SetInt(game::keys::kSelectedLevel, night);
    Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
    auto* controller = scene.Find("GameController")->GetComponent<game::GameControll>();
    ASSERT_NE(controller, nullptr);
    const auto& nights = controller->Levelmanger.levelData;
    // The loop below indexes nights 0 to 4, so a different count has to stop the test here.
    ASSERT_EQ(nights.size(), 5u);
    for (int n = 0; n < 5; ++n)
      for (const game::Tasks& task : nights[size_t(n)].tasks) {
        // This works both ways: a task of the chosen night without a clip fails, and so does a
        // task of another night with one.
        EXPECT_EQ(bool(task.audioclip), n == night) << "night " << n << " loaded for " << night << ": " << task.taskdes;
        if (task.audioclip) {
          // The clip carries the task's text as its name, which shows that it is the right
          // instruction and not just some clip.
          EXPECT_EQ(task.audioclip->name(), task.taskdes);
        }
      }
  }
}

}  // namespace
