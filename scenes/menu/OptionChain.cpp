// The custom-night chain, main -> mode -> weather -> environment -> difficulty -> garage, each
// choice stored under its own key, and the exit confirmation.
#include <string>
#include <vector>

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Button.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"

namespace scenes::menu {

using namespace platform;
using game::ToolKit_Main_Menu;
using Events = game::ToolKit_Firebase_Events::Events;

namespace {
using Step = void (ToolKit_Main_Menu::*)(int);
using Back = void (ToolKit_Main_Menu::*)();

// Describes one step of the chain. `name` is the prefix of the object names, so "Mode" gives
// "ModePanel", "ModeCard" and "ModeChoice0". `choose` receives the position in `choices`, so
// reordering the texts changes what each one selects.
struct ChoiceScreen {
  const char* name;
  const char* title;
  const char* text;
  Events event;
  std::vector<std::string> choices;  // the first is the suggested one
  Step choose;
  Back back;
};

// Builds a hidden screen and returns it. It does not register the screen with the navigator; the
// caller has to store it in the matching field, or the chain cannot open it.
GameObject& AddChoiceScreen(MenuScene& m, const ChoiceScreen& s) {
  const std::string name = s.name;
  GameObject& screen = look::Backdrop(m.canvas, name + "Panel", false, 0.55f);
  look::ScreenEvent(screen, s.event);
  // The card grows by one 84-unit row per choice: 418 for two choices, 502 for three. With three,
  // the last choice ends 376 below the top and the back button starts at 414, and the gap of 38 is
  // the same for two.
  float height = 250 + 84 * float(s.choices.size());
  GameObject& card = look::Panel(screen, name + "Card", UI::kCenter, {720, height}, {}, true);
  look::Title(card, name + "Title", s.title, 24);
  look::Body(card, name + "Text", s.text, 86, 620, 36, 24);
  for (int i = 0; i < int(s.choices.size()); ++i) {
    // Rows are 68 high and 84 apart, leaving 16 between them.
    Vector2 at{0, -140 - 84 * float(i)};
    const std::string id = name + "Choice" + std::to_string(i);
    Button& choice = i == 0 ? look::Primary(card, id, UI::kTop, {420, 68}, at, s.choices[size_t(i)])
                            : look::Secondary(card, id, UI::kTop, {420, 68}, at, s.choices[size_t(i)]);
    look::Clicks(choice);
    choice.onClick.Add(m.navRef(), s.choose, i);
  }
  Button& back = look::Secondary(card, name + "BackButton", UI::kBottomLeft, {200, 64}, {28, 24}, "Back");
  // CancelButton goes on the button that leaves without choosing, as it does on the exit and
  // settings screens.
  back.gameObject().AddComponent<CancelButton>();
  look::Clicks(back);
  back.onClick.Add(m.navRef(), s.back);
  return screen;
}
}  // namespace

// Builds the four screens and gives each to the navigator, whose methods do the moving between
// them and receive the choices. Nothing is shown here.
void AddOptionChain(MenuScene& m) {
  // The lookup that follows depends on the names AddChoiceScreen makes: "ModeChoice1" is index 1,
  // "One long night". If the prefix or the order changes, it finds nothing, or another button,
  // without any error. Its handler is an addition to the navigator's own, and the stored level 0
  // is the first night.
  m.nav.toolKit_Main_Menu_Mode_Menu_Screen =
      AddChoiceScreen(m, {"Mode", "Custom night", "How should the night go?", Events::ModeScreen,
                          {"Story", "One long night", "Practice"}, &ToolKit_Main_Menu::ToolKit_Main_Menu_Mode_Btn,
                          &ToolKit_Main_Menu::ToolKit_Main_Menu_Mode_Back_Btn});
  // One long night runs through every night from the first.
  if (Transform* longNight = m.nav.toolKit_Main_Menu_Mode_Menu_Screen->transform().Find("ModeCard/ModeChoice1"))
    longNight->gameObject().GetComponent<Button>()->onClick.Add(
        [] { PlayerPrefs::SetInt(game::keys::kSelectedLevel, 0); });
  m.nav.toolKit_Main_Menu_Weather_Menu_Screen =
      AddChoiceScreen(m, {"Weather", "Outside", "What is the weather doing?", Events::WeatherScreen,
                          {"A clear sky", "Rain", "A thunderstorm"}, &ToolKit_Main_Menu::ToolKit_Main_Menu_Weather_Btn,
                          &ToolKit_Main_Menu::ToolKit_Main_Menu_Weather_Back_Btn});
  m.nav.toolKit_Main_Menu_Enviorment_Menu_Screen =
      AddChoiceScreen(m, {"Environment", "The house", "Where are you sitting tonight?", Events::EnviormentScreen,
                          {"A town house", "A farmhouse"}, &ToolKit_Main_Menu::ToolKit_Main_Menu_Enviorment_Btn,
                          &ToolKit_Main_Menu::ToolKit_Main_Menu_Enviorment_Back_Btn});
  // The last of the four screens; indexes 0 to 2 run from Calm to Nightmare, so the difficulty
  // rises with the number.
  m.nav.toolKit_Main_Menu_Difficulity_Menu_Screen =
      AddChoiceScreen(m, {"Difficulty", "Difficulty", "How restless is the thing in the house?",
                          Events::DifficulityScreen, {"Calm", "Restless", "Nightmare"},
                          &ToolKit_Main_Menu::ToolKit_Main_Menu_Difficulity_Btn,
                          &ToolKit_Main_Menu::ToolKit_Main_Menu_Difficulity_Back_Btn});
}

// Built by hand because its two buttons sit side by side and call different methods without an
// index, which AddChoiceScreen does not cover.
void AddExitScreen(MenuScene& m) {
  GameObject& screen = look::Backdrop(m.canvas, "ExitPanel", false, 0.55f);
  m.nav.toolKit_Main_Menu_Exit_Menu_Screen = screen;
  look::ScreenEvent(screen, Events::ExitScreen);
  GameObject& card = look::Panel(screen, "ExitCard", UI::kCenter, {640, 300}, {}, true);
  look::Title(card, "ExitTitle", "Leave the house?", 28);
  look::Body(card, "ExitText", "The baby will be waiting.", 96, 560, 40, 26);
  // With centres at 145 and -145, buttons 250 wide leave 40 between them and 50 to each edge of
  // the 640-wide card.
  const Vector2 size{250, look::kButtonHeight};
  Button& stay = look::Primary(card, "ExitStayButton", UI::kBottom, size, {145, 32}, "Stay");
  look::Clicks(stay);
  // Cancel belongs to Stay, not Quit, so backing out of the question keeps the player in the game.
  stay.gameObject().AddComponent<CancelButton>();
  stay.onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Exit_Back_Btn);
  look::Secondary(card, "ExitQuitButton", UI::kBottom, size, {-145, 32}, "Quit")
      .onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Exit_Yes_Btn);
}

}  // namespace scenes::menu
