// Level selection: the five nights (child 0 of each button is its lock), the rewarded video that
// pays coins for sitters, unlock-all, back, and the loading screen shown until the house loads.
#include <string>

#include "frontend/DimmedLabel.h"
#include "frontend/LevelSelection.h"
#include "frontend/TimedFill.h"
#include "frontend/VisibilityEvents.h"
#include "platform/core/Scene.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace scenes::menu {

using namespace platform;
using game::LevelSelection;
using Events = game::ToolKit_Firebase_Events::Events;

namespace {
// What a rewarded video pays, and how long level selection waits before the house loads.
constexpr int kRewardCoins = 100;
// Handed to the loading bar as the time it takes to fill.
constexpr float kLoadSeconds = 8.3f;
// Five buttons with gaps of 16 need 5 * 188 + 4 * 16 = 1004, which leaves 58 on each side of the
// 1120 card. A wider button or a sixth night needs a wider card.
const Vector2 kLevelSize{188, 236};
// Indexed by the night's zero-based number. The row's width and the loop in AddLevelSelection both
// count five, so a new night has to be added in all three places.
const char* const kNights[] = {"Bottle and bed", "Lights out", "Crying in the kitchen", "Where did it go?",
                               "The piano"};

// Builds one night's button and returns its object for the screen's list. The lock must be created
// before the number and the name, because it is found as child 0.
GameObject& AddLevelButton(GameObject& row, LevelSelection& screen, int index) {
  const std::string name = "Level" + std::to_string(index + 1);
  Image& backing = UI::CreateImage(row, name, UI::kLeft, kLevelSize, {float(index) * (kLevelSize.x + 16), 0},
                                   Sprites::RoundedRect(name + " backing", int(kLevelSize.x), int(kLevelSize.y), 20.0f,
                                                        look::kRaised));
  Button& button = backing.gameObject().AddComponent<Button>();
  // The button is put together by hand here, so it has to be told which image to tint.
  button.targetGraphic = &backing;
  Image& lock = UI::CreateImage(backing.gameObject(), "Lock", UI::kCenter, kLevelSize, {},
                                Sprites::RoundedRect(name + " lock", int(kLevelSize.x), int(kLevelSize.y), 20.0f,
                                                     {0.02f, 0.02f, 0.04f, 0.62f}));
  // The lock covers the whole button. Without this it would take the pointer itself and the press
  // would not be aimed at the backing.
  lock.raycastTarget = false;
  UI::CreateImage(lock.gameObject(), "LockIcon", UI::kTop, {56, 56}, {0, -18},
                  Sprites::Icon(IconShape::Lock, 56, {0.8f, 0.82f, 0.88f, 1.0f}))
      .raycastTarget = false;
  Text& number = UI::CreateText(backing.gameObject(), "Number", UI::kCenter, {170, 80}, {0, 4},
                                std::to_string(index + 1), 64);
  number.fontStyle = FontStyle::Bold;
  number.color = look::kAmber;
  number.raycastTarget = false;
  Text& title = UI::CreateText(backing.gameObject(), "Name", UI::kBottom, {170, 64}, {0, 14}, kNights[index], 22);
  title.raycastTarget = false;
  // As child 0 the lock lies beneath the number and the name, so its dark veil does not reach
  // them. This component gets the lock and both texts to dim them as well. It is the game
  // namespace's DimmedLabel, not the one in scenes, which takes a button and a single label.
  auto& dim = backing.gameObject().AddComponent<game::DimmedLabel>();
  dim.lock = lock.gameObject();
  dim.labels = {number, title};
  // The callback gets the zero-based index while the player reads one more: the button marked 3
  // calls selectLevel with 2.
  button.onClick.Add(Ref<LevelSelection>(screen), &LevelSelection::selectLevel, index);
  look::Clicks(button);
  return backing.gameObject();
}

// The coins are added by the callback, which looks up the toolbox only when it runs and does
// nothing if there is none. The caption is built from the same constant as the payout.
void AddRewardedCoins(GameObject& card, LevelSelection& screen) {
  Button& button = look::Secondary(card, "RewardedCoinsButton", UI::kBottom, {340, look::kButtonHeight}, {0, 28},
                                   "Watch a video: +" + std::to_string(kRewardCoins));
  look::Coin(button.gameObject(), "RewardCoin", UI::kLeft, 32, {20, 0});
  look::LabelAfterIcon(button, 44);
  button.onClick.Add(Ref<LevelSelection>(screen), &LevelSelection::Applovin_Show_Rewarded_Ad,
                     std::function<void()>([] {
                       if (game::ToolKit_ToolBox* box = game::ToolKit_ToolBox::Instance.Get())
                         box->ToolBox_AddCoins(kRewardCoins);
                     }));
  look::Clicks(button);
}

// Builds the panel on the overlay instead of the menu's canvas. Nothing here shows it; the caller
// stores it in LevelSelection. Showing it has a side effect: the music stops.
GameObject& AddLoadingPanel(MenuScene& m) {
  GameObject& panel = look::Backdrop(m.overlay, "LevelLoadingPanel", false, 0.94f);
  // The lullaby plays on the surviving music object: it must not follow the player into the house.
  panel.AddComponent<game::VisibilityEvents>().onShown.Add(Ref<game::ToolKit_SoundManager>(m.kit.soundManager),
                                                      &game::ToolKit_SoundManager::Sound_Manager_Stop_Music);
  look::Title(panel, "LevelLoadingTitle", "The night begins", 290, 48);
  look::Body(panel, "LevelLoadingTip", "Listen for footsteps. Close the doors behind you.", 370, 900, 40, 26);
  auto& fill = panel.AddComponent<game::TimedFill>();
  fill.bar = look::Bar(panel, "LevelLoadingBar", {0, -110}, 620);
  fill.seconds = kLoadSeconds;
  return panel;
}
}  // namespace

