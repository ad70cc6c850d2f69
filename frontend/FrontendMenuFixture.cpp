// The main menu fixture scene (declared in FrontendFixtureScenes.h).
#include <string>

#include "common/SceneRefs.h"
#include "frontend/FixtureLook.h"
#include "frontend/FrontendFixtureScenes.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenu.h"
#include "frontend/MainMenu_Ads.h"
#include "frontend/SceneLoader.h"
#include "frontend/SceneTarget.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/LookSensitivity.h"
#include "toolkit/ToolKitBuildSettings.h"
#include "toolkit/ToolKitRig.h"

namespace game {

using namespace platform;
namespace look = fixture_look;

namespace {

// Shared by the six menu panel buttons, so they line up in one column.
const Vector2 kWide{360, look::kButtonHeight};

// Shows `show` and hides `hide` when pressed.
void Switches(Button& button, GameObject& show, GameObject& hide) {
  // Refs are captured because the handler runs long after this call has returned. Each is checked
  // separately, so a missing object does not keep the other from being switched.
  Ref<GameObject> on(show), off(hide);
  button.onClick.Add([on, off] {
    if (GameObject* o = off.Get()) o->SetActive(false);
    if (GameObject* o = on.Get()) o->SetActive(true);
  });
}

// What the Add... helpers share while the scene is built. The plain references serve the building
// itself; button handlers are given copies of `ref`, which can be checked when they run, after
// this struct is gone.
struct MenuParts {
  MainMenu& menu;
  Ref<MainMenu> ref;
  GameObject& canvas;
};

void AddMenuPanel(MenuParts& m, GameObject& settings, GameObject& levels) {
  GameObject& panel = look::Panel(m.canvas, "MenuPanal", UI::kLeft, {440, 640}, {60, 0}, false);
  m.menu.MenuPanal = panel;
  UI::CreateText(panel, "MenuTitle", UI::kTop, {400, 70}, {0, -24}, "Nightsitter", 48);
  float y = -110;
  // Hands out the current slot and then moves 84 down, so the order of the calls is the order on
  // screen: the first button gets y = -110, the second -194 and the sixth -530, inside a panel 640
  // high.
  auto next = [&y] {
    Vector2 at{0, y};
    y -= 84;
    return at;
  };
  Button& resume = look::Secondary(panel, "ContinueButton", UI::kTop, kWide, next(), "Continue");
  resume.onClick.Add(m.ref, &MainMenu::PlayBtnClicksound);
  // The bound argument picks the branch in MainMenu::StartGame: 1 continues the save, 0 starts a
  // new game, and other values do nothing.
  resume.onClick.Add(m.ref, &MainMenu::StartGame, 1);
  // MainMenu::Awake disables this button and enables it again only when a save is recorded, so the
  // field must be set before Awake runs.
  m.menu.continueButton = resume;
  Button& fresh = look::Primary(panel, "NewGameButton", UI::kTop, kWide, next(), "New game");
  fresh.onClick.Add(m.ref, &MainMenu::PlayBtnClicksound);
  fresh.onClick.Add(m.ref, &MainMenu::StartGame, 0);
  Button& choose = look::Secondary(panel, "LevelsButton", UI::kTop, kWide, next(), "Choose a night");
  choose.onClick.Add(m.ref, &MainMenu::PlayBtnClicksound);
  // Both target panels must already exist here, which is why they are passed in and this panel is
  // built after them.
  Switches(choose, levels, panel);
  Button& options = look::Secondary(panel, "SettingsButton", UI::kTop, kWide, next(), "Settings");
  options.onClick.Add(m.ref, &MainMenu::PlayBtnClicksound);
  Switches(options, settings, panel);
  look::Secondary(panel, "PrivacyButton", UI::kTop, kWide, next(), "Privacy policy")
      .onClick.Add(m.ref, &MainMenu::Privacy, std::string(build_settings::kPrivacyUrl));
  look::Secondary(panel, "QuitButton", UI::kTop, kWide, next(), "Quit").onClick.Add(m.ref, &MainMenu::QuitGame);
}

Slider& AddSlider(GameObject& panel, const std::string& name, const std::string& label, float y, float max,
                  float min = 0) {
  // The label sits at y and its slider 56 lower: volume uses -100 and -156, sensitivity -196 and
  // -252. `min` comes last so that a range starting at 0, such as volume, can leave it out.
  UI::CreateText(panel, name + "Label", UI::kTop, {560, 40}, {0, y}, label, 26);
  return UI::CreateSlider(panel, name, UI::kTop, {460, 24}, {0, y - 56}, min, max, max);
}

GameObject& AddSettingsPanel(MenuParts& m) {
  GameObject& panel = look::Panel(m.canvas, "SettingsPanel", UI::kCenter, {640, 460}, {}, false);
  UI::CreateText(panel, "SettingsTitle", UI::kTop, {560, 60}, {0, -24}, "Settings", 40);
  m.menu.volumeSlider = AddSlider(panel, "VolumeSlider", "Volume", -100, 1);
  // The range comes from the same header as the default that MainMenu::Awake restores on a first
  // run, so the slider and the stored setting share one scale.
  m.menu.sensitivitySlider =
      AddSlider(panel, "SensitivitySlider", "Look sensitivity", -196, kMaxLookSensitivity, kMinLookSensitivity);
  Button& removeAds = look::Secondary(panel, "SettingsRemoveAdsButton", UI::kBottom, {260, look::kButtonHeight},
                                      {-150, 36}, "Remove ads");
  removeAds.onClick.Add(m.ref, &MainMenu::RemoveAdsBtn);
  // One of two offers, the other being RemoveAds1 on the canvas. MainMenu::Start and RemoveAdsBtn
  // hide both together, so a further offer would need a field and a line in each.
  m.menu.RemoveAds2 = removeAds.gameObject();
  Button& apply = look::Primary(panel, "ApplyButton", UI::kBottom, {260, look::kButtonHeight}, {150, 36}, "Apply");
  // Configure is what stores the slider values. Leaving the panel without it keeps the old
  // settings for the next load, even though volume changes are already heard while the slider
  // moves.
  apply.onClick.Add(m.ref, &MainMenu::Configure);
  apply.onClick.Add(m.ref, &MainMenu::PlayBtnClicksound);
  Ref<GameObject> self(panel);
  Ref<MainMenu> menu = m.ref;
  // Switches cannot be used here, since the menu panel is built after this one and MenuPanal is
  // still empty. The handler reads the field at press time instead, when it has been filled in.
  apply.onClick.Add([self, menu] {
    if (GameObject* p = self.Get()) p->SetActive(false);
    if (MainMenu* mm = menu.Get()) SetShown(mm->MenuPanal, true);
  });
  return panel;
}

void AddRemoveAdsOffer(MenuParts& m) {
  // Placed on the canvas and not in the menu panel, so it does not vanish when settings or level
  // selection takes the panel's place.
  Button& offer = look::Secondary(m.canvas, "RemoveAdsButton", UI::kTopRight, {240, look::kButtonHeight}, {-24, -24},
                                  "Remove ads");
  offer.onClick.Add(m.ref, &MainMenu::RemoveAdsBtn);
  m.menu.RemoveAds1 = offer.gameObject();
}

// A level button: child 0 is its lock, shown until the screen opens the level; the number after.
GameObject& AddLevelButton(GameObject& row, LevelSelection& screen, int index) {
  const std::string name = "Level" + std::to_string(index + 1);
  // Buttons are 150 wide and 174 apart, leaving gaps of 24. The fifth starts at 4 * 174 = 696 and
  // ends at 846, exactly the width of the row; another level needs a wider row and panel.
  Image& backing = UI::CreateImage(row, name, UI::kLeft, {150, 150}, {float(index) * 174.0f, 0},
                                   Sprites::RoundedRect(name + " backing", 150, 150, 20.0f, look::kRaised));
  Button& button = backing.gameObject().AddComponent<Button>();
  button.targetGraphic = &backing;
  // Must be created before the number: LevelSelection::LockOf takes child 0 as the lock. With the
  // order reversed, opening a level would hide its number and leave the lock showing.
  UI::CreateImage(backing.gameObject(), "Lock", UI::kCenter, {72, 72}, {0, 18},
                  Sprites::Icon(IconShape::Lock, 72, {0.75f, 0.77f, 0.82f, 1.0f}))
      .raycastTarget = false;
  UI::CreateText(backing.gameObject(), "Number", UI::kBottom, {140, 40}, {0, 10}, std::to_string(index + 1), 30)
      .raycastTarget = false;
  // The bound index counts from 0 while the name and number count from 1: the button "Level3"
  // shows 3 and calls selectLevel(2).
  button.onClick.Add(Ref<LevelSelection>(screen), &LevelSelection::selectLevel, index);
  return backing.gameObject();
}

GameObject& AddLevelSelection(MenuParts& m, GameObject& loadingCanvas) {
  GameObject& panel = look::Panel(m.canvas, "LevelSelectionPanel", UI::kCenter, {940, 520}, {}, false);
  UI::CreateText(panel, "LevelsTitle", UI::kTop, {860, 60}, {0, -28}, "Choose a night", 40);
  auto& screen = panel.AddComponent<LevelSelection>();
  Ref<LevelSelection> screenRef(screen);
  GameObject& row = UI::CreateElement(panel, "LevelRow", UI::kCenter, {846, 150}, {0, 10}).gameObject();
  // The position in Levels must equal the index bound to the button, because selectLevel checks
  // the lock of Levels[index] before it stores that index.
  for (int i = 0; i < 5; ++i) screen.Levels.push_back(AddLevelButton(row, screen, i));
  look::Secondary(panel, "BackButton", UI::kBottomLeft, {220, look::kButtonHeight}, {32, 32}, "Back")
      .onClick.Add(screenRef, &LevelSelection::BackBtn);
  look::Secondary(panel, "UnlockAllButton", UI::kBottomRight, {260, look::kButtonHeight}, {-32, 32}, "Unlock all")
      .onClick.Add(screenRef, &LevelSelection::UnlockAllLevels);
  // Both waiting panels go on the loading canvas, so they do not depend on the level panel or the
  // menu canvas being shown.
  GameObject& levelLoading = look::ModalScreen(loadingCanvas, "LevelLoadingPanel", false);
  UI::CreateText(levelLoading, "LevelLoadingText", UI::kCenter, {800, 80}, {}, "The night begins...", 40);
  screen.loadingPanel = levelLoading;
  GameObject& wait = look::Panel(loadingCanvas, "LevelAdWaitPanel", UI::kCenter, {520, 160}, {}, false);
  UI::CreateText(wait, "LevelAdWaitText", UI::kCenter, {480, 60}, {}, "An ad is coming", 32);
  screen.AdWAitPanel = wait;
  return panel;
}

void AddLoadingObject(MenuParts& m, GameObject& loadingCanvas) {
  GameObject& screen = look::ModalScreen(loadingCanvas, "LoadingObj", false);
  UI::CreateText(screen, "LoadingText", UI::kCenter, {800, 80}, {0, 60}, "Loading...", 40);
  auto& loader = screen.AddComponent<SceneLoader>();
  loader.loadingBar = look::Bar(screen, "LoadingBar", {0, -30}, 600);
  // MainMenu::HandOver writes the scene name and the load flag first and shows this object last,
  // so both are stored before the SceneLoader on it is switched on.
  m.menu.loadingobj = screen;
}

void AddStartGameSequence(Scene& scene, MainMenu& menu) {
  // Bare objects that only give the start sequences something to switch. The doll and the horror
  // light start inactive; continuing shows both and hides the blink light, while a new game shows
  // just the doll.
  GameObject& doll = scene.CreateObject("Doll");
  doll.transform().SetPosition({0, 1.0f, 2.0f});
  doll.SetActive(false);
  GameObject& horror = scene.CreateObject("HorrorLight");
  horror.SetActive(false);
  menu.doll = doll;
  menu.blinklight = scene.CreateObject("BlinkLight");
  menu.horrorlight = horror;
}

void AddMenuAdHooks(GameObject& object, MenuParts& m, GameObject& loadingCanvas) {
  // Added to the same object as MainMenu, which sits outside both canvases, so hiding a panel does
  // not deactivate the hooks.
  auto& hooks = object.AddComponent<MainMenu_Ads>();
  Ref<MainMenu_Ads> hooksRef(hooks);
  GameObject& consent = look::Panel(m.canvas, "MenuPrivacyPanel", UI::kCenter, {640, 300}, {}, false);
  UI::CreateText(consent, "MenuPrivacyText", UI::kTop, {560, 120}, {0, -28}, "Accept the privacy policy?", 32);
  look::Primary(consent, "MenuAcceptButton", UI::kBottom, {240, look::kButtonHeight}, {140, 32}, "Accept")
      .onClick.Add(hooksRef, &MainMenu_Ads::Accept);
  look::Secondary(consent, "MenuRejectButton", UI::kBottom, {240, look::kButtonHeight}, {-140, 32}, "Decline")
      .onClick.Add(hooksRef, &MainMenu_Ads::Reject);
  hooks.privacyPolicy = consent;
  GameObject& wait = look::Panel(loadingCanvas, "AdWaitPanel", UI::kCenter, {520, 160}, {}, false);
  UI::CreateText(wait, "AdWaitText", UI::kCenter, {480, 60}, {}, "An ad is coming", 32);
  hooks.AdWAitPanel = wait;
}

}  // namespace

void BuildFrontendMenuFixture(Scene& scene) {
  look::AddCamera(scene);
  // MainMenu looks up the toolkit's sound manager in Start and again in Update, and reports it
  // missing each time it is not found.
  toolkit::AddToolKit(scene);
  GameObject& object = scene.CreateObject("MainMenu");
  auto& menu = object.AddComponent<MainMenu>();
  // New game and continue both load this one scene; the stored load flag and selected level tell
  // them apart.
  menu.levelSceneName = kGameplayScene;
  MenuParts parts{menu, Ref<MainMenu>(menu), UI::CreateCanvas(scene, "MenuCanvas")};
  GameObject& loadingCanvas = UI::CreateCanvas(scene, "LoadingCanvas", 20);
  // Settings and level selection come before the menu panel, whose buttons take references to
  // both.
  GameObject& settings = AddSettingsPanel(parts);
  GameObject& levels = AddLevelSelection(parts, loadingCanvas);
  AddMenuPanel(parts, settings, levels);
  AddRemoveAdsOffer(parts);
  AddLoadingObject(parts, loadingCanvas);
  AddStartGameSequence(scene, menu);
  AddMenuAdHooks(object, parts, loadingCanvas);
}

}  // namespace game
