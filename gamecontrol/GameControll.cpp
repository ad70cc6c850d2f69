/*
 * Runs one night of the gameplay scene: Start reads the selected level from the prefs, shows its
 * house and prompts the current task, and TaskCheck then steps through the level's list as tasks
 * get done. The task is looked up from levelNumber and currentTask on every use, so both must be
 * right before a prompt is shown. nightState_ and winDue_ are shared with the catch and respawn
 * code and decide whether a finished list becomes a win. Timed steps are routines that outlive the
 * call that started them. Changing nights means writing the prefs and reloading the scene, which
 * runs Start again.
 */
#include "gamecontrol/GameControll.h"

#include "care/BabyBehaviour.h"
#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "gamecontrol/NightMode.h"
#include "interaction/Inventory.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/LookSensitivity.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// Long enough to read the goodbye after the last night.
constexpr double kGoodbyeSeconds = 4;
// Long enough to read which night of one long night comes next.
constexpr double kNextNightSeconds = 3;
}  // namespace

Ref<GameControll> GameControll::instance;

void GameControll::Awake() {
  instance = this;
  BecomeCurrent();
}

// LevelSetUp has to come before playTask in both branches, because it sets the levelNumber the
// prompt is looked up with. The first run shows the cutscene and holds the spoken prompt back for
// 10 seconds instead of 4.
void GameControll::Start() {
  gameAds = PlayerPrefs::GetInt(keys::kAd, 0);
  currentState = TaskState::None;
  if (PlayerPrefs::GetInt(keys::k1stTime) != 0) {
    LevelSetUp();
    StartRoutine(playTask(4));
    if (AudioSource* c = cry.Get()) c->SetEnabled(true);
    Applovin_Hide_MREC_Ad();
    // Next, Restart and GoOnToNight set kFromMenu to 0, so a scene reloaded by them skips this ad.
    if (PlayerPrefs::GetInt(keys::kFromMenu) == 1 && adTest) ShowInterstitialNow();
    SetShown(cutscene, false);
    SetShown(babyNavigation, true);
  } else {
    PlayerPrefs::SetInt(keys::k1stTime, 1);
    LevelSetUp();
    SetShown(cutscene, true);
    StartRoutine(playTask(10));
  }
  Applovin_Show_GamePlay_Banner_Ad();
  StartRoutine(hideMrec());
}

void GameControll::Update() {
  if (Input::GetButtonDown("Pause")) PauseGame();
}

const Tasks* GameControll::CurrentTask() const { return Levelmanger.Find(levelNumber, currentTask); }
Tasks* GameControll::CurrentTask() { return Levelmanger.Find(levelNumber, currentTask); }

// A null task, as after the last one, empties the line.
void GameControll::ShowTaskText(const Tasks* task) {
  if (Text* text = Discription.Get()) text->text = task ? task->taskdes : "";
}

void GameControll::LevelSetUp() {
  Debug::Log("enter");
  levelNumber = PlayerPrefs::GetInt(keys::kSelectedLevel);
  ShowTaskText(CurrentTask());
  // A stored level outside the list switches no house on.
  if (levelNumber >= 0 && levelNumber < int(levels.size())) SetShown(levels[levelNumber], true);

  // Levels count from 0, so 4 is the fifth. Only the spawn point moves here; the player gets there
  // when Respawn runs at the end of WaitRestart.
  if (levelNumber == 4) {
    BabyDisapearingRegularly = true;
    SetShown(Detector, true);
    if (playerSpawnPoint && playerSpawnPointLevel5)
      playerSpawnPoint->SetPositionAndRotation(playerSpawnPointLevel5->position(), playerSpawnPointLevel5->rotation());
  } else if (levelNumber == 2) {
    if (Transform* place = level3BabyTransform.Get()) {
      if (GameObject* b = baby.Get()) b->transform().SetPosition(place->position());
      if (AudioSource* crying = place->GetComponent<AudioSource>()) crying->SetEnabled(true);
    }
  } else if (levelNumber == 0) {
    SetShown(TaskAudioBtn, true);
  }

  if (hideCursor) {
    Cursor::SetVisible(false);
    Cursor::SetLockState(CursorLockMode::Locked);
  }
  // PauseGame sets the scale to 0, so a level puts it back to 1 before it begins.
  Time::SetTimeScale(1);
  // The player stays locked until Respawn, which WaitRestart below calls after 3 seconds. The
  // start of a level thus takes the same way as a return after a catch, onRespawn included.
  if (PlayerController* p = player.Get()) p->locked = true;
  else ReportMissing(*this, "player");
  SetShown(pausePanel, false);
  if (Animation* fade = fadeScreen.Get()) fade->Play("Fade");
  StartRoutine(WaitRestart());
  RestoreVolumeAndSensitivity();
  if (adTest) AnalyticsLevelStart();
}

