/*
 * Builds the "Gameplay" scene in code and wires it by hand. BuildGameplay gives LoadScene a step
 * that calls BuildScene, and the frame run there activates the scene. BuildScene makes the floor,
 * sitter, baby and controller, points the controller at them and at its screens, and copies the
 * references into a Gameplay. The customize hook runs last, so it finds the controller wired and
 * the Gameplay filled.
 */
#pragma once
// A small gameplay scene for the game's suites: a floor, the house's sitter with its spawn point,
// the controller with its panels, fade and lives screens, and a baby. Tests add tasks and objects
// through the `customize` hook before the scene wakes up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "care/BabyBehaviour.h"
#include "gamecontrol/GameControll.h"
#include "interaction/Inventory.h"
#include "interaction/ItemsDatabase.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "player/PlayerController.h"
#include "scenes/gameplay/PlayerRig.h"
#include "support/EngineFixture.h"

namespace testing_support {

// BuildScene fills this by position from a braced list, so a member that is added or moved here
// needs the same change there.
struct Gameplay {
  platform::Ref<game::GameControll> controller;
  platform::Ref<game::PlayerController> player;
  platform::Ref<game::Inventory> inventory;
  platform::Ref<platform::GameObject> baby;
  platform::Ref<game::BabyBehaviour> babyState;
  platform::Ref<platform::Transform> spawn;
  scenes::PlayerRig rig;
};

// A clip of `seconds` that changes nothing, for fades and camera moves.
inline std::shared_ptr<platform::AnimationClip> EmptyClip(const std::string& name, float seconds,
                                                          platform::WrapMode wrap = platform::WrapMode::Once) {
  // The clip holds no keys that could give it a duration, so the length is set outright. Code that
  // waits for the animation then waits that long while nothing moves.
  auto clip = std::make_shared<platform::AnimationClip>(name, wrap);
  clip->SetLength(seconds);
  return clip;
}

// Tasks of the given kinds for level 0, each with a glow object named "glow<i>".
inline std::vector<game::Tasks> TasksOf(platform::Scene& scene, std::initializer_list<game::TaskState> kinds) {
  // Numbering restarts at 0 on each call: two kinds give "glow0" and "glow1", and a second call in
  // the same scene would repeat those names. The caller puts the returned tasks into a level.
  std::vector<game::Tasks> tasks;
  int i = 0;
  for (game::TaskState kind : kinds) {
    game::Tasks task;
    task.taskState = kind;
    task.taskdes = std::string("task ") + game::TaskStateName(kind);
    platform::GameObject& glow = scene.CreateObject("glow" + std::to_string(i++));
    // Starts dark, so a glow that a test later finds active was switched on after this point.
    glow.SetActive(false);
    task.glow = glow;
    tasks.push_back(task);
  }
  return tasks;
}

class GameplayTest : public EngineTest {
 protected:
  using Customize = std::function<void(platform::Scene&, Gameplay&)>;

  // An empty customize leaves the basic scene as it is. fadeInSeconds sets the length of the
  // "FadeIn" clip alone; the other clips last one second.
  Gameplay BuildGameplay(Customize customize = {}, float fadeInSeconds = 0.5f) {
    Gameplay refs;
    // LoadScene runs the frame that activates the scene before it returns, so refs is filled by
    // the time it is handed back.
    LoadScene("Gameplay", [&](platform::Scene& s) { BuildScene(s, refs, fadeInSeconds, customize); });
    return refs;
  }

  // A bare object with no parent, picture or text. It starts inactive, so its active flag shows a
  // test whether the game has opened it.
  platform::GameObject& Panel(platform::Scene& s, const std::string& name) {
    platform::GameObject& panel = s.CreateObject(name);
    panel.SetActive(false);
    return panel;
  }

