#pragma once
// What the main menu's screen builders share, and the builders themselves (one file each).
#include <string>
#include <vector>

#include "frontend/MainMenu.h"
#include "frontend/ToolKit_Main_Menu.h"
#include "toolkit/ToolKitRig.h"

namespace platform {
class Button;
}

namespace game {
class MainMenu_Ads;
}

namespace scenes::menu {

struct MenuScene {
  platform::Scene& scene;
  game::MainMenu& menu;
  game::ToolKit_Main_Menu& nav;  // the screen chain: main, settings, exit, options, garage
  game::MainMenu_Ads& ads;
  game::toolkit::ToolKitRig kit;
  platform::GameObject& canvas;   // the screens
  platform::GameObject& overlay;  // loading and waiting screens, above the screens
  platform::Ref<game::MainMenu> menuRef() const { return menu; }
  platform::Ref<game::ToolKit_Main_Menu> navRef() const { return nav; }
};

// The room behind the menu, its camera and the start-game sequence's doll and lights.
void AddMenuRoom(MenuScene& m);
// The main screen; `levels` is the level selection screen its levels button opens.
void AddMainScreen(MenuScene& m, platform::GameObject& levels);
// Pressing `button` hides `screen` and shows the main screen.
void BackToMenu(MenuScene& m, platform::Button& button, platform::GameObject& screen);
// The coin balance, shown over every screen.
void AddCoinBadge(MenuScene& m);
// Builds the accessibility screen too, opened by a button of the settings screen.
void AddSettingsScreen(MenuScene& m);
void AddAccessibilityScreen(MenuScene& m, platform::Button& opener);

// A label and a row of choices storing the chosen index under `key` (`absentValue` before any).
struct ChoiceRow {
  std::string prefix, text;
  const char* key;
  std::vector<std::string> names;
  int absentValue = 0;
};
platform::GameObject& AddChoiceRow(platform::GameObject& card, const ChoiceRow& row, platform::Vector2 at, float width,
                                   float labelWidth);
// The key bindings; its back button returns to `settings`.
platform::GameObject& AddControlsScreen(MenuScene& m, platform::GameObject& settings);
platform::GameObject& AddLevelSelection(MenuScene& m);
// Mode, weather, environment and difficulty; then the garage; and the exit confirmation.
void AddOptionChain(MenuScene& m);
void AddGarage(MenuScene& m);
void AddExitScreen(MenuScene& m);
// "loadingobj", and the ad hooks' consent and waiting panels.
void AddOverlays(MenuScene& m);
// A hidden "an ad is coming" panel on `overlay`.
platform::GameObject& AdWaitPanel(platform::GameObject& overlay, const std::string& name);

}  // namespace scenes::menu
