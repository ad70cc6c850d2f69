// The garage at the end of the custom-night chain: one sitter at a time with the left and right
// arrows; sitters after the first are bought with coins, which a rewarded video pays.
#include <string>

#include "common/SceneRefs.h"
#include "frontend/ChosenMark.h"
#include "frontend/MainMenu_Ads.h"
#include "platform/core/Scene.h"
#include "platform/render/Palette.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"
#include "scenes/prefabs/Sitters.h"
#include "toolkit/ToolKit_Character_Selection.h"
#include "toolkit/ToolKit_Left_Right_Selection.h"

namespace scenes::menu {

using namespace platform;
using game::ToolKit_Character_Selection;
using game::ToolKit_Left_Right_Selection;
using Events = game::ToolKit_Firebase_Events::Events;

namespace {
// The button's caption and the payout both read this value, so the promised sum and the paid sum
// cannot drift apart.
constexpr int kRewardCoins = 100;
const Vector2 kCardSize{400, 380};


// A card a shade lighter than the garage, so the sitter stands out; the first one shows first.
GameObject& SitterCard(GameObject& area, int index) {
  // The cards all lie on the same central spot, so just one may be active at a time. The index
  // goes into the sprite's name as well, giving each card a backing of its own name.
  const std::string name = "Sitter" + std::to_string(index);
  GameObject& card = UI::CreateImage(area, name, UI::kCenter, kCardSize, {},
                                     Sprites::RoundedRect(name + " backing", int(kCardSize.x), int(kCardSize.y), 22.0f,
                                                          {0.15f, 0.16f, 0.21f, 0.96f}))
                         .gameObject();
  card.SetActive(index == 0);
  return card;
}

// Child 0 of a card: the sitter drawn as a head and shoulders, with the name below.
void AddPortrait(GameObject& card, const SitterLook& sitter, int index) {
  // The shapes are stacked in creation order: body, then hair, then head. The head is 96 wide
  // inside hair of 112 and sits 14 lower, so 14 units of hair show on top, 8 at the sides and 2
  // below. Creating the head before the hair would cover the face.
  const std::string id = std::to_string(index);
  GameObject& portrait = UI::CreateElement(card, "Portrait", UI::kTop, {kCardSize.x, 250}, {0, 0}).gameObject();
  UI::CreateImage(portrait, "Body", UI::kBottom, {170, 96}, {0, 46},
                  Sprites::RoundedRect("sitter body " + id, 170, 96, 44.0f, sitter.shirt))
      .raycastTarget = false;
  UI::CreateImage(portrait, "Hair", UI::kTop, {112, 112}, {0, -20},
                  Sprites::Circle("sitter hair " + id, 112, Palette::kDarkWood))
      .raycastTarget = false;
  UI::CreateImage(portrait, "Head", UI::kTop, {96, 96}, {0, -34},
                  Sprites::Circle("sitter head " + id, 96, Palette::kSkin))
      .raycastTarget = false;
  Text& name = UI::CreateText(portrait, "Name", UI::kBottom, {kCardSize.x, 44}, {0, 0}, sitter.name, 32);
  name.fontStyle = FontStyle::Bold;
  name.raycastTarget = false;
  Text& inUse = UI::CreateText(portrait, "InUse", UI::kTopRight, {120, 36}, {-16, -12}, "In use", 22);
  inUse.color = look::kAmber;
  inUse.fontStyle = FontStyle::Bold;
  inUse.raycastTarget = false;
  // The mark's component sits on the card and not on the "In use" text, so hiding the text does
  // not switch off the component that controls it.
  auto& mark = card.AddComponent<game::ChosenMark>();
  mark.index = index;
  mark.mark = inUse.gameObject();
}

// Children 1 to 3 of a card: the price (with its coin), the buy control and the select control.
void AddCardControls(GameObject& card, ToolKit_Character_Selection& garage, int index) {
  // Creation order matters here: price, buy and select have to follow the portrait directly to
  // become children 1, 2 and 3. A new element belongs after them or inside one of them.
  Ref<ToolKit_Character_Selection> ref(garage);
  const std::string id = std::to_string(index);
  Text& price = UI::CreateText(card, "Price", UI::kBottom, {160, 40}, {20, 104}, std::to_string(Sitters()[size_t(index)].price),
                               28);
  price.alignment = TextAnchor::MiddleLeft;
  price.raycastTarget = false;
  // The coin hangs under the price, so it is hidden together with it and does not shift the
  // numbering of the card's own children.
  look::Coin(price.gameObject(), "PriceCoin", UI::kLeft, 30, {-40, 0});
  Button& buy = look::Secondary(card, "BuyButton" + id, UI::kBottom, {260, 68}, {0, 20}, "Buy");
  buy.onClick.Add(ref, &ToolKit_Character_Selection::Character_Selection_Buy_Btn, index);
  look::Clicks(buy);
  // Takes the same place and size as the buy button, so only one of the two should be active at a
  // time.
  Button& select = look::Secondary(card, "SelectButton" + id, UI::kBottom, {260, 68}, {0, 20}, "Choose");
  select.onClick.Add(ref, &ToolKit_Character_Selection::Character_Selection_Select_Btn, index);
  look::Clicks(select);
  // The first sitter is free and never locked; the others are set by the garage at its start.
  bool free = index == 0;
  price.gameObject().SetActive(!free);
  buy.gameObject().SetActive(!free);
  select.gameObject().SetActive(free);
}

// The button gets an empty caption and an icon instead. The icon ignores the pointer, so a press
// on it reaches the button beneath.
Button& Arrow(GameObject& parent, const std::string& name, IconShape shape, Vector2 anchor, Vector2 position) {
  Button& arrow = look::Secondary(parent, name, anchor, {72, 72}, position, "");
  UI::CreateImage(arrow.gameObject(), "Icon", UI::kCenter, {40, 40}, {}, Sprites::Icon(shape, 40, Color::white()))
      .raycastTarget = false;
  look::Clicks(arrow);
  return arrow;
}

// The area is 200 wider than a card, 100 on each side. An arrow takes 72 of that, which leaves 28
// between it and the card.
void AddBrowser(GameObject& card) {
  GameObject& area = UI::CreateElement(card, "SitterBrowser", UI::kCenter, {kCardSize.x + 200, kCardSize.y}, {0, 8})
                         .gameObject();
  // Two components share the area: one handles buying and choosing, the other moves between the
  // cards. The loop fills both lists in the order of Sitters(), so one index means the same sitter
  // in either list, in the button callbacks and in the "In use" mark.
  auto& garage = area.AddComponent<ToolKit_Character_Selection>();
  auto& browser = area.AddComponent<ToolKit_Left_Right_Selection>();
  for (int i = 0; i < int(Sitters().size()); ++i) {
    GameObject& sitter = SitterCard(area, i);
    // The portrait has to come before the controls, since the children of a card are told apart by
    // position.
    AddPortrait(sitter, Sitters()[size_t(i)], i);
    AddCardControls(sitter, garage, i);
    // Holds the card, its price, an empty third field and the locked flag. The flag is false for
    // index 0 alone, matching the select button that AddCardControls leaves active on that card.
    garage.Characters.push_back({sitter, Sitters()[size_t(i)].price, {}, i != 0});
    browser.Left_Right_Selection_Objects.push_back(sitter);
  }
  Ref<ToolKit_Left_Right_Selection> ref(browser);
  Button& left = Arrow(area, "GarageLeftButton", IconShape::ArrowLeft, UI::kLeft, {0, 0});
  left.onClick.Add(ref, &ToolKit_Left_Right_Selection::Selection_Left_Btn);
  // The first card is the one showing, so there is nothing to its left yet.
  left.gameObject().SetActive(false);
  Button& right = Arrow(area, "GarageRightButton", IconShape::ArrowRight, UI::kRight, {0, 0});
  right.onClick.Add(ref, &ToolKit_Left_Right_Selection::Selection_Right_Btn);
  browser.Left_Btn = left.gameObject();
  browser.Right_Btn = right.gameObject();
}

// Adds the bottom row: back on the left, the coin video in the middle and the start of the night
// on the right.
void AddGarageActions(MenuScene& m, GameObject& card, GameObject& screen) {
  Button& back = look::Secondary(card, "GarageBackButton", UI::kBottomLeft, {180, 64}, {28, 24}, "Back");
  back.gameObject().AddComponent<CancelButton>();
  look::Clicks(back);
  Ref<game::ToolKit_Main_Menu> nav = m.navRef();
  Ref<GameObject> self(screen);
  // The difficulty screen is looked up when the button is pressed, not when it is built, so it may
  // be assigned to the navigation after the garage is made. The references are captured by value
  // because this function's locals are gone by then, and each is checked before use.
  back.onClick.Add([nav, self] {
    if (GameObject* s = self.Get()) s->SetActive(false);
    if (game::ToolKit_Main_Menu* n = nav.Get()) game::SetShown(n->toolKit_Main_Menu_Difficulity_Menu_Screen, true);
  });
  Button& coins = look::Secondary(card, "GarageCoinsButton", UI::kBottom, {260, 64}, {0, 24},
                                  "Video: +" + std::to_string(kRewardCoins));
  look::Coin(coins.gameObject(), "GarageCoinIcon", UI::kLeft, 30, {20, 0});
  look::LabelAfterIcon(coins, 40);
  look::Clicks(coins);
  // The payout is passed along as a callback and not run here. It finds the toolbox at the moment
  // it runs and adds nothing if there is none.
  coins.onClick.Add(Ref<game::MainMenu_Ads>(m.ads), &game::MainMenu_Ads::Applovin_Show_Rewarded_Ad,
                    std::function<void()>([] {
                      if (game::ToolKit_ToolBox* box = game::ToolKit_ToolBox::Instance.Get())
                        box->ToolBox_AddCoins(kRewardCoins);
                    }));
  Button& start = look::Primary(card, "StartNightButton", UI::kBottomRight, {220, 64}, {-28, 24}, "Start night");
  // This button takes its click sound from the menu itself, where the others in the garage use
  // look::Clicks. It also starts the game and hides the garage.
  start.onClick.Add(m.menuRef(), &game::MainMenu::PlayBtnClicksound);
  start.onClick.Add(m.menuRef(), &game::MainMenu::StartGame, 0);
  look::Hides(start, screen);
}
}  // namespace

// The screen is handed over through the navigation rather than returned, so whatever opens the
// garage finds it there.
void AddGarage(MenuScene& m) {
  GameObject& screen = look::Backdrop(m.canvas, "GaragePanel", false, 0.55f);
  m.nav.toolKit_Main_Menu_Garge_Menu_Screen = screen;
  look::ScreenEvent(screen, Events::GarageScreen);
  GameObject& card = look::Panel(screen, "GarageCard", UI::kCenter, {840, 600}, {0, -20}, true);
  look::Title(card, "GarageTitle", "Choose your sitter", 20);
  AddBrowser(card);
  AddGarageActions(m, card, screen);
}

}  // namespace scenes::menu
