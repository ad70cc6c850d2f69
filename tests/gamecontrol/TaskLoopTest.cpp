/*
 * Drives the controller's task loop by reporting tasks as done, then checks the text, glows,
 * panels, popups and preferences that follow. Level builds a scene whose level 0 holds the given
 * tasks and runs it past the opening respawn; Report then stands in for the player finishing a
 * task. A report moves the loop on only if its kind is that of the current task. The selected
 * level, the unlocked levels and the settings come from preferences, which must be stored before
 * Level is called. Tasks for another level are added through the Customize hook.
 */
#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "platform/core/Prefs.h"
#include "platform/tween/Tween.h"
#include "player/LookSensitivity.h"
#include "support/GameplayFixture.h"

using namespace platform;
using game::TaskState;

namespace {

class TaskLoopTest : public testing_support::GameplayTest {
 protected:
  // A level 0 of the given kinds; the level is set up and its respawn wait has passed.
  testing_support::Gameplay Level(std::initializer_list<TaskState> kinds, Customize more = {}) {
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    auto refs = BuildGameplay([&](Scene& s, testing_support::Gameplay& g) {
      // Five levels, indexes 0 to 4, so a test can select the last one; those the test leaves
      // alone have no tasks.
      g.controller->Levelmanger.levelData.resize(5);
      g.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, kinds);
      // Runs after level 0 has its tasks, so a hook can change them as well as fill another level.
      if (more) more(s, g);
    });
    engine->RunSeconds(3.1);
    return refs;
  }
  void Report(game::GameControll& controller, TaskState kind) {
    // TaskCheck takes no argument: it reads the finished kind from currentState, so this has to be
    // set first.
    controller.currentState = kind;
    controller.TaskCheck();
  }
  // The name must exist in the active scene, since the result of Find is used at once. Inactive
  // objects are found too, which the checks for a hidden panel depend on.
  bool Shown(const char* name) { return engine->scenes().GetActiveScene().Find(name)->activeSelf(); }
};

TEST_F(TaskLoopTest, ReportOfAnotherKindChangesNothing) {
  auto g = Level({TaskState::sleep, TaskState::feed});
  // The current task is sleep. Feed is next in the list, but reporting it early must not count or
  // skip ahead.
  Report(*g.controller, TaskState::feed);
  EXPECT_EQ(g.controller->currentTask, 0);
  EXPECT_EQ(g.controller->taskCounter, 0);
  EXPECT_EQ(g.controller->Discription->text, "task sleep");
  EXPECT_FALSE(Logged("taskCompele0"));
}

TEST_F(TaskLoopTest, CompletingTasksAdvancesTheTextGlowAndLastTaskWinsAfterTwoSeconds) {
  auto g = Level({TaskState::feed, TaskState::sit, TaskState::sleep});
  engine->RunSeconds(1.0);  // the first prompt (4 s after start) shows its glow
  EXPECT_TRUE(Shown("glow0"));
  // Switched on by hand to see when the loop hides it: it stays while sit is current and goes when
  // sleep, the last task, becomes current.
  game::SetShown(g.controller->babyNavigation, true);

  Report(*g.controller, TaskState::feed);
  EXPECT_TRUE(Logged("taskCompele0"));
  EXPECT_FALSE(Shown("glow0"));
  EXPECT_TRUE(Shown("glow1"));
  EXPECT_EQ(g.controller->Discription->text, "task sit");
  EXPECT_TRUE(Shown("babyNavigation"));

  Report(*g.controller, TaskState::sit);
  EXPECT_FALSE(Shown("babyNavigation")) << "hidden when the last task becomes current";

  Report(*g.controller, TaskState::sleep);
  // One past the last index, 2, which is how a finished level is recorded.
  EXPECT_EQ(g.controller->currentTask, 3);
  // 1.9 s and then 2.1 s after the last report lie on either side of the two-second wait for the
  // win panel.
  engine->RunSeconds(1.9);
  EXPECT_FALSE(Shown("gameWinPanel"));
  engine->RunSeconds(0.2);
  EXPECT_TRUE(Shown("gameWinPanel"));
  EXPECT_TRUE(g.controller->GameCompleted);
  EXPECT_FALSE(g.player->gameObject().activeSelf());
  Report(*g.controller, TaskState::sleep);  // a report after completion is ignored
  EXPECT_EQ(g.controller->currentTask, 3);
}

