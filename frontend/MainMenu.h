#pragma once
// The main menu's controller, reached through MainMenu::instance: restores the volume and
// sensitivity sliders and the continue button, plays the menu music, runs the short start-game
// sequence before it hands over to the loading object, and offers the remove-ads, settings,
// privacy-link and quit handlers of the menu's buttons.
//
//   continueButton.onClick.Add(Ref<MainMenu>(menu), &MainMenu::StartGame, 1);
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace game {

class ToolKit_SoundManager;

class MainMenu : public platform::Component {
 public:
  static platform::Ref<MainMenu> instance;

  // Scene values.
  platform::Ref<platform::GameObject> RemoveAds1, RemoveAds2;  // the remove-ads offers
  std::string levelSceneName;  // what continue and new game load, through "SceneName"
  platform::Ref<platform::Button> continueButton;
  platform::Ref<platform::Slider> volumeSlider;
  platform::Ref<platform::Slider> sensitivitySlider;
  platform::Ref<platform::GameObject> doll, blinklight, horrorlight;  // the start-game sequence
  platform::Ref<platform::GameObject> loadingobj;  // carries the SceneLoader
  platform::Ref<platform::GameObject> MenuPanal;   // shown by the consent hooks

  float volume = 0.0f;  // last volume applied by Configure

  void Awake() override;
  void Start() override;
  // The volume slider governs the toolkit's music and effect sources every frame.
  void Update() override;

  // 0: new game, 1: continue; anything else does nothing.
  void StartGame(int state);
  void QuitGame();
  void Configure();
  void RemoveAds();
  void RemoveAdsBtn();
  void PlayBtnClicksound();
  void applyAgeSelection();
  // Opens `privacy` in the browser; only http and https addresses are opened.
  void Privacy(std::string privacy);

 private:
  void RestoreSlider(const platform::Ref<platform::Slider>& slider, const char* field, const char* key,
                     float firstRun);
  ToolKit_SoundManager* SoundManager();
  platform::Routine NewGame();
  platform::Routine ContinueGame();
  void HandOver(int loadGame);
  void SelectSavedLevel();
};

}  // namespace game

// Continue is interactable only while "HasSaveGame" is present and 1. Each play press starts its
// own routine: nothing guards against a second press. The routines write "SceneName" and
// "LoadGame" 2 s after the press, immediately before the loading object is shown.
