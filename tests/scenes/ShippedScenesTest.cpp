// What the player meets in the shipped menu and gameplay scenes.
#include <algorithm>
#include <map>

#include "care/Book.h"
#include "common/PrefKeys.h"
#include "gamecontrol/GameControll.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Slider.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ShippedScenesTest : public testing_support::EngineTest {
 protected:
  Slider& SliderIn(Scene& scene, const char* name) {
    GameObject* object = scene.Find(name);
    EXPECT_TRUE(object) << name;
    return *object->GetComponent<Slider>();
  }
};

TEST_F(ShippedScenesTest, TheMenuAndPauseLookSpeedSlidersShareOneRangeThatStopsShortOfZero) {
  Slider& menu = SliderIn(LoadScene("MainMenu", scenes::BuildMainMenuScene), "SensitivitySlider");
  // The range is copied out before the gameplay scene is loaded, so nothing below reaches for the
  // menu's slider after its scene has been replaced.
  float menuMin = menu.minValue(), menuMax = menu.maxValue();
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  Slider& pause = SliderIn(LoadScene("Gameplay", scenes::BuildGameplay), "sensitivitySlider");
  EXPECT_GT(menuMin, 0.0f);
  EXPECT_EQ(menuMin, pause.minValue());
  EXPECT_EQ(menuMax, pause.maxValue());
}

TEST_F(ShippedScenesTest, TheSecondNightsBookIsReadToItsVeryLastPageAsTheTaskSays) {
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  // Nights count from 0, so 1 is the second night, the same index as levelData[1] below.
  PlayerPrefs::SetInt(game::keys::kSelectedLevel, 1);
  PlayerPrefs::SetInt(game::keys::kTotalLevelsUnlocked, 1);
  Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
  engine->RunSeconds(3.5);
  game::GameControll& controller = *game::GameControll::instance;
  const std::vector<game::Tasks>& tasks = controller.Levelmanger.levelData[1].tasks;
  // The reading task is found by its state and not by a fixed index, so adding tasks before it
  // does not break the test.
  auto reading = std::find_if(tasks.begin(), tasks.end(),
                              [](const game::Tasks& t) { return t.taskState == game::TaskState::bookRead; });
  ASSERT_NE(reading, tasks.end());
  ASSERT_NE(reading->taskdes.find("very last page"), std::string::npos) << reading->taskdes;
  // Jumps straight to the reading task, so the tasks before it need not be played.
  controller.currentTask = int32_t(reading - tasks.begin());

  game::Book& book = *scene.Find("Book")->GetComponent<game::Book>();
  // Stops at the very turn that moves the current task on, which leaves the book at the page where
  // the reading was accepted. The limit of ten turns ends the test if that never happens.
  for (int turn = 0; turn < 10 && controller.currentTask == reading - tasks.begin(); ++turn) book.TurnPage(-1);
  EXPECT_GT(controller.currentTask, reading - tasks.begin()) << "the reading was never done";
  // Pages count from 0, so a book of 6 pages ends at page 5.
  EXPECT_EQ(book.page, book.totalPages - 1) << "done before the last page";
}

// Two objects under one save id would be restored from one element: every night's house, shown
// and not yet shown objects alike, gives each its own.
TEST_F(ShippedScenesTest, EveryNightGivesEachSavedObjectItsOwnId) {
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  for (int level = 0; level < 5; ++level) {
    PlayerPrefs::SetInt(game::keys::kSelectedLevel, level);
    Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
    std::map<int32_t, std::string> owners;
    for (GameObject* object : scene.ObjectsInHierarchyOrder())
      if (const game::ObjectSaveID* id = object->GetComponent<game::ObjectSaveID>()) {
        // emplace leaves an existing entry as it is and returns it with `fresh` false. The owner
        // is then the first object that had the id, and the message can name both.
        auto [owner, fresh] = owners.emplace(id->objectID, object->name);
        EXPECT_TRUE(fresh) << "night " << level + 1 << ": id " << id->objectID << " of " << object->name
                           << " is " << owner->second << "'s too";
      }
    // Guards against an empty pass: if hardly any object had a save id, there would be no
    // duplicates to find.
    EXPECT_GE(owners.size(), 20u) << "night " << level + 1;
  }
}

}  // namespace
