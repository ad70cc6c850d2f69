/*
 * Restores the menu's settings, applies the volume live and hands the player over to the level
 * scene. StartGame plays one of two short sequences, and both end in HandOver, which passes the
 * choice on through stored preferences and then shows the loading object. The sliders are the
 * working copy of the settings: Awake fills them, Update reads the volume every frame and
 * Configure writes them back.
 */
#include "frontend/MainMenu.h"

#include "ads/Duskling_AdManager.h"
#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "player/LookSensitivity.h"
#include "save/SaveGameManager.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace game {

using namespace platform;

Ref<MainMenu> MainMenu::instance;

void MainMenu::Awake() {
  Time::SetTimeScale(1);
  instance = this;
  // Off by default and turned on at the end only when the save flag is exactly 1, so a missing or
  // zero flag leaves the button unusable.
  if (Button* b = continueButton.Get()) b->interactable = false;
  else ReportMissing(*this, "continueButton");
  RestoreSlider(sensitivitySlider, "sensitivitySlider", keys::kSensitivity, kDefaultLookSensitivity);
  RestoreSlider(volumeSlider, "volumeSlider", keys::kVolume, 1.0f);
  if (PlayerPrefs::HasKey(keys::kHasSaveGame) && PlayerPrefs::GetInt(keys::kHasSaveGame) == 1)
    if (Button* b = continueButton.Get()) b->interactable = true;
}

void MainMenu::RestoreSlider(const Ref<Slider>& slider, const char* field, const char* key, float firstRun) {
  // Asked before anything is written. On a first run the default goes both into the slider and
  // into the preferences, so later readers of the key find a value; a missing slider is reported,
  // but the default is still stored.
  bool stored = PlayerPrefs::HasKey(key);
  if (Slider* s = slider.Get()) s->SetValue(stored ? PlayerPrefs::GetFloat(key) : firstRun);
  else ReportMissing(*this, field);
  if (!stored) PlayerPrefs::SetFloat(key, firstRun);
}

void MainMenu::Start() {
  PlayerPrefs::SetInt(keys::kFromMenu, 1);
  PlayerPrefs::SetInt(keys::kAd, 0);
  if (ToolKit_SoundManager* sound = SoundManager()) sound->Sound_Manager_Play_Music();
  if (Duskling_AdManager::AdsRemoved() || PlayerPrefs::GetInt(keys::kUnlockEverything) != 0) {
    SetShown(RemoveAds1, false);
    SetShown(RemoveAds2, false);
  }
}

void MainMenu::Update() {
  Slider* slider = volumeSlider.Get();
  // The sound manager is looked up only when there is a slider to read, so a menu without one does
  // not report the manager missing every frame.
  ToolKit_SoundManager* sound = slider ? SoundManager() : nullptr;
  if (!sound) return;
  float value = slider->value();
  if (AudioSource* music = sound->SoundManager_Music_AudioSource.Get()) music->volume = value;
  for (const Ref<AudioSource>& source : sound->SoundManager_Sound_AudioSource)
    if (AudioSource* s = source.Get()) s->volume = value;
}

ToolKit_SoundManager* MainMenu::SoundManager() {
  ToolKit_ToolBox* box = ToolKit_ToolBox::Instance.Get();
  ToolKit_SoundManager* sound = box ? box->SoundManager.Get() : nullptr;
  if (!sound) ReportMissing(*this, "ToolKit_ToolBox.Instance.SoundManager");
  return sound;
}

void MainMenu::StartGame(int state) {
  // Any other state is ignored without a message.
  if (state == 0) StartRoutine(NewGame());
  else if (state == 1) StartRoutine(ContinueGame());
}

