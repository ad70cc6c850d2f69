// The main screen: the menu card on the left, the remove-ads offer at the top and the links at
// the bottom right. The room stays in view on the right.
#include <string>

#include "ads/GuardedAdCalls.h"
#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "frontend/CoinCounter.h"
#include "frontend/DimmedLabel.h"
#include "frontend/VisibilityEvents.h"
#include "gamecontrol/NightMode.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"
#include "toolkit/ToolKitBuildSettings.h"

namespace scenes::menu {

using namespace platform;
using game::MainMenu;
using game::ToolKit_Main_Menu;
using Events = game::ToolKit_Firebase_Events::Events;

namespace {
// The size shared by the six buttons on the card. Column steps 78 units a row, so the 64-unit
// height leaves a gap of 14; change one and the other has to follow.
const Vector2 kWide{340, 64};

// Buttons down the card, 78 units apart.
struct Column {
  // Hands out the rows from top to bottom: the first call to Next gives y = -150, the second -228,
  // and the sixth -540. The position moves on with each call, so the order in which buttons are
  // created is their order on the card, and the builders must take the Column by reference. A copy
  // would start the second builder on rows already in use.
  GameObject& card;
  float y = -150;
  Vector2 Next() {
    Vector2 at{0, y};
    y -= 78;
    return at;
  }
};

// The story's own buttons play the story, whatever the last custom night was.
void PlaysTheStory(Button& button) {
  // The mode is written at the press, not while the menu is built, so a custom night chosen in
  // between is overridden. New game and LevelsButton use this; Continue leaves the stored mode as
  // it is.
  button.onClick.Add([] { PlayerPrefs::SetInt(game::keys::kMode, int(game::NightMode::Story)); });
}

// Takes the first two rows. Both buttons call MainMenu::StartGame and differ in its argument, 1
// for Continue and 0 for New game. New game registers the story mode ahead of StartGame, so that
// the mode is already stored when the start begins.
void AddPlayButtons(MenuScene& m, Column& c, GameObject& screen) {
  Button& resume = look::Secondary(c.card, "ContinueButton", UI::kTop, kWide, c.Next(), "Continue");
  resume.onClick.Add(m.menuRef(), &MainMenu::PlayBtnClicksound);
  resume.onClick.Add(m.menuRef(), &MainMenu::StartGame, 1);
  look::Hides(resume, screen);  // the player sees what happens in the room
  // The menu component gets the button itself, while DimmedLabel gets the button and its text, so
  // the label can follow the button's state.
  m.menu.continueButton = resume;
  auto& dim = resume.gameObject().AddComponent<game::DimmedLabel>();
  dim.button = resume;
  dim.labels.push_back(resume.GetComponentInChildren<Text>(true));
  Button& fresh = look::Primary(c.card, "NewGameButton", UI::kTop, kWide, c.Next(), "New game");
  fresh.onClick.Add(m.menuRef(), &MainMenu::PlayBtnClicksound);
  PlaysTheStory(fresh);
  fresh.onClick.Add(m.menuRef(), &MainMenu::StartGame, 0);
  look::Hides(fresh, screen);
}

// Takes the remaining four rows. LevelsButton swaps the two screens directly, whereas the other
// three call the navigator, which has its own references to the screens it opens. Those references
// are filled by the other builders.
void AddScreenButtons(MenuScene& m, Column& c, GameObject& screen, GameObject& levels) {
  Button& choose = look::Secondary(c.card, "LevelsButton", UI::kTop, kWide, c.Next(), "Choose a night");
  choose.onClick.Add(m.menuRef(), &MainMenu::PlayBtnClicksound);
  PlaysTheStory(choose);
  look::Switches(choose, levels, screen);
  Button& custom = look::Secondary(c.card, "CustomNightButton", UI::kTop, kWide, c.Next(), "Custom night");
  custom.onClick.Add(m.menuRef(), &MainMenu::PlayBtnClicksound);
  custom.onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Play_Btn);
  Button& options = look::Secondary(c.card, "SettingsButton", UI::kTop, kWide, c.Next(), "Settings");
  options.onClick.Add(m.menuRef(), &MainMenu::PlayBtnClicksound);
  options.onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Settings_Btn);
  Button& quit = look::Secondary(c.card, "QuitButton", UI::kTop, kWide, c.Next(), "Quit");
  quit.onClick.Add(m.menuRef(), &MainMenu::PlayBtnClicksound);
  quit.onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Exit_Btn);
}

