/*
 * Moves the player between menu screens by hiding one object and showing another, with each change
 * going through Show. The steps from mode to difficulty also store the pressed id before
 * switching, while the back steps leave the stored values alone. No current screen is remembered:
 * a handler names the two screens it swaps and relies on being pressed from the one it hides.
 */
#include "frontend/ToolKit_Main_Menu.h"

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"

namespace game {

using namespace platform;

// The field's own name, for the missing-reference report.
#define SCREEN(field) field, #field

// The first two arguments come as a pair from SCREEN, which expands one member name into the
// reference and its spelling. SCREEN(toolKit_Main_Menu_Exit_Menu_Screen) thus passes that
// reference and its name as text, and the two cannot drift apart when a member is renamed.
void ToolKit_Main_Menu::Show(const ScreenRef& screen, const char* field, bool shown) {
  SetRequiredShown(*this, screen, field, shown);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Settings_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Main_Menu_Screen), false);
  Show(SCREEN(toolKit_Main_Menu_Settings_Menu_Screen), true);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Settings_Back_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Main_Menu_Screen), true);
  Show(SCREEN(toolKit_Main_Menu_Settings_Menu_Screen), false);
}

// Only asks for confirmation; quitting is left to ToolKit_Main_Menu_Exit_Yes_Btn.
void ToolKit_Main_Menu::ToolKit_Main_Menu_Exit_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Main_Menu_Screen), false);
  Show(SCREEN(toolKit_Main_Menu_Exit_Menu_Screen), true);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Exit_Back_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Main_Menu_Screen), true);
  Show(SCREEN(toolKit_Main_Menu_Exit_Menu_Screen), false);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Exit_Yes_Btn() { Application::Quit(); }

// The link handlers just open their address, so the current menu screen stays as it is.
void ToolKit_Main_Menu::ToolKit_Main_Menu_Rate_Us_Btn() { Application::OpenURL(toolKit_Main_Menu_Rate_Us_URL); }
void ToolKit_Main_Menu::ToolKit_Main_Menu_More_Games_Btn() {
  Application::OpenURL(toolKit_Main_Menu_More_Games_URL);
}
void ToolKit_Main_Menu::ToolKit_Main_Menu_Privacy_Policy_Btn() {
  Application::OpenURL(toolKit_Main_Menu_Privacy_Policy_URL);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Play_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Main_Menu_Screen), false);
  Show(SCREEN(toolKit_Main_Menu_Mode_Menu_Screen), true);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Mode_Back_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Main_Menu_Screen), true);
  Show(SCREEN(toolKit_Main_Menu_Mode_Menu_Screen), false);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Mode_Btn(int id) {
  // Each press overwrites the last one: choosing 2, going back and choosing 1 leaves 1 stored.
  PlayerPrefs::SetInt(keys::kMode, id);
  Show(SCREEN(toolKit_Main_Menu_Mode_Menu_Screen), false);
  Show(SCREEN(toolKit_Main_Menu_Weather_Menu_Screen), true);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Weather_Back_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Weather_Menu_Screen), false);
  Show(SCREEN(toolKit_Main_Menu_Mode_Menu_Screen), true);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Weather_Btn(int id) {
  PlayerPrefs::SetInt(keys::kWeather, id);
  Show(SCREEN(toolKit_Main_Menu_Weather_Menu_Screen), false);
  Show(SCREEN(toolKit_Main_Menu_Enviorment_Menu_Screen), true);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Enviorment_Back_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Weather_Menu_Screen), true);
  Show(SCREEN(toolKit_Main_Menu_Enviorment_Menu_Screen), false);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Enviorment_Btn(int id) {
  PlayerPrefs::SetInt(keys::kEnviorment, id);
  Show(SCREEN(toolKit_Main_Menu_Difficulity_Menu_Screen), true);
  Show(SCREEN(toolKit_Main_Menu_Enviorment_Menu_Screen), false);
}

void ToolKit_Main_Menu::ToolKit_Main_Menu_Difficulity_Back_Btn() {
  Show(SCREEN(toolKit_Main_Menu_Enviorment_Menu_Screen), true);
  Show(SCREEN(toolKit_Main_Menu_Difficulity_Menu_Screen), false);
}

// Last link of the chain in this class. A player who came through the screens in order has all
// four choices stored by the time the garage screen shows.
void ToolKit_Main_Menu::ToolKit_Main_Menu_Difficulity_Btn(int id) {
  PlayerPrefs::SetInt(keys::kDifficulity, id);
  Show(SCREEN(toolKit_Main_Menu_Garge_Menu_Screen), true);
  Show(SCREEN(toolKit_Main_Menu_Difficulity_Menu_Screen), false);
}

#undef SCREEN

}  // namespace game
