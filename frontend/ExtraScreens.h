#pragma once
// The option-screen chain before the level list: player count -> day or night -> weather ->
// difficulty -> map -> level selection. Each step shows the optional fade panel, hides the
// screen it belongs to and shows the next one; nothing is stored.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ExtraScreens : public platform::Component {
 public:
  using ScreenRef = platform::Ref<platform::GameObject>;
  // Scene values.
  ScreenRef single_MultiPlayer, day_Night, Weather, Difficulty, Map;
  ScreenRef fadeScreen;  // optional
  ScreenRef levelManager, MainMenuManager;
  ScreenRef levelSelection, MainMenuSelection;
  ScreenRef extraScreens, extraScreensSelection;

  // Opens at the player-count screen each time the chain is shown.
  void OnEnable() override;

  void PlayerrSelect();
  void DayNightSelect();
  void WeatherSelect();
  void DifficultySelect();
  void MaprSelect();
  // Shows `nextpanel`; the screen being left is hidden by the button's own event list, if at all.
  void back(platform::Ref<platform::GameObject> nextpanel);
  void exittoMenu();

 private:
  void Fade();
  void Show(const ScreenRef& screen, const char* field, bool shown);
  void Step(const ScreenRef& from, const char* fromField, const ScreenRef& to, const char* toField);
};

}  // namespace game