// The stored sensitivity goes through LookSensitivity first, so the player and the slider get the
// same value.
void GameControll::RestoreVolumeAndSensitivity() {
  float volume = PlayerPrefs::HasKey(keys::kVolume) ? PlayerPrefs::GetFloat(keys::kVolume) : 1.0f;
  AudioListener::SetVolume(volume);
  if (Slider* s = volumeSlider.Get()) s->SetValue(volume);
  float sensitivity = LookSensitivity(PlayerPrefs::GetFloat(keys::kSensitivity, kDefaultLookSensitivity));
  if (PlayerController* p = player.Get()) p->mouseSensetivity = sensitivity;
  if (Slider* s = sensitivitySlider.Get()) s->SetValue(sensitivity);
}

// A task without a clip leaves the source as it was, so an earlier instruction is neither cut off
// nor repeated.
void GameControll::PlayInstruction(const Tasks& task) {
  if (!task.audioclip) return;
  if (AudioSource* source = taskAudioSource.Get()) {
    source->SetClip(task.audioclip);
    source->Play();
  }
}

// The task is looked up after the wait: if it was finished meanwhile, the prompt is for the one
// that follows, and with none left nothing plays.
Routine GameControll::playTask(float delay) {
  co_await WaitSeconds(delay);
  if (const Tasks* task = CurrentTask()) {
    PlayInstruction(*task);
    SetShown(task->glow, true);
  }
}

void GameControll::PlayTaskSound() { StartRoutine(playTask(0)); }

void GameControll::TurnPlayerTowards(const Transform& rot) {
  PlayerController* p = player.Get();
  if (!p) return;
  Transform& body = p->transform();
  // Takes x and z from the guide but keeps the player's own height, so a guide placed higher or
  // lower does not lift or sink the body.
  Vector3 target(rot.position().x, body.localPosition().y, rot.position().z);
  Tween::LocalMove(body, target, 1.0f);
  Tween::LocalRotate(body, rot.eulerAngles(), 1.0f);
}

// Does nothing unless currentState matches the kind of the current task, so callers set
// currentState first. Past the last task there is no current one, which keeps GameComplete from
// being started twice.
void GameControll::TaskCheck() {
  const Tasks* current = CurrentTask();
  if (!current || current->taskState != currentState) return;
  Debug::Log("taskCompele" + std::to_string(levelNumber));
  SetShown(current->glow, false);
  // The index moves on before the lookups, so CurrentTask now gives the following task and the
  // finished one is at currentTask - 1.
  ++currentTask;
  ++taskCounter;
  const Tasks& finished = *Levelmanger.Find(levelNumber, currentTask - 1);
  const Tasks* next = CurrentTask();
  int taskCount = Levelmanger.TaskCount(levelNumber);

  if (next) {
    if (next->Rot && !finished.babyVanish) TurnPlayerTowards(*next->Rot);
    // Hides the guide as the last task begins: with 5 tasks, finishing index 3 makes currentTask
    // 4, which is 5 - 1.
    if (currentTask == taskCount - 1) SetShown(babyNavigation, false);
  }
  // The baby's new place comes from the posIndex of the task that follows, not of the one just
  // finished, so a task with babyVanish needs a successor with a valid index.
  if (finished.babyVanish) {
    if (next && next->posIndex >= 0 && next->posIndex < int(babyPos.size()) && babyPos[next->posIndex])
      BabyVanish(*babyPos[next->posIndex]);
    else
      Debug::LogWarning("the task after a vanish has no valid baby position");
    SetShown(findTheBabyTxt, true);
  } else {
    SetShown(findTheBabyTxt, false);
  }
  if (finished.DetectorOn) SetShown(Detector, true);
  if (!next) StartRoutine(GameComplete());
  if (next) {
    SetShown(next->glow, true);
    ShowTaskText(next);
    PlayInstruction(*next);
  }
  IngameAd();
}

