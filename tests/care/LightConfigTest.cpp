// The light switch and its refusals while a task forbids light.
#include "care/LightConfig.h"
#include "CareFixture.h"

using namespace platform;
using namespace care_test;

namespace {

class LightConfigTest : public CareTest {
 protected:
  // Sets the lamps and the switch's own value from the same argument, so the two agree before the
  // first OnOff.
  game::LightConfig& Switch(std::initializer_list<TaskState> kinds, int32_t on = 0) {
    Level(kinds, [&](Scene& s, testing_support::Gameplay&) {
      game::LightConfig& l = s.CreateObject("Switch").AddComponent<game::LightConfig>();
      GameObject& lamps = s.CreateObject("Lights");
      lamps.SetActive(on != 0);
      l.lights = lamps;
      l.on = on;
      lightSwitch = l;
    });
    return *lightSwitch;
  }
  // A switch-on that is refused: the lights show for a second, then go dark again.
  void ExpectRefused(game::LightConfig& l) {
    // Saved because callers come here at different points in the task list; a refusal must leave
    // the index as it was.
    int task = g.controller->currentTask;
    l.OnOff();
    EXPECT_TRUE(Shown("Lights"));
    // The lamps are lit while the switch still counts as off, so a further OnOff is another
    // switch-on and not a switch-off.
    EXPECT_EQ(l.on, 0);
    EXPECT_EQ(g.controller->currentTask, task);
    engine->RunSeconds(1.05);
    EXPECT_FALSE(Shown("Lights"));
  }

  Ref<game::LightConfig> lightSwitch;
};

TEST_F(LightConfigTest, SwitchingOffNeverReports) {
  // The current task is lights, so a report sent on switching off would move the index to 1.
  game::LightConfig& l = Switch({TaskState::lights}, 1);
  l.OnOff();
  EXPECT_FALSE(Shown("Lights"));
  EXPECT_EQ(l.on, 0);
  EXPECT_EQ(g.controller->currentState, TaskState::None);
  EXPECT_EQ(g.controller->currentTask, 0);
}

TEST_F(LightConfigTest, EverySwitchOnReportsEvenWhenAnotherTaskIsCurrentOrTheLevelIsDone) {
  // With sit first, the lights report does not match the current task and the index stays at 0.
  game::LightConfig& l = Switch({TaskState::sit, TaskState::lights});
  l.OnOff();
  EXPECT_TRUE(Shown("Lights"));
  EXPECT_EQ(l.on, 1);
  EXPECT_EQ(g.controller->currentState, TaskState::lights);
  EXPECT_EQ(g.controller->currentTask, 0) << "ignored by the controller";

  // Finishes sit by hand, which makes lights the current task at index 1.
  g.controller->currentState = TaskState::sit;
  g.controller->TaskCheck();
  // The lamps are on from before, so the first call turns them off and the second turns them on
  // and reports.
  l.OnOff();
  l.OnOff();
  EXPECT_EQ(g.controller->currentTask, 2) << "the last task is done; the win is 2 s away";
  l.OnOff();
  l.OnOff();  // no current task: nothing forbids the light
  EXPECT_TRUE(Shown("Lights"));
  EXPECT_EQ(l.on, 1);
  EXPECT_EQ(g.controller->currentState, TaskState::lights);
}

TEST_F(LightConfigTest, ThreeRefusalsLiftTheBanAndTheCountStaysWithTheSwitch) {
  // The two lights tasks are kept apart by sit, so the refusal count can be followed from one to
  // the other.
  game::LightConfig& l = Switch({TaskState::lights, TaskState::sit, TaskState::lights});
  Task(0).LightOn = true;
  Task(2).LightOn = true;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("switch-on " + std::to_string(i + 1));
    ExpectRefused(l);
  }
  EXPECT_FALSE(Task(0).LightOn);
  l.OnOff();
  EXPECT_EQ(l.on, 1);
  EXPECT_EQ(g.controller->currentTask, 1) << "the fourth switch-on does the task";
  engine->RunSeconds(1.1);
  EXPECT_TRUE(Shown("Lights"));

  // Switches off first, so that the OnOff inside ExpectRefused is a switch-on again. Finishing sit
  // then moves the index from 1 to 2.
  l.OnOff();
  g.controller->currentState = TaskState::sit;
  g.controller->TaskCheck();
  ExpectRefused(l);  // the later task refuses once: this switch has refused three times before
  EXPECT_FALSE(Task(2).LightOn);
  l.OnOff();
  EXPECT_EQ(g.controller->currentTask, 3);
}

TEST_F(LightConfigTest, RapidRefusedSwitchOnsEachCountOnce) {
  game::LightConfig& l = Switch({TaskState::lights});
  Task(0).LightOn = true;
  for (int i = 0; i < 3; ++i) l.OnOff();
  // Three calls within one frame have not lifted the ban yet; it goes once the second has passed.
  // The refusals are therefore counted when the lights go dark, not when the switch is pressed.
  EXPECT_TRUE(Task(0).LightOn);
  engine->RunSeconds(1.05);
  EXPECT_FALSE(Shown("Lights"));
  EXPECT_FALSE(Task(0).LightOn);
}

}  // namespace
