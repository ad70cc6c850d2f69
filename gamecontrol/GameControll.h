#pragma once
// The one controller of the gameplay scene: starts the chosen level, prompts the current care
// task, advances the task list when a care action reports the right kind, makes the baby vanish
// and reappear, wins the level, runs the death and respawn sequence, and serves the pause,
// settings, next, restart and leave buttons. The subsystems reach it as the running `Night`;
// `instance` serves the scenes, the app and the tests.
#include <string>
#include <vector>

#include "night/Night.h"
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace platform {
class Animation;
class AudioSource;
class Camera;
class Collider;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace game {

class BabyBehaviour;
class Inventory;
class PlayerController;
class SpecificLevels;

class GameControll : public Night {
 public:
  static platform::Ref<GameControll> instance;

  // Run-time state.
  int32_t levelNumber = 0;
  int32_t currentTask = 0;
  TaskState currentState = TaskState::None;
  int32_t taskCounter = 0;  // tasks completed since the last in-game ad pop-up
  bool GameCompleted = false;
  bool BabyDisapearingRegularly = false;
  int32_t gameAds = 0;
  int32_t lifeCount = 0;
  bool thingPutIn = false;

  // Level data and the objects it works on.
  ::game::Levelmanger Levelmanger;
  std::vector<platform::Ref<platform::GameObject>> levels;
  std::vector<platform::Ref<platform::Transform>> babyPos;
  platform::Ref<PlayerController> player;
  platform::Ref<Inventory> inventory;
  platform::Ref<platform::GameObject> baby;
  platform::Ref<BabyBehaviour> BabyObj;
  platform::Ref<platform::Transform> playerSpawnPoint, playerSpawnPointLevel5, level3BabyTransform;
  platform::Ref<platform::Text> Discription;
  platform::Ref<platform::AudioSource> taskAudioSource;
  platform::Ref<platform::GameObject> TaskAudioBtn;
  platform::Ref<platform::AudioSource> pianoPlay, cry;
  platform::Ref<platform::GameObject> PARTICLES, Detector, findTheBabyTxt, babyNavigation, cutscene;

  // Panels.
  platform::Ref<platform::GameObject> pausePanel, gameOverPanel, gameWinPanel, LoadingPanel, restartPanel;
  platform::Ref<platform::GameObject> lastNightPanel;  // the goodbye when "Next" is pressed after the last night
  // One long night: the card between two nights and its words.
  platform::Ref<platform::GameObject> nextNightPanel;
  platform::Ref<platform::Text> nextNightText;
  platform::Ref<platform::GameObject> AdWAitPanel, AdPopup, IAPpopup, gameControllPanel, ui;
  platform::Ref<platform::GameObject> book, BookLeftPage, BookRightPage;
  platform::Ref<platform::Slider> volumeSlider, sensitivitySlider;
  bool hideCursor = false;
  bool adTest = false;

  // Death and respawn.
  platform::Ref<platform::Animation> fadeScreen, bloodScreen, lifesCountScreen;
  std::string fadeOutAnimName, fadeInAnimName, fadeDieAnimName, fadeHideDieAnimName;
  std::string bloodPulsingAnimName, bloodFadeAnimName;
  // Run after every respawn (the enemy resets its catch here).
  platform::EventList onRespawn;

  // Used by the interaction ray and the inventory.
  platform::Ref<platform::GameObject> Task1arrow, Task1arrow2, Task2arrow, Task2arrow2;
  platform::Ref<platform::Transform> Task1Rot, Task2Rot, Task3Rot, Task4Rot;
  platform::Ref<platform::GameObject> dropBtn, infoBar;
  platform::Ref<platform::Text> infoBarTxt;
  platform::Ref<platform::Collider> chairMesh, babyCotMesh, changingTableMesh;

  // Authored and kept; nothing reads them.
  platform::Ref<platform::Camera> playerCam;
  platform::Ref<platform::GameObject> dangerAmbient, mobileControllPanel, Level5Door, LOCK;
  platform::Ref<platform::Image> dropImage, standImage, crouchImage, hidePlaceExitImage, interactImage;
  platform::Ref<platform::Text> TaskText;
  platform::Ref<SpecificLevels> specificLevels;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Completes the current task if it is of kind `currentState`.
  void TaskCheck();
  void PlayTaskSound();
  void Piano() override;
  void PianoStop();
  void BabyVanish(platform::Transform& pos) override;
  void PauseGame();
  void ConfigureApply();
  void GameWin();
  void Next();
  void Restart();
  void MainMenuExit(int saveGame) override;
  void UnlockEverything();
  bool paused() const { return paused_; }

  NightState nightState() const { return nightState_; }
  // The player's side of a catch has begun (the player is locked for it).
  void PlayerCaught() override;

  // Lives, death and respawn.
  void ScreenFade(FadeStep step) override;
  void ScreenBlood(BloodStep step) override;
  void Respawn();
  void GameOver();

  // The current task, or nullptr when the level is complete.
  const Tasks* CurrentTask() const override;
  Tasks* CurrentTask() override;

  // The rest of the running night, on the fields above.
  void ReportTask(TaskState done) override;
  int TaskIndex() const override { return currentTask; }
  int Level() const override { return levelNumber; }
  bool Completed() const override { return GameCompleted; }
  NightState State() const override { return nightState_; }
  int Lives() const override { return lifeCount; }
  void SetLives(int lives) override { lifeCount = lives; }
  platform::EventList& RespawnEvents() override { return onRespawn; }
  bool ShowInfo(const std::string& text) override;
  void HideInfo() override;
  std::string InfoText() const override;
  platform::Transform* SitterBody() const override;
  platform::GameObject* Carried() const override;
  bool DropCarried() override;
  void ShowDropButton(bool shown) override;
  void ForgetPutIn() override { thingPutIn = false; }
  void PickedUp(platform::GameObject& item) override;
  BabyBehaviour* Baby() const override;
  platform::Collider* PutDownCollider(PutDownPlace place) const override;
  void ShowBabyGuide(bool shown) override;
  bool BabyVanishesRegularly() const override { return BabyDisapearingRegularly; }
  void SetBabyVanishesRegularly(bool vanishing) override { BabyDisapearingRegularly = vanishing; }

  // Scene ad hooks.
  void Applovin_Show_MainMenu_Banner_Ad();
  void Applovin_Hide_MainMenu_Banner_Ad();
  void Applovin_Show_GamePlay_Banner_Ad();
  void Applovin_Hide_GamePlay_Banner_Ad();
  void Applovin_Show_MREC_Ad();
  void Applovin_Hide_MREC_Ad();
  void Applovin_Show_AppOpen_Ad();
  void Applovin_Show_Rewarded_Ad(std::function<void()> reward);
  void Applovin_Show_Intertial_Ad();
  void IngameAd();
  void intAd();
  void HideNativeMrec();
  // The wait panel for 1 s, then (with adTest) an interstitial.
  platform::Routine Applovin_Show_Intertial_Wait();
  // After 1 s (with adTest) hides the MREC.
  platform::Routine hideMrec();

 private:
  void LevelSetUp();
  void BabyPickedUp();
  bool FollowsATaskWithoutVanish() const;
  void GuideTurn(platform::Ref<platform::Transform>& guide, bool worldRotation);
  void ShowTaskText(const Tasks* task);
  void TurnPlayerTowards(const platform::Transform& rot);
  void PlayInstruction(const Tasks& task);
  void RestoreVolumeAndSensitivity();
  void PlaySound0();
  void AnalyticsLevelStart();
  void AnalyticsLevelEnd();
  void ShowMrecAndMenuBanner();
  void HideBannersAndMrec();
  void ShowInterstitialNow();
  platform::Routine playTask(float delay);
  platform::Routine GameComplete();
  platform::Routine LeaveAfterLastNight();
  // One long night: the card, then the next night's house, without the win panel between.
  platform::Routine GoOnToNight(int night);
  platform::Routine BabyVisible(platform::Ref<platform::Transform> pos);
  bool BabyCarried() const;
  platform::Routine PianoStopRoutine();
  platform::Routine WaitKillAnim(float delay);
  platform::Routine WaitFadeAnim(std::string clipName);
  platform::Routine WaitRestart();

  bool paused_ = false;
  NightState nightState_ = NightState::Playing;
  bool winDue_ = false;  // the last task is done; the win comes once no catch runs
};

}  // namespace game