// Holds the win back while a catch is running. Caught one second after the last task, the state is
// Caught when the 2 seconds end, so the routine waits on until Respawn makes it Winning or
// GameOver makes it Lost.
Routine GameControll::GameComplete() {
  // Set even during a catch, when the state itself must stay Caught; Respawn reads it to return to
  // Winning instead of Playing.
  winDue_ = true;
  if (nightState_ == NightState::Playing) nightState_ = NightState::Winning;
  co_await WaitSeconds(2);
  co_await WaitUntil([this] { return nightState_ != NightState::Caught; });
  if (nightState_ == NightState::Lost) {
    Debug::Log("the night was lost before its win");
    co_return;
  }
  // With no following night, one long night also ends in GameWin.
  std::optional<int> next = LongNightNext(levelNumber, int(levels.size()));
  if (ChosenNightMode() == NightMode::LongNight && next) {
    StartRoutine(GoOnToNight(*next));
    co_return;
  }
  GameWin();
}

// The particles are put where the baby is now, before the routine starts, so the first burst shows
// at the old place.
void GameControll::BabyVanish(Transform& pos) {
  if (GameObject* p = PARTICLES.Get(); p && baby) p->transform().SetPosition(baby->transform().position());
  StartRoutine(BabyVisible(Ref<Transform>(pos)));
}

// Both references are tested first, since an empty hand and a missing baby would otherwise compare
// as equal.
bool GameControll::BabyCarried() const {
  Inventory* hand = inventory.Get();
  return hand && baby && hand->CurrentItem.Get() == baby.Get();
}

// Counted from the call, the first burst comes at 1 s, the baby is hidden at 1.1 s and moved at
// 2.1 s, the second burst comes at 3.1 s and the baby is back at 3.2 s. It is moved only while
// hidden, so the jump is not seen.
Routine GameControll::BabyVisible(Ref<Transform> pos) {
  co_await WaitSeconds(1);
  // Caught before it went: the baby stays in the sitter's arms. Once the burst has begun it goes
  // anyway, and the hand lets go of it.
  if (BabyCarried()) co_return;
  SetShown(PARTICLES, true);
  co_await WaitSeconds(0.1);
  SetShown(baby, false);
  co_await WaitSeconds(1);
  SetShown(PARTICLES, false);
  if (GameObject* b = baby.Get(); b && pos) {
    b->transform().SetPositionAndRotation(pos->position(), pos->rotation());
    if (GameObject* p = PARTICLES.Get()) p->transform().SetPosition(b->transform().position());
  }
  co_await WaitSeconds(1);
  SetShown(PARTICLES, true);
  co_await WaitSeconds(0.1);
  SetShown(baby, true);
  // With isKinematic off, physics moves the body again at the new place.
  if (GameObject* b = baby.Get())
    if (Rigidbody* body = b->GetComponent<Rigidbody>()) body->isKinematic = false;
  co_await WaitSeconds(1);
  SetShown(PARTICLES, false);
}

void GameControll::GameWin() {
  int selected = PlayerPrefs::GetInt(keys::kSelectedLevel);
  int unlocked = PlayerPrefs::GetInt(keys::kTotalLevelsUnlocked);
  // A night practised with nothing in the house opens no new one.
  bool practice = ChosenNightMode() == NightMode::Practice;
  // Only a win on the newest open level opens another. With 5 levels and unlocked at 2, winning 2
  // gives 3, winning 1 again changes nothing, and 4 is the ceiling.
  if (!practice && selected == unlocked && unlocked < int(levels.size()) - 1) PlayerPrefs::SetInt(keys::kTotalLevelsUnlocked, unlocked + 1);
  SetShown(BookLeftPage, false);
  SetShown(BookRightPage, false);
  SetShown(book, false);
  SetShown(ui, true);
  SetShown(gameControllPanel, false);
  SetRequiredShown(*this, gameWinPanel, "gameWinPanel", true);
  // The short-break pop-up would stand over the win panel's buttons.
  SetShown(AdPopup, false);
  GameCompleted = true;
  nightState_ = NightState::Won;
  PlaySound0();
  if (PlayerController* p = player.Get()) p->gameObject().SetActive(false);
  if (adTest) {
    StartRoutine(Applovin_Show_Intertial_Wait());
    ShowMrecAndMenuBanner();
    AnalyticsLevelEnd();
  }
}