// Puts the LevelSelection component on the panel, fills in what it needs and returns the panel so
// that the caller can open it.
GameObject& AddLevelSelection(MenuScene& m) {
  GameObject& panel = look::Backdrop(m.canvas, "LevelSelectionPanel", false, 0.55f);
  look::ScreenEvent(panel, Events::LevelScreen);
  GameObject& card = look::Panel(panel, "LevelSelectionCard", UI::kCenter, {1120, 560}, {0, -10}, true);
  look::Title(card, "LevelsTitle", "Choose a night", 24);
  look::Body(card, "LevelsText", "Each night you see through opens the next.", 88, 900, 32, 24);
  auto& screen = panel.AddComponent<LevelSelection>();
  GameObject& row =
      UI::CreateElement(card, "LevelRow", UI::kCenter, {5 * kLevelSize.x + 4 * 16, kLevelSize.y}, {0, 10})
          .gameObject();
  // Levels is filled in order, so its position i holds the button that passes i to selectLevel.
  for (int i = 0; i < 5; ++i) screen.Levels.push_back(AddLevelButton(row, screen, i));
  AddRewardedCoins(card, screen);
  Button& back = look::Secondary(card, "LevelsBackButton", UI::kBottomLeft, {220, look::kButtonHeight}, {32, 28},
                                 "Back");
  look::Clicks(back);
  // Connects the button that leads from this panel to the menu. The CancelButton below marks the
  // same button for the cancel action.
  BackToMenu(m, back, panel);
  back.gameObject().AddComponent<CancelButton>();
  look::Secondary(card, "UnlockAllButton", UI::kBottomRight, {240, look::kButtonHeight}, {-32, 28}, "Unlock all")
      .onClick.Add(Ref<LevelSelection>(screen), &LevelSelection::UnlockAllLevels);
  // Neither of these two panels is a child of the level selection panel, so hiding that one does
  // not hide them. LevelSelection reaches them through these two fields.
  screen.loadingPanel = AddLoadingPanel(m);
  screen.AdWAitPanel = AdWaitPanel(m.overlay, "LevelAdWaitPanel");
  return panel;
}

}  // namespace scenes::menu
