#pragma once
// The one controller of the gameplay scene: starts the chosen level, prompts the current care
// task, advances the task list when a care action reports the right kind, makes the baby vanish
// and reappear, wins the level, runs the death and respawn sequence, and serves the pause,
// settings, next, restart and leave buttons. Other components reach it through `instance`.
#include <string>
#include <vector>

#include "gamecontrol/LevelData.h"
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

// Where the night stands. A catch and the win exclude each other: no catch starts once the win
// is under way, and a win that falls due during a catch waits for its end (never after game over).
enum class NightState { Playing, Caught, Winning, Won, Lost };

// What ScreenFade does: show the screen again, darken it, or start the death sequence after the
// catch delay of a strike in the open (3 s) or in a bed (4 s).
enum class FadeStep { FadeOut, FadeIn, DeathInTheOpen, DeathInABed };
// What ScreenBlood does with the overlay of broken legs.
enum class BloodStep { Fade, Pulse };

class GameControll : public platform::Component {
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
  void Piano();
  void PianoStop();
  void BabyVanish(platform::Transform& pos);
  void PauseGame();
  void ConfigureApply();
  void GameWin();
  void Next();
  void Restart();
  void MainMenuExit(int saveGame);
  void UnlockEverything();
  bool paused() const { return paused_; }

  NightState nightState() const { return nightState_; }
  // The enemy may start a catch only while the night is simply being played.
  bool CatchAllowed() const { return nightState_ == NightState::Playing; }
  // Nothing is saved from a catch on until the respawn, nor after a game over.
  bool SaveAllowed() const { return nightState_ != NightState::Caught && nightState_ != NightState::Lost; }
  // The player's side of a catch has begun (the player is locked for it).
  void PlayerCaught();

  // Lives, death and respawn.
  void ScreenFade(FadeStep step);
  void ScreenBlood(BloodStep step);
  void Respawn();
  void GameOver();

  // The current task, or nullptr when the level is complete.
  const Tasks* CurrentTask() const;
  Tasks* CurrentTask();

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