void GameControll::Next() {
  PlayerPrefs::SetInt(keys::kAd, 1);
  PlayerPrefs::SetInt(keys::kFromMenu, 0);
  int selected = PlayerPrefs::GetInt(keys::kSelectedLevel);
  // With 5 levels, a selected 3 becomes 4 and the same scene is loaded again, where LevelSetUp
  // reads the new number; a selected 4 leads to the goodbye.
  if (selected < int(levels.size()) - 1) {
    PlayerPrefs::SetInt(keys::kSelectedLevel, selected + 1);
    Scenes::Manager().LoadScene(Scenes::Active().name());
  } else {
    StartRoutine(LeaveAfterLastNight());
  }
  if (adTest) {
    Applovin_Hide_MREC_Ad();
    StartRoutine(hideMrec());
    Applovin_Show_GamePlay_Banner_Ad();
  }
}

// There is no next night: a word of goodbye, then the menu.
Routine GameControll::LeaveAfterLastNight() {
  SetShown(gameWinPanel, false);
  SetRequiredShown(*this, lastNightPanel, "lastNightPanel", true);
  co_await WaitSeconds(kGoodbyeSeconds);
  SetShown(lastNightPanel, false);
  // The 0 records that there is no saved game to continue.
  MainMenuExit(0);
}

// The night counts from 0 but the card counts from 1: night 1 of 5 levels reads "night 2 of 5".
// The level pref must be written before LoadScene, as the new scene picks its house from it.
Routine GameControll::GoOnToNight(int night) {
  if (PlayerController* p = player.Get()) p->locked = true;
  if (Text* words = nextNightText.Get())
    words->text = "The night goes on: night " + std::to_string(night + 1) + " of " + std::to_string(levels.size());
  SetRequiredShown(*this, nextNightPanel, "nextNightPanel", true);
  SetShown(gameControllPanel, false);
  SetShown(babyNavigation, false);
  SetShown(TaskAudioBtn, false);
  ShowTaskText(nullptr);
  co_await WaitSeconds(kNextNightSeconds);
  Debug::Log("one long night goes on to night " + std::to_string(night + 1));
  PlayerPrefs::SetInt(keys::kSelectedLevel, night);
  PlayerPrefs::SetInt(keys::kFromMenu, 0);  // no full-screen ad between the nights of one run
  Scenes::Manager().LoadScene(Scenes::Active().name());
}

void GameControll::Restart() {
  PlayerPrefs::SetInt(keys::kAd, 1);
  SetRequiredShown(*this, restartPanel, "restartPanel", true);
  if (adTest) {
    StartRoutine(hideMrec());
    Applovin_Show_GamePlay_Banner_Ad();
  }
  PlayerPrefs::SetInt(keys::kFromMenu, 0);
}

// Any value but 0 or 1 is ignored, and the scene is not left.
void GameControll::MainMenuExit(int saveGame) {
  if (saveGame != 0 && saveGame != 1) return;
  PlayerPrefs::SetInt(keys::kHasSaveGame, saveGame);
  PlayerPrefs::SetString(keys::kSceneName, "MainMenu");
  SetRequiredShown(*this, LoadingPanel, "LoadingPanel", true);
}

void GameControll::PauseGame() {
  paused_ = !paused_;
  SetRequiredShown(*this, pausePanel, "pausePanel", paused_);
  Time::SetTimeScale(paused_ ? 0.0f : 1.0f);
}

// A missing slider leaves its stored value alone. The slider's raw sensitivity is what gets
// stored; LookSensitivity is applied when it is read back, as at level start.
void GameControll::ConfigureApply() {
  if (Slider* s = volumeSlider.Get()) PlayerPrefs::SetFloat(keys::kVolume, s->value());
  if (Slider* s = sensitivitySlider.Get()) PlayerPrefs::SetFloat(keys::kSensitivity, s->value());
  AudioListener::SetVolume(PlayerPrefs::GetFloat(keys::kVolume));
  if (PlayerController* p = player.Get()) p->mouseSensetivity = LookSensitivity(PlayerPrefs::GetFloat(keys::kSensitivity));
}

void GameControll::UnlockEverything() {
  SetShown(IAPpopup, false);
  PlayerPrefs::SetInt(keys::kUnlockEverything, 1);
  PlayerPrefs::SetInt(keys::kRemoveAds, 1);
  // The prefs only record the purchase; ads already on screen have to be taken down here.
  HideBannersAndMrec();
}

void GameControll::Piano() {
  if (AudioSource* piano = pianoPlay.Get()) piano->SetEnabled(true);
}

void GameControll::PianoStop() { StartRoutine(PianoStopRoutine()); }

// The piano sounds on for 4 seconds after PianoStop before its source is switched off.
Routine GameControll::PianoStopRoutine() {
  co_await WaitSeconds(4);
  if (AudioSource* piano = pianoPlay.Get()) piano->SetEnabled(false);
}

}  // namespace game