 private:
  void BuildScene(platform::Scene& s, Gameplay& refs, float fadeInSeconds, const Customize& customize) {
    using namespace platform;
    // One unit thick and centred at y -0.5, so its top lies at y 0. It reaches 20 units from the
    // middle along x and z.
    GameObject& floor = s.CreateObject("Floor");
    floor.AddComponent<BoxCollider>().size = Vector3(40, 1, 40);
    floor.transform().SetPosition({0, -0.5f, 0});

    // The house's sitter, a little south of its spawn point so a respawn is seen.
    scenes::PlayerRig rig = scenes::BuildSitter(s, {0, 1.0f, 0}, 0);
    rig.player->transform().SetPosition({0, 1.0f, -3});
    game::PlayerController& player = *rig.player;
    game::Inventory& inventory = *rig.inventory;
    Transform& spawn = *rig.spawn;

    GameObject& babyObject = s.CreateObject("Baby");
    babyObject.transform().SetPosition({2, 0.3f, 0});
    // With radius 0.2 and its centre at y 0.3, the sphere's lowest point is at 0.1, clear of the
    // floor.
    babyObject.AddComponent<SphereCollider>().radius = 0.2f;
    // Kinematic, so gravity does not pull the baby down from where the test put it.
    babyObject.AddComponent<Rigidbody>().isKinematic = true;
    game::BabyBehaviour& babyState = babyObject.AddComponent<game::BabyBehaviour>();

    GameObject& controllerObject = s.CreateObject("GameController");
    game::GameControll& controller = controllerObject.AddComponent<game::GameControll>();
    controller.player = player;
    controller.inventory = inventory;
    controller.baby = babyObject;
    controller.BabyObj = babyState;
    controller.playerSpawnPoint = spawn;
    controller.lifeCount = 3;
    // The link goes both ways: the controller was given the player above, and the player needs the
    // controller in turn.
    player.gameControll = controller;
    // The order gives the index: levels[0] is "level0" and levels[4] is "level4". All five start
    // inactive.
    for (const char* name : {"level0", "level1", "level2", "level3", "level4"}) controller.levels.push_back(Panel(s, name));

    GameObject& canvas = UI::CreateCanvas(s, "Canvas", 0);
    controller.Discription = UI::CreateText(canvas, "Discription", UI::kTop, {900, 80}, {0, -40}, "", 32);
    controller.pausePanel = Panel(s, "pausePanel");
    controller.gameOverPanel = Panel(s, "gameOverPanel");
    controller.gameWinPanel = Panel(s, "gameWinPanel");
    controller.lastNightPanel = Panel(s, "lastNightPanel");
    controller.LoadingPanel = Panel(s, "LoadingPanel");
    controller.restartPanel = Panel(s, "restartPanel");
    controller.AdPopup = Panel(s, "AdPopup");
    controller.AdWAitPanel = Panel(s, "AdWAitPanel");
    controller.babyNavigation = Panel(s, "babyNavigation");
    controller.findTheBabyTxt = Panel(s, "findTheBabyTxt");
    controller.Detector = Panel(s, "Detector");
    controller.PARTICLES = Panel(s, "PARTICLES");
    controller.cutscene = Panel(s, "cutscene");
    controller.infoBar = Panel(s, "infoBar");
    controller.infoBarTxt = UI::CreateText(canvas, "infoBarTxt", UI::kBottom, {600, 60}, {0, 80}, "", 24);
    controller.dropBtn = Panel(s, "dropBtn");
    controller.volumeSlider = UI::CreateSlider(canvas, "volumeSlider", UI::kCenter, {300, 30}, {0, 0}, 0, 1, 1);
    controller.sensitivitySlider = UI::CreateSlider(canvas, "sensitivitySlider", UI::kCenter, {300, 30}, {0, -60}, 1, 100, 50);

    GameObject& fade = s.CreateObject("fadeScreen");
    Animation& fadeAnimation = fade.AddComponent<Animation>();
    // The names given to the controller below must match the clip names added here, as nothing
    // else ties the two together.
    fadeAnimation.AddClip(EmptyClip("Fade", 1.0f));
    fadeAnimation.AddClip(EmptyClip("FadeOut", 1.0f));
    fadeAnimation.AddClip(EmptyClip("FadeIn", fadeInSeconds));
    controller.fadeScreen = fadeAnimation;
    controller.fadeOutAnimName = "FadeOut";
    controller.fadeInAnimName = "FadeIn";
    GameObject& blood = s.CreateObject("bloodScreen");
    Animation& bloodAnimation = blood.AddComponent<Animation>();
    // Loops, so the pulse does not end by itself, while "BloodFade" plays through once in a
    // second.
    bloodAnimation.AddClip(EmptyClip("Pulse", 1.0f, WrapMode::Loop));
    bloodAnimation.AddClip(EmptyClip("BloodFade", 1.0f));
    controller.bloodScreen = bloodAnimation;
    controller.bloodPulsingAnimName = "Pulse";
    controller.bloodFadeAnimName = "BloodFade";
    GameObject& lives = s.CreateObject("lifesCountScreen");
    Animation& livesAnimation = lives.AddComponent<Animation>();
    livesAnimation.AddClip(EmptyClip("LifesCount", 1.0f));
    // The text sits on a child of the animated object, so it is hidden and shown together with
    // that object.
    s.CreateObject("Count", lives).AddComponent<Text>();
    lives.SetActive(false);
    controller.lifesCountScreen = livesAnimation;

    // Filled in the member order of Gameplay, and before the hook, which receives refs and may use
    // any of its references.
    refs = {controller, player, inventory, babyObject, babyState, spawn, rig};
    // Calling an empty std::function throws std::bad_function_call, so the default has to be
    // skipped.
    if (customize) customize(s, refs);
  }
};

}  // namespace testing_support