TEST_F(TaskLoopTest, WinningRaisesTheUnlockedLevelOnlyFromTheHighestAndNeverPastTheLast) {
  // Winning level 0 with 0 unlocked gives 1, and 3 with 3 gives 4. Level 1 with 2 unlocked is not
  // the highest, so 2 stays. Level 4 is the last, so 4 stays.
  struct Case {
    int selected, unlocked, expected;
  } cases[] = {{0, 0, 1}, {1, 2, 2}, {3, 3, 4}, {4, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("selected " + std::to_string(c.selected) + " unlocked " + std::to_string(c.unlocked));
    PlayerPrefs::SetInt(game::keys::kSelectedLevel, c.selected);
    PlayerPrefs::SetInt(game::keys::kTotalLevelsUnlocked, c.unlocked);
    auto g = Level({TaskState::feed}, [&](Scene& s, testing_support::Gameplay& gp) {
      // Level fills only level 0, so the selected level needs its own task to be won.
      gp.controller->Levelmanger.levelData[c.selected].tasks = testing_support::TasksOf(s, {TaskState::feed});
    });
    Report(*g.controller, TaskState::feed);
    engine->RunSeconds(2.1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kTotalLevelsUnlocked), c.expected);
  }
}

TEST_F(TaskLoopTest, VanishTaskSendsTheBabyToTheNextTasksPlaceWithoutTurningThePlayer) {
  auto g = Level({TaskState::feed, TaskState::sit}, [](Scene& s, testing_support::Gameplay& gp) {
    auto& tasks = gp.controller->Levelmanger.levelData[0].tasks;
    tasks[0].babyVanish = true;
    // Picks babyPos[1], at x = 1 * 4 = 4 and z = 6. The other place has x = 0, so the position
    // check can tell them apart.
    tasks[1].posIndex = 1;
    GameObject& turnTo = s.CreateObject("turnTo");
    turnTo.transform().SetPosition({5, 0, 5});
    turnTo.transform().SetEulerAngles({0, 90, 0});
    // A Rot normally turns the player when its task begins. It is set here to show that this does
    // not happen after a task with babyVanish.
    tasks[1].Rot = turnTo.transform();
    for (int i = 0; i < 2; ++i) {
      GameObject& place = s.CreateObject("babyPos" + std::to_string(i));
      place.transform().SetPosition({float(i) * 4, 1, 6});
      gp.controller->babyPos.push_back(place.transform());
    }
  });
  Vector3 playerBefore = g.player->transform().position();
  Report(*g.controller, TaskState::feed);
  EXPECT_TRUE(Shown("findTheBabyTxt"));
  // The checks follow the vanishing step by step: particles at 1.05 s, the baby gone at 1.15 s,
  // and the baby back with the particles off at 4.25 s.
  engine->RunSeconds(1.05);
  EXPECT_TRUE(Shown("PARTICLES"));
  engine->RunSeconds(0.1);
  EXPECT_FALSE(g.baby->activeSelf());
  engine->RunSeconds(3.1);
  EXPECT_TRUE(g.baby->activeSelf());
  EXPECT_FALSE(Shown("PARTICLES"));
  Vector3 baby = g.baby->transform().position();
  EXPECT_NEAR(baby.x, 4.0f, 0.05f);
  EXPECT_NEAR(baby.z, 6.0f, 0.05f);
  EXPECT_LT(baby.y, 0.5f) << "fell to the floor";
  EXPECT_FALSE(g.baby->GetComponent<Rigidbody>()->isKinematic) << "falls under physics again";
  EXPECT_NEAR(Vector3::Distance(g.player->transform().position(), playerBefore), 0.0f, 0.2f);
}

