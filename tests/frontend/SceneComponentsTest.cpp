/*
 * Covers small components that each do one job on their own object: hiding after a delay, flipping
 * an animator flag, surviving scene loads, loading a scene, turning, and choosing a quality level.
 * Each test builds a minimal scene holding just what its component needs, lets frames or seconds
 * pass, and reads the result from the object or from engine state.
 */
#include "FrontendFixture.h"
#include "frontend/Fadein_out.h"
#include "frontend/MenuButton.h"
#include "frontend/Music.h"
#include "frontend/Optimizer.h"
#include "frontend/Popuphelper.h"
#include "frontend/Rotate.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Camera.h"

namespace PlayerPrefs = platform::PlayerPrefs;
using platform::GameObject;
using platform::Scene;
using platform::Vector3;

namespace {

using SceneComponentsTest = frontend_test::FrontendTest;

TEST_F(SceneComponentsTest, FadeHidesItself1Point5SecondsAfterEachShowing) {
  GameObject* fade = nullptr;
  LoadScene("Fade", [&](Scene& scene) {
    fade = &scene.CreateObject("Fade");
    fade->AddComponent<game::Fadein_out>();
  });
  // The second pass shows the same object again, which proves that the delay starts afresh with
  // each showing. It is visible at 1.45 seconds and hidden at 1.55.
  for (int showing = 0; showing < 2; ++showing) {
    fade->SetActive(true);
    engine->RunSeconds(1.45);
    EXPECT_TRUE(fade->activeSelf()) << showing;
    engine->RunSeconds(0.1);
    EXPECT_FALSE(fade->activeSelf()) << showing;
  }
}

TEST_F(SceneComponentsTest, PopupFlipsPopAndHidesWhenEverythingIsUnlocked) {
  for (int unlocked : {0, 1}) {
    PlayerPrefs::SetInt("UnlockEverything", unlocked);
    game::Popuphelper* popup = nullptr;
    platform::Animator* animator = nullptr;
    LoadScene("Popup", [&](Scene& scene) {
      GameObject& object = scene.CreateObject("Popup");
      auto controller = std::make_shared<platform::AnimatorController>("Popup");
      // The parameter close() flips; the controller has to declare it for the animator to hold a
      // value.
      controller->AddParameter("pop", platform::AnimatorControllerParameterType::Bool);
      controller->AddState("Closed", nullptr);
      animator = &object.AddComponent<platform::Animator>();
      animator->controller = controller;
      popup = &object.AddComponent<game::Popuphelper>();
      popup->anim = *animator;
    });
    engine->Frame();
    EXPECT_EQ(popup->gameObject().activeSelf(), unlocked == 0);
    // Also runs on the popup that has just hidden itself in the unlocked case: two calls turn the
    // flag on and off again there too.
    popup->close();
    EXPECT_TRUE(animator->GetBool("pop"));
    popup->close();
    EXPECT_FALSE(animator->GetBool("pop"));
    EXPECT_FALSE(popup->show);
  }
}

TEST_F(SceneComponentsTest, OnlyTheFirstMusicObjectSurvivesSceneLoads) {
  auto build = [](Vector3 cameraAt) {
    // Captures the position by value, because the returned builder runs after the outer call has
    // ended.
    return [cameraAt](Scene& scene) {
      GameObject& camera = scene.CreateObject("Main Camera");
      camera.tag = "MainCamera";
      camera.AddComponent<platform::Camera>();
      camera.transform().SetPosition(cameraAt);
      scene.CreateObject("Music").AddComponent<game::Music>();
    };
  };
  LoadScene("Menu", build({1, 2, 3}));
  game::Music* first = game::Music::instance.Get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->transform().position(), Vector3(1, 2, 3));
  // The second camera stands elsewhere, so a surviving object that moved, or was replaced, would
  // show the position 7, 8, 9.
  LoadScene("Menu", build({7, 8, 9}));
  engine->Frame();
  EXPECT_EQ(game::Music::instance.Get(), first);
  EXPECT_EQ(first->transform().position(), Vector3(1, 2, 3));
  int musicObjects = 0;
  // Searches all loaded scenes, because an object kept across loads need not belong to the active
  // one.
  for (Scene* scene : engine->scenes().LoadedScenes())
    for (GameObject* o : scene->ObjectsInHierarchyOrder()) musicObjects += o->GetComponent<game::Music>() != nullptr;
  EXPECT_EQ(musicObjects, 1);
}

TEST_F(SceneComponentsTest, MenuButtonLoadsTheSceneNamedLikeItsObject) {
  AddTarget("Credits");
  game::MenuButton* button = nullptr;
  // The object's name doubles as the scene name, so it has to match the registered target exactly.
  LoadScene("Menu", [&](Scene& scene) { button = &scene.CreateObject("Credits").AddComponent<game::MenuButton>(); });
  button->OnMouseDown();
  engine->Frame();
  EXPECT_EQ(ActiveScene(), "Credits");
}

TEST_F(SceneComponentsTest, RotateTurnsByAxisTimesSpeedPerSecond) {
  game::Rotate* rotate = nullptr;
  LoadScene("Deco", [&](Scene& scene) {
    rotate = &scene.CreateObject("Deco").AddComponent<game::Rotate>();
    rotate->rotate = {0, 1, 0};
    rotate->speed = 45;
  });
  engine->RunSeconds(1);
  // An axis of 1 times a speed of 45, over one second, gives 45 degrees around y.
  EXPECT_NEAR(rotate->transform().eulerAngles().y, 45, 0.01f);
}

TEST_F(SceneComponentsTest, OptimizerPicksTheQualityFromMemoryWithoutStoringIt) {
  struct Case { int megabytes, level; };
  // The limits belong to the lower level: 1500 still gives 0 and 1501 gives 1, and likewise at
  // 2500 and 3500.
  for (Case c : {Case{1500, 0}, {1501, 1}, {2500, 1}, {2501, 2}, {3500, 2}, {3501, 3}}) {
    // Set before the scene loads, so that the new Optimizer finds this size when it starts.
    engine->app().OverrideMemorySize(c.megabytes);
    LoadScene("Boot", [](Scene& scene) { scene.CreateObject("Optimizer").AddComponent<game::Optimizer>(); });
    engine->Frame();
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), c.level) << c.megabytes;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("Quality"));
  EXPECT_EQ(engine->app().targetFrameRate, 60);
  EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
}

}  // namespace