// The links are children of the screen, not of the card, so they keep to the bottom right corner.
// Their x offsets step by 152 (-24, -176, -328), which is the 140-unit width plus a gap of 12.
void AddLinks(MenuScene& m, GameObject& screen) {
  const Vector2 size{140, 64};
  Button& privacy = look::Secondary(screen, "PrivacyButton", UI::kBottomRight, size, {-328, 24}, "Privacy");
  privacy.onClick.Add(m.menuRef(), &MainMenu::Privacy, std::string(game::build_settings::kPrivacyUrl));
  look::Secondary(screen, "RateButton", UI::kBottomRight, size, {-176, 24}, "Rate us")
      .onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Rate_Us_Btn);
  look::Secondary(screen, "ShareButton", UI::kBottomRight, size, {-24, 24}, "Share")
      .onClick.Add(Ref<game::ToolKit_ToolBox>(m.kit.toolBox), &game::ToolKit_ToolBox::ToolBox_Share_Btn, 0);
  // Where the shared picture went, above the links for a few seconds.
  Text& notice = UI::CreateText(screen, "ShareNotice", UI::kBottomRight, {760, 56}, {-24, 100}, "", 20);
  notice.alignment = TextAnchor::LowerRight;
  // The notice is a wide, mostly empty strip, so it must not take presses. It starts hidden and is
  // handed to the share component, which needs it to show its message.
  notice.raycastTarget = false;
  notice.gameObject().SetActive(false);
  m.kit.share.Notice = notice;
  // Sits just left of the coin badge, which is 188 wide and 24 from the right edge: 24 + 188 + a
  // gap of 24 gives 236. Widening the badge means moving this button too.
  Button& removeAds = look::Secondary(screen, "RemoveAdsButton", UI::kTopRight, {200, 64}, {-236, -24}, "No ads");
  removeAds.onClick.Add(m.menuRef(), &MainMenu::RemoveAdsBtn);
  m.menu.RemoveAds1 = removeAds.gameObject();
}
}  // namespace

// The level selection must exist before this runs, because LevelsButton is wired to it here. The
// screen is left active, unlike the ones opened from it, so it is what the player sees first. Both
// the menu and the navigator store it, since BackToMenu reaches it through the first and the
// option chain through the second.
void AddMainScreen(MenuScene& m, GameObject& levels) {
  GameObject& screen = m.scene.CreateObject("MenuPanal", m.canvas);
  RectTransform::Of(screen).Stretch();
  m.menu.MenuPanal = screen;
  m.nav.toolKit_Main_Menu_Main_Menu_Screen = screen;
  look::ScreenEvent(screen, Events::MenuScreen);
  // The medium rectangle belongs to the main screen, never over the screens opened from it.
  auto& mrec = screen.AddComponent<game::VisibilityEvents>();
  mrec.onShown.Add(game::guarded::Applovin_Show_MREC_Ad);
  mrec.onHidden.Add(game::guarded::Applovin_Hide_MREC_Ad);
  GameObject& card = look::Panel(screen, "MenuCard", UI::kLeft, {420, 660}, {48, 0}, true);
  look::Title(card, "MenuTitle", "Nightsitter", 28, 52);
  look::Body(card, "MenuTagline", "The parents are out. Something is in.", 104, 380, 32, 22);
  Column column{card};
  AddPlayButtons(m, column, screen);
  AddScreenButtons(m, column, screen, levels);
  AddLinks(m, screen);
}

// The handler keeps its own Refs and not `m`, which is a local of BuildMainMenuScene and is gone
// by the time a button is pressed. MenuPanal is read at the press as well, so screens built before
// the main screen can already use this.
void BackToMenu(MenuScene& m, Button& button, GameObject& screen) {
  Ref<MainMenu> menu = m.menuRef();
  Ref<GameObject> self(screen);
  button.onClick.Add([menu, self] {
    if (GameObject* s = self.Get()) s->SetActive(false);
    if (MainMenu* mm = menu.Get()) game::SetShown(mm->MenuPanal, true);
  });
}

// The badge hangs on the canvas itself, so hiding a screen does not hide it. The "0" is only the
// starting text; CoinCounter is given the label to fill in.
void AddCoinBadge(MenuScene& m) {
  GameObject& badge = look::Panel(m.canvas, "CoinBadge", UI::kTopRight, {188, 64}, {-24, -24}, true);
  look::Coin(badge, "CoinIcon", UI::kLeft, 36, {18, 0});
  Text& count = UI::CreateText(badge, "CoinsText", UI::kRight, {120, 56}, {-16, 0}, "0", 30);
  count.alignment = TextAnchor::MiddleRight;
  count.fontStyle = FontStyle::Bold;
  count.raycastTarget = false;
  badge.AddComponent<game::CoinCounter>().label = count;
}

}  // namespace scenes::menu