TEST_F(TaskLoopTest, NewTaskWithARotTurnsThePlayerInOneSecond) {
  auto g = Level({TaskState::feed, TaskState::sit}, [](Scene& s, testing_support::Gameplay& gp) {
    GameObject& turnTo = s.CreateObject("turnTo");
    // The height of 5 is far from the player's own, so the checks below show that only x and z are
    // taken over.
    turnTo.transform().SetPosition({2, 5, 1});
    turnTo.transform().SetEulerAngles({0, 90, 0});
    gp.controller->Levelmanger.levelData[0].tasks[1].Rot = turnTo.transform();
  });
  float height = g.player->transform().localPosition().y;
  Report(*g.controller, TaskState::feed);
  engine->RunSeconds(1.0);
  Vector3 p = g.player->transform().localPosition();
  EXPECT_NEAR(p.x, 2.0f, 1e-3f);
  EXPECT_NEAR(p.z, 1.0f, 1e-3f);
  EXPECT_NEAR(p.y, height, 0.1f) << "keeps its own height";
  EXPECT_NEAR(g.player->transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(TaskLoopTest, EveryThirdCompletedTaskShowsTheAdPopup) {
  // Seven tasks for six reports: the sixth is then not the last one, and the level does not end
  // during the loop.
  auto g = Level({TaskState::feed, TaskState::sit, TaskState::sleep, TaskState::clean, TaskState::wash,
                  TaskState::lights, TaskState::music});
  TaskState order[] = {TaskState::feed, TaskState::sit, TaskState::sleep, TaskState::clean,
                       TaskState::wash, TaskState::lights};
  for (int i = 0; i < 6; ++i) {
    Report(*g.controller, order[i]);
    // True for i = 2 and i = 5, that is after the third and the sixth task.
    bool third = (i + 1) % 3 == 0;
    EXPECT_EQ(Shown("AdPopup"), third) << "after task " << i + 1;
    // Hidden again each round, so that a popup seen in the next round was shown by that round's
    // report.
    game::SetShown(g.controller->AdPopup, false);
  }
  // The counter starts over at each third task, so after six it is back at 0.
  EXPECT_EQ(g.controller->taskCounter, 0);
}

TEST_F(TaskLoopTest, LevelSetUpDependsOnTheLevelIndex) {
  // Each of these levels has a set-up of its own: 0 shows the audio button, 2 moves the baby, and
  // 4 turns on the detector and the regular disappearing and uses another spawn point. Every check
  // runs for all three, so a set-up that leaks into another level fails.
  for (int level : {0, 2, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    PlayerPrefs::SetInt(game::keys::kSelectedLevel, level);
    auto g = Level({TaskState::feed}, [this, level](Scene& s, testing_support::Gameplay& gp) {
      gp.controller->Levelmanger.levelData[level].tasks = testing_support::TasksOf(s, {TaskState::feed});
      gp.controller->TaskAudioBtn = Panel(s, "TaskAudioBtn");
      GameObject& level3 = s.CreateObject("level3BabyTransform");
      level3.transform().SetPosition({-4, 0.5f, 2});
      level3.AddComponent<AudioSource>().SetEnabled(false);
      gp.controller->level3BabyTransform = level3.transform();
      GameObject& spawn5 = s.CreateObject("playerSpawnPointLevel5");
      spawn5.transform().SetPosition({6, 1, 6});
      gp.controller->playerSpawnPointLevel5 = spawn5.transform();
    });
    EXPECT_TRUE(Shown(("level" + std::to_string(level)).c_str()));
    EXPECT_EQ(Shown("TaskAudioBtn"), level == 0);
    EXPECT_EQ(g.controller->BabyDisapearingRegularly, level == 4);
    EXPECT_EQ(Shown("Detector"), level == 4);
    // Being within 0.5 of the point counts as having been placed there, so the player need not
    // stand on it exactly.
    bool respawnedAtLevel5 = Vector3::Distance(g.player->transform().position(), {6, 1, 6}) < 0.5f;
    EXPECT_EQ(respawnedAtLevel5, level == 4);
    bool babyMoved = Vector3::Distance(g.baby->transform().position(), {-4, 0.5f, 2}) < 0.5f;
    EXPECT_EQ(babyMoved, level == 2);
    EXPECT_FALSE(g.player->locked) << "freed by the respawn 3 s after the start";
  }
}

TEST_F(TaskLoopTest, NextOnTheLastLevelSaysGoodbyeAndLeavesForTheMenu) {
  // Index 4 is the last of the five levels, so Next has no further level to go to.
  PlayerPrefs::SetInt(game::keys::kSelectedLevel, 4);
  auto g = Level({TaskState::feed}, [](Scene& s, testing_support::Gameplay& gp) {
    gp.controller->Levelmanger.levelData[4].tasks = testing_support::TasksOf(s, {TaskState::feed});
  });
  Report(*g.controller, TaskState::feed);
  engine->RunSeconds(2.1);
  ASSERT_TRUE(Shown("gameWinPanel"));
  g.controller->Next();
  engine->Frame();
  EXPECT_TRUE(g.controller) << "the scene was not reloaded";
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kAd), 1);
  // The default of 5 makes sure that the 0 was really stored.
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kFromMenu, 5), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kSelectedLevel), 4);
  EXPECT_FALSE(Shown("gameWinPanel"));
  EXPECT_TRUE(Shown("lastNightPanel"));
  EXPECT_FALSE(Shown("LoadingPanel"));
  // The goodbye panel gives way to the loading panel within these 4 s; right after Next the
  // loading panel must still be hidden.
  engine->RunSeconds(4);
  EXPECT_FALSE(Shown("lastNightPanel"));
  EXPECT_TRUE(Shown("LoadingPanel"));
  EXPECT_EQ(PlayerPrefs::GetString(game::keys::kSceneName), "MainMenu");
}

