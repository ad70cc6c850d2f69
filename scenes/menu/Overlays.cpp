// The screens above the menu: the loading screen that takes the player into the house, and the
// ad hooks' consent and "an ad is coming" panels.
#include "frontend/MainMenu_Ads.h"
#include "frontend/SceneLoader.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"

namespace scenes::menu {

using namespace platform;
using game::MainMenu_Ads;

namespace {
// Shared by the two consent buttons: centred at 150 and -150, they leave a gap of 40.
const Vector2 kButton{260, look::kButtonHeight};

// The loader is on the hidden screen itself, so showing `loadingobj` is what brings it to life.
// Its bar is assigned here, before the menu can show it.
void AddLoadingScreen(MenuScene& m) {
  GameObject& screen = look::Backdrop(m.overlay, "loadingobj", false, 0.94f);
  look::Title(screen, "LoadingTitle", "The night begins", 290, 48);
  look::Body(screen, "LoadingTip", "Hide under the bed or in the chest when you hear it coming.", 370, 900, 40, 26);
  auto& loader = screen.AddComponent<game::SceneLoader>();
  loader.loadingBar = look::Bar(screen, "LoadingBar", {0, -110}, 620);
  m.menu.loadingobj = screen;
}

// Only builds the panel and wires both answers to MainMenu_Ads, which holds it as `privacyPolicy`
// and so has it to show or hide.
void AddConsentPanel(MenuScene& m) {
  GameObject& panel = look::Backdrop(m.overlay, "MenuPrivacyPanel", false);
  GameObject& card = look::Panel(panel, "MenuPrivacyCard", UI::kCenter, {680, 340}, {}, true);
  look::Title(card, "MenuPrivacyTitle", "Your privacy", 28);
  look::Body(card, "MenuPrivacyText", "Ads and analytics help keep Nightsitter free. Do you accept the privacy policy?",
             96, 600, 90, 26);
  Ref<MainMenu_Ads> hooks(m.ads);
  look::Primary(card, "MenuAcceptButton", UI::kBottom, kButton, {150, 32}, "Accept")
      .onClick.Add(hooks, &MainMenu_Ads::Accept);
  look::Secondary(card, "MenuRejectButton", UI::kBottom, kButton, {-150, 32}, "Decline")
      .onClick.Add(hooks, &MainMenu_Ads::Reject);
  m.ads.privacyPolicy = panel;
}
}  // namespace

// The panel has no button of its own, so whoever shows it must also hide it, or the player is left
// waiting. Callers keep the returned object for that.
GameObject& AdWaitPanel(GameObject& overlay, const std::string& name) {
  GameObject& panel = look::Backdrop(overlay, name, false, 0.5f);
  GameObject& card = look::Panel(panel, name + "Card", UI::kCenter, {520, 150}, {}, true);
  UI::CreateText(card, name + "Text", UI::kCenter, {480, 60}, {}, "An ad is coming...", 32).raycastTarget = false;
  return panel;
}

// These panels go on the overlay canvas, created with order 20, so they cover the menu's screens
// and the coin badge.
void AddOverlays(MenuScene& m) {
  AddLoadingScreen(m);
  AddConsentPanel(m);
  m.ads.AdWAitPanel = AdWaitPanel(m.overlay, "AdWaitPanel");
}

}  // namespace scenes::menu
