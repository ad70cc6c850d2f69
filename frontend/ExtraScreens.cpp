/*
 * Switches scene objects on and off to move through a chain of option screens. The first four
 * select handlers differ only in the pair of screens they hand to Step, while MaprSelect and
 * exittoMenu leave the chain for another group of screens. Field names travel along as text so
 * that a missing reference can be reported by name; only the fade panel goes through the optional
 * path.
 */
#include "frontend/ExtraScreens.h"

#include "common/SceneRefs.h"

namespace game {

void ExtraScreens::OnEnable() { Show(single_MultiPlayer, "single_MultiPlayer", true); }

void ExtraScreens::Fade() { SetShown(fadeScreen, true); }

void ExtraScreens::Show(const ScreenRef& screen, const char* field, bool shown) {
  SetRequiredShown(*this, screen, field, shown);
}

void ExtraScreens::Step(const ScreenRef& from, const char* fromField, const ScreenRef& to, const char* toField) {
  Fade();
  Show(from, fromField, false);
  Show(to, toField, true);
}

void ExtraScreens::PlayerrSelect() { Step(single_MultiPlayer, "single_MultiPlayer", day_Night, "day_Night"); }
void ExtraScreens::DayNightSelect() { Step(day_Night, "day_Night", Weather, "Weather"); }
void ExtraScreens::WeatherSelect() { Step(Weather, "Weather", Difficulty, "Difficulty"); }
void ExtraScreens::DifficultySelect() { Step(Difficulty, "Difficulty", Map, "Map"); }

void ExtraScreens::MaprSelect() {
  Show(levelManager, "levelManager", true);
  Fade();
  // Hidden on its own as well, because OnEnable shows the first screen but does not hide a Map
  // that was left switched on.
  Show(Map, "Map", false);
  Show(extraScreens, "extraScreens", false);
  Show(levelSelection, "levelSelection", true);
  Show(extraScreensSelection, "extraScreensSelection", false);
}

void ExtraScreens::back(platform::Ref<platform::GameObject> nextpanel) {
  Fade();
  Show(nextpanel, "nextpanel", true);
}

void ExtraScreens::exittoMenu() {
  Show(MainMenuManager, "MainMenuManager", true);
  Fade();
  Show(extraScreens, "extraScreens", false);
  Show(MainMenuSelection, "MainMenuSelection", true);
  Show(extraScreensSelection, "extraScreensSelection", false);
}

}  // namespace game