TEST_F(TaskLoopTest, PauseAndLeaveForTheMenu) {
  auto g = Level({TaskState::feed});
  Input::State().PressButton("Pause");
  // The press is handled when a frame runs, and that is what pauses the game.
  engine->Frame();
  EXPECT_TRUE(Shown("pausePanel"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Called while paused, so it resumes: the panel closes and the time scale goes back to 1.
  g.controller->PauseGame();
  EXPECT_FALSE(Shown("pausePanel"));
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // 2 is not a handled choice, so it must neither show the loading panel nor write the save flag.
  g.controller->MainMenuExit(2);
  EXPECT_FALSE(Shown("LoadingPanel"));
  EXPECT_FALSE(PlayerPrefs::HasKey(game::keys::kHasSaveGame));
  g.controller->MainMenuExit(0);
  EXPECT_TRUE(Shown("LoadingPanel"));
  // The default of 7 tells the stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kHasSaveGame, 7), 0);
  EXPECT_EQ(PlayerPrefs::GetString(game::keys::kSceneName), "MainMenu");
}

TEST_F(TaskLoopTest, VolumeAndSensitivityComeFromThePreferencesOrTheirDefaults) {
  auto g = Level({TaskState::feed});
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FLOAT_EQ(g.player->mouseSensetivity, 50.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey(game::keys::kVolume)) << "nothing is written back at start";
  g.controller->volumeSlider->SetValue(0.25f);
  g.controller->sensitivitySlider->SetValue(80);
  // Stores the slider values and also puts them into effect, so both the preference and the
  // listener or player are checked.
  g.controller->ConfigureApply();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(game::keys::kVolume), 0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
  EXPECT_FLOAT_EQ(g.player->mouseSensetivity, 80.0f);
}

// An older menu slider reached 0, which froze the view; such a value is brought into the range.
TEST_F(TaskLoopTest, AStoredLookSpeedOfZeroStillTurnsTheView) {
  PlayerPrefs::SetFloat(game::keys::kSensitivity, 0);
  auto g = Level({TaskState::feed});
  EXPECT_FLOAT_EQ(g.player->mouseSensetivity, game::kMinLookSensitivity);
  // The slider has to hold the raised value too, because ConfigureApply takes the speed from it
  // and would otherwise bring the 0 back.
  EXPECT_FLOAT_EQ(g.controller->sensitivitySlider->value(), game::kMinLookSensitivity);
  g.controller->ConfigureApply();
  EXPECT_FLOAT_EQ(g.player->mouseSensetivity, game::kMinLookSensitivity);
}

}  // namespace
