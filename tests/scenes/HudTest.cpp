// The play interface of a night: the guide arrow turns towards the current task's target and lies
// under the fades and panels, the touch buttons' labels stand clear of each other's buttons, and a
// passing notice goes by itself.
#include <string>
#include <vector>

#include "care/BabyMonitor.h"
#include "common/PrefKeys.h"
#include "gamecontrol/GameControll.h"
#include "interaction/ShortNotice.h"
#include "platform/core/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class HudTest : public testing_support::EngineTest {
 protected:
  // The preference is stored before the load so that the scene finds it while it is being built.
  // The second of frames afterwards lets the night's objects start up before a test moves or
  // switches any of them.
  Scene& LoadNight() {
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
    engine->RunSeconds(1);
    return scene;
  }
  // The name must be one the scene has. A missing one is recorded with EXPECT because gtest's
  // ASSERT macros cannot be used in a function that returns a value.
  static GameObject& Named(Scene& scene, const std::string& name) {
    GameObject* object = scene.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from x
// 0 to 10 and b starting at 10, `b.x < a.x + a.width` is 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(HudTest, TheGuideArrowTurnsTowardsTheCurrentTasksTargetNotTheBaby) {
  Scene& scene = LoadNight();
  game::GameControll& controller = *game::GameControll::instance;
  const game::Tasks* task = controller.CurrentTask();
  ASSERT_TRUE(task && task->glow) << "the first task has a highlighted target";
  GameObject& arrow = *controller.babyNavigation;
  arrow.SetActive(true);
  const Transform& view = *arrow.GetComponent<game::PointTowards>()->view;
  GameObject& baby = Named(scene, "Baby");

  struct Case { const char* where; Vector3 side; float arrowDegrees; };
  // With the arrow at 0 for a target straight ahead, a target on the right needs a clockwise turn,
  // which is a negative z angle, and one on the left a positive one.
  for (Case c : {Case{"ahead", view.forward(), 0}, {"right", view.right(), -90}, {"left", -view.right(), 90}}) {
    SCOPED_TRACE(c.where);
    // Dropping y keeps the pitch of the view out of the test, and normalizing afterwards puts the
    // target exactly 3 units away on the level.
    Vector3 flat = Vector3(c.side.x, 0, c.side.z).normalized();
    task->glow->transform().SetPosition(view.position() + flat * 3.0f);
    baby.transform().SetPosition(view.position() - flat * 3.0f);  // behind: the arrow must not follow it
    engine->Frame();
    float z = arrow.transform().localEulerAngles().z;
    // Euler angles may come back as 270 where -90 is meant. DeltaAngle takes the shortest way
    // round, so those two differ by 0 and not by 360.
    EXPECT_NEAR(Mathf::DeltaAngle(z, c.arrowDegrees), 0, 4) << z;
  }
}

TEST_F(HudTest, TheFadesLivesAndPanelsAreDrawnOverTheGuideArrow) {
  Scene& scene = LoadNight();
  const std::vector<std::string> covers{"fadeScreen", "bloodScreen", "lifesCountScreen", "pausePanel", "gameOverPanel"};
  game::GameControll::instance->babyNavigation->SetActive(true);
  for (const std::string& name : covers) Named(scene, name).SetActive(true);
  UILayout layout = UISystem::Get().Snapshot();
  // Gives an object's place in the drawing order over all canvases: the index runs on from one
  // layer to the next, so the first item after a layer of three gets 3. An object that is not
  // drawn gives -1, which also fails the comparison below.
  auto drawnAt = [&](const std::string& name) {
    int index = 0;
    for (const UICanvasLayer& layer : layout)
      for (const UIDrawItem& item : layer.items) {
        if (item.object->name == name) return index;
        ++index;
      }
    return -1;
  };
  int arrow = drawnAt("babyNavigation");
  // Without this an arrow that is not drawn would count as -1, and any cover that is drawn would
  // pass.
  ASSERT_GE(arrow, 0);
  for (const std::string& name : covers) EXPECT_GT(drawnAt(name), arrow) << name << " is drawn after the arrow";
}

TEST_F(HudTest, NoTouchButtonLabelSitsOnAnotherButton) {
  Scene& scene = LoadNight();
  const std::vector<std::string> buttons{"InteractButton", "DropButton", "CrouchButton", "UnhideButton"};
  for (const std::string& name : buttons) Named(scene, name).SetActive(true);
  for (const std::string& labelled : buttons) {
    Transform* label = Named(scene, labelled).transform().Find("Label");
    ASSERT_NE(label, nullptr) << labelled;
    Rect words = RectTransform::Of(label->gameObject()).ScreenRect();
    for (const std::string& other : buttons) {
      // A label may lie on its own button, so only the twelve pairs of a label and a different
      // button are compared.
      if (other == labelled) continue;
      EXPECT_FALSE(Overlap(words, RectTransform::Of(Named(scene, other)).ScreenRect()))
          << "the " << labelled << " label on the " << other;
    }
  }
}

// A notice with the player's view: it goes after its seconds, or as soon as the view turns away.
TEST_F(HudTest, APassingNoticeGoesAfterTwoSecondsOrWhenTheAimMoves) {
  // The scene builder fills these three through its captures, so they may only be used once
  // LoadScene has returned.
  game::ShortNotice* notice = nullptr;
  Text* words = nullptr;
  GameObject* eye = nullptr;
  LoadScene("Notice", [&](Scene& s) {
    eye = &s.CreateObject("Eye");
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    words = &UI::CreateText(canvas, "Notice", UI::kCenter, {600, 60}, {}, "Door is Locked!!", 26);
    notice = &words->gameObject().AddComponent<game::ShortNotice>();
    notice->text = *words;
    notice->view = eye->transform();
  });
  GameObject& shown = words->gameObject();
  engine->RunSeconds(1.9);
  EXPECT_TRUE(shown.activeSelf()) << "still up before its time";
  engine->RunSeconds(0.2);
  EXPECT_FALSE(shown.activeSelf()) << "gone after 2 s";

  shown.SetActive(true);
  engine->RunSeconds(1.0);
  words->text = "A padlock. It needs a small key.";  // new words start their own 2 s
  // By now the notice has been up for 2.5 s but its new words for only 1.5 s, so it survives only
  // if the change of text restarts the count.
  engine->RunSeconds(1.5);
  EXPECT_TRUE(shown.activeSelf());

  eye->transform().SetEulerAngles({0, 3, 0});  // a small wobble of the aim keeps it
  engine->RunSeconds(0.1);
  EXPECT_TRUE(shown.activeSelf());
  // The new words have been up for about 1.6 s here, so it is the turn of 25 degrees that hides
  // the notice and not its time running out.
  eye->transform().SetEulerAngles({0, 25, 0});
  engine->Frame();
  EXPECT_FALSE(shown.activeSelf()) << "the aim left what it was about";
}

}  // namespace