Routine MainMenu::NewGame() {
  // The two sequences store opposite values here, 0 for a new game and 1 for continuing.
  PlayerPrefs::SetInt(keys::kFirsttime, 0);
  SetShown(doll, true);
  if (ToolKit_SoundManager* sound = SoundManager()) {
    sound->Sound_Manager_Stop_Music();
    sound->Sound_Manager_Play_Sound(2);
  }
  // Leaves the doll and the sound two seconds before the loading object appears. Nothing is handed
  // over until then, so the menu has to stay alive for the whole wait.
  co_await WaitSeconds(2);
  HandOver(0);
}

Routine MainMenu::ContinueGame() {
  PlayerPrefs::SetInt(keys::kFirsttime, 1);
  if (ToolKit_SoundManager* sound = SoundManager()) {
    sound->Sound_Manager_Stop_Music();
    sound->Sound_Manager_Play_Sound(2);
  }
  SetShown(doll, true);
  SetShown(blinklight, false);
  SetShown(horrorlight, true);
  co_await WaitSeconds(2);
  HandOver(1);
}

void MainMenu::HandOver(int loadGame) {
  // All preferences are written before the loading object is shown, because showing it is what
  // passes control on. A new game skips this step and keeps the level selected last.
  if (loadGame == 1) SelectSavedLevel();
  PlayerPrefs::SetString(keys::kSceneName, levelSceneName);
  PlayerPrefs::SetInt(keys::kLoadGame, loadGame);
  SetRequiredShown(*this, loadingobj, "loadingobj", true);
}

// Continuing plays the level the save was written in, whichever one was chosen since; a save only
// restores into its own level. A level the player cannot have opened is not taken from the file.
void MainMenu::SelectSavedLevel() {
  // Without a level from the save file, the current selection stands and continuing goes on with
  // it.
  std::optional<int32_t> level = SaveGameManager::SavedLevel(SaveGameManager::DefaultPath());
  if (!level) return;
  // The stored number is the highest open index, so with 2 the levels 0 to 2 are accepted, while 3
  // or -1 is logged and the selection stays unchanged.
  if (*level < 0 || *level > PlayerPrefs::GetInt(keys::kTotalLevelsUnlocked)) {
    Debug::LogWarning("the save names level " + std::to_string(*level) + ", which is not unlocked; not selected");
    return;
  }
  PlayerPrefs::SetInt(keys::kSelectedLevel, *level);
}

void MainMenu::QuitGame() { Application::Quit(); }

void MainMenu::Configure() {
  // Each slider is stored independently, so one missing reference does not lose the other setting.
  if (Slider* s = volumeSlider.Get()) {
    PlayerPrefs::SetFloat(keys::kVolume, s->value());
    volume = s->value();
  } else {
    ReportMissing(*this, "volumeSlider");
  }
  if (Slider* s = sensitivitySlider.Get()) PlayerPrefs::SetFloat(keys::kSensitivity, s->value());
  else ReportMissing(*this, "sensitivitySlider");
}

void MainMenu::RemoveAds() { PlayerPrefs::SetString(keys::kRemoveAds, "True"); }

void MainMenu::RemoveAdsBtn() {
  PlayerPrefs::SetInt(keys::kRemoveAds, 1);
  SetShown(RemoveAds1, false);
  SetShown(RemoveAds2, false);
  // Looked up last, so a missing manager costs only the hiding of ads already on screen; both
  // offers are gone by then.
  Duskling_AdManager* ads = Duskling_AdManager::Instance.Get();
  if (!ads) {
    ReportMissing(*this, "Duskling_AdManager.Instance");
    return;
  }
  ads->Applovin_Hide_GamePlay_Banner_Ad();
  ads->Applovin_Hide_MainMenu_Banner_Ad();
  ads->Applovin_Hide_MREC_Ad();
}

void MainMenu::PlayBtnClicksound() { ToolKit_ToolBox::PlayEffect(0); }

void MainMenu::applyAgeSelection() { PlayerPrefs::SetInt(keys::kComingFromSplash, 1); }

void MainMenu::Privacy(std::string privacy) { Application::OpenURL(privacy); }

}  // namespace game
