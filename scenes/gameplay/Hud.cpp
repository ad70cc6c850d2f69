/*
 * Builds the gameplay interface on one canvas and wires it in both directions: buttons call the
 * controller and the inventory or raise named inputs, while the controller and the player's parts
 * receive handles to the widgets they work with. BuildHud first fills the "ui" layer with touch
 * controls, prompts and the ad countdown, then adds the fades, the captions and last the panels.
 * That order is also the drawing order, so moving a call changes what covers what. The rig's ray,
 * inventory, player and camera must exist beforehand, since they are used without a check.
 */
#include "scenes/gameplay/Hud.h"

#include <memory>

#include "ads/InGameAds.h"
#include "ads/ToolKit_Firebase_Events.h"
#include "frontend/SceneLoader.h"
#include "frontend/loading.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/TaskTargetMarker.h"
#include "interaction/Interact.h"
#include "interaction/Inventory.h"
#include "interaction/ShortNotice.h"
#include "platform/animation/Animation.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/render/Palette.h"
#include "platform/ui/BlockingPanel.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSize.h"
#include "platform/ui/TouchLookArea.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VirtualButton.h"
#include "player/FloatingStick.h"
#include "player/JoystickControll.h"
#include "player/KeysHint.h"
#include "player/LookSensitivity.h"
#include "player/PlayerController.h"
#include "scenes/gameplay/PlayerRig.h"
#include "toolkit/ShowFor.h"
#include "toolkit/ShownWith.h"

namespace scenes {

using namespace platform;

namespace {

using Events = game::ToolKit_Firebase_Events::Events;

const Color kPanelColor = Palette::kPanel;
const Color kButtonColor{0.16f, 0.18f, 0.24f, 0.9f};
const Color kPrimaryColor{0.72f, 0.46f, 0.2f, 0.95f};

SpritePtr PanelSprite() {
  // Made on the first call and shared by every backing that asks for it, so a change to this
  // sprite would show on all of them.
  static SpritePtr sprite = Sprites::RoundedRect("hud-panel", 256, 256, 28, kPanelColor);
  return sprite;
}

GameObject& Panel(GameObject& parent, const std::string& name, Vector2 size, const std::string& title,
                  Events screen = Events(-1)) {
  Image& backing = UI::CreateImage(parent, name, UI::kCenter, size, {}, PanelSprite());
  GameObject& panel = backing.gameObject();
  UI::CreateText(panel, "Title", UI::kTop, {size.x - 40, 70}, {0, -20}, title, 40);
  // The default of -1 means the panel reports no screen; the test is for zero or more, so an event
  // whose value is 0 still counts.
  if (int(screen) >= 0) panel.AddComponent<game::ToolKit_Firebase_Events>().FirebaseEvents = screen;
  // Every panel stops play while it is up: the pointer is freed for its buttons.
  panel.AddComponent<BlockingPanel>();
  // Built hidden: a panel has no say over play or the pointer until something activates it.
  panel.SetActive(false);
  return panel;
}

// Enter presses `main`, Esc presses `back`.
void PanelKeys(GameObject& panel, Button* main, Button* back) {
  // Relies on the BlockingPanel that Panel adds, so pass only panels made there. A null button
  // leaves its key with nothing to press.
  BlockingPanel& keys = *panel.GetComponent<BlockingPanel>();
  keys.mainButton = main;
  keys.backButton = back;
}

Button& PanelButton(GameObject& panel, const std::string& name, const std::string& label, Vector2 position,
                    bool primary = false, Vector2 size = {260, 72}) {
  // Positions count from the middle of the panel's bottom edge, so a larger y is a higher row.
  Button& button = UI::CreateButton(panel, name, UI::kBottom, size, position, label);
  if (Image* image = button.GetComponent<Image>()) image->color = primary ? kPrimaryColor : kButtonColor;
  return button;
}

// A full-screen image whose alpha the named clips drive.
Animation& Overlay(GameObject& canvas, const std::string& name, Color color,
                   std::initializer_list<std::tuple<const char*, float, float, float>> clips, bool startShown) {
  Image& image = UI::CreateImage(canvas, name, UI::kCenter, {1280, 720}, {}, nullptr, color);
  image.rectTransform().Stretch(0);
  // The overlay covers the whole screen even when its alpha is 0, so it must let touches through
  // to the controls beneath.
  image.raycastTarget = false;
  Animation& animation = image.gameObject().AddComponent<Animation>();
  for (auto [clipName, from, to, seconds] : clips) {
    // The last alpha is held once a clip ends, so a screen faded to black stays black until
    // another clip plays.
    auto clip = std::make_shared<AnimationClip>(clipName, WrapMode::ClampForever);
    // The curve replaces the alpha outright and leaves red, green and blue alone; the alphas in a
    // clip are final values, not fractions of the overlay colour's own alpha.
    clip->SetCustomCurve("", [](GameObject& o, float alpha) {
      if (Image* i = o.GetComponent<Image>()) i->color.a = alpha;
    }, AnimationCurve::Linear(0, from, seconds, to));
    animation.AddClip(clip);
  }
  image.color.a = startShown ? color.a : 0.0f;
  return animation;
}

// A pulsing overlay: the clip loops between two alphas.
void AddPulse(Animation& animation, const char* name, float low, float high, float period) {
  // The first and last keys are equal, so the loop has no jump. With 0.15, 0.45 and a period of
  // 2.2 the alpha climbs for 1.1 seconds and sinks for 1.1.
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Loop);
  clip->SetCustomCurve("", [](GameObject& o, float alpha) {
    if (Image* i = o.GetComponent<Image>()) i->color.a = alpha;
  }, AnimationCurve::Smooth({{0, low}, {period * 0.5f, high}, {period, low}}));
  animation.AddClip(clip);
}

// Action buttons: 110 units round, 130 apart, a label under each no wider than the gap between two
// buttons, so no label reaches a neighbour; the lower row stands at 80.
constexpr float kButtonSide = 110, kLabelWidth = 120, kLabelDrop = 28, kLowerRow = 80;
// This comes to 80 + 110 + 28 + 10 = 228. The lower buttons end at 190 and the upper labels hang
// down to 200, which leaves 10 units clear between the rows.
constexpr float kUpperRow = kLowerRow + kButtonSide + kLabelDrop + 10;

// A round button that holds a named input while pressed, with its icon and a label under it.
GameObject& HoldButton(GameObject& parent, const std::string& name, const std::string& input, Vector2 position,
                       IconShape icon, const std::string& label) {
  Image& image = UI::CreateImage(parent, name, UI::kBottomRight, {kButtonSide, kButtonSide}, position,
                                 Sprites::Circle("hud-round", 128, {0.1f, 0.11f, 0.15f, 0.72f}));
  image.gameObject().AddComponent<VirtualButton>().buttonName = input;
  Image& symbol = UI::CreateImage(image.gameObject(), "Icon", UI::kCenter, {60, 60}, {}, Sprites::Icon(icon, 64, Color::white()));
  // The icon, like the label below, ignores touches so that a press on it reaches the backing,
  // which holds the VirtualButton.
  symbol.raycastTarget = false;
  if (!label.empty()) {
    Text& caption = UI::CreateText(image.gameObject(), "Label", UI::kBottom, {kLabelWidth, 30}, {0, -kLabelDrop}, label, 20);
    caption.raycastTarget = false;
    caption.color = {0.85f, 0.87f, 0.92f, 0.9f};
  }
  return image.gameObject();
}

// The icon and label appear only while the game shows the button's backing.
void FollowBacking(GameObject& button) {
  // The icon and the label are separate images and texts, so hiding the backing's Image alone
  // would leave them on screen. A missing part is skipped, which lets buttons without a label pass
  // through here.
  Ref<Image> backing(button.GetComponent<Image>());
  for (const char* part : {"Icon", "Label"})
    if (Transform* t = button.transform().Find(part)) t->gameObject().AddComponent<game::ShownWith>().source = backing;
}

void TouchControls(Scene& scene, GameObject& panel, game::GameControll& controller, PlayerRig& rig) {
  // Looking: the right half of the screen, under the buttons.
  Image& look = UI::CreateImage(panel, "LookArea", UI::kRight, {640, 720}, {}, nullptr, Color::clear());
  // Anchored from the middle to the right edge with no extra size, the area is half the screen at
  // any width; the 640 by 720 it was created with no longer matters. It is made before the buttons
  // so that they lie over it.
  look.rectTransform().anchorMin = {0.5f, 0};
  look.rectTransform().anchorMax = {1, 1};
  look.rectTransform().sizeDelta = {0, 0};
  look.gameObject().AddComponent<TouchLookArea>();

  // Under the stick: where a floating stick may be brought by the thumb.
  Image& floatArea = UI::CreateImage(panel, "FloatingStickArea", UI::kBottomLeft, {560, 480}, {}, nullptr, Color::clear());
  Image& border = UI::CreateImage(panel, "Joystick", UI::kBottomLeft, {220, 220}, {70, 70},
                                  Sprites::Ring("hud-ring", 256, 10, {1, 1, 1, 0.45f}));
  // With the pivot moved to the centre the position has to be restated: a ring 220 wide whose
  // corner is at 70 has its centre at 70 + 110 = 180.
  border.rectTransform().pivot = {0.5f, 0.5f};
  border.rectTransform().anchoredPosition = {180, 180};
  Image& knob = UI::CreateImage(border.gameObject(), "Knob", UI::kCenter, {96, 96}, {},
                                Sprites::Circle("hud-knob", 128, {1, 1, 1, 0.6f}));
  knob.raycastTarget = false;
  // The stick's logic sits on the ring, and the larger area beneath only holds a reference to it,
  // so the ring must be made before this line.
  floatArea.gameObject().AddComponent<game::FloatingStick>().stick =
      border.gameObject().AddComponent<game::JoystickControll>();

  GameObject& interact = HoldButton(panel, "InteractButton", "Interact", {-60, kUpperRow}, IconShape::Hand, "Interact");
  // Hidden at first and handed to the ray as a whole object, so its icon and label come and go
  // with it.
  interact.SetActive(false);
  rig.ray->interactButton = interact;

  // The inventory's drop icon, and the controller's put-down-here button.
  GameObject& drop = HoldButton(panel, "DropButton", "Drop", {-190, kLowerRow}, IconShape::Close, "Drop");
  // The inventory gets only the Image, not the object, which is why the icon and label need
  // FollowBacking.
  rig.inventory->DropButton = drop.GetComponent<Image>();
  FollowBacking(drop);
  Button& putDown = UI::CreateButton(panel, "dropBtn", UI::kBottom, {300, 72}, {0, 160}, "Put the baby down");
  // Calls the inventory directly, where the round button above raises the "Drop" input instead.
  putDown.onClick.Add(Ref<game::Inventory>(rig.inventory), &game::Inventory::DropItem);
  putDown.gameObject().SetActive(false);
  controller.dropBtn = putDown.gameObject();

  GameObject& crouch = HoldButton(panel, "CrouchButton", "Crouch", {-60, kLowerRow}, IconShape::ArrowDown, "Crouch");
  // Found by the name HoldButton gives its symbol and used without a check, so renaming that child
  // there breaks this line.
  Image& stand = *crouch.transform().Find("Icon")->GetComponent<Image>();
  // Lies on the same spot as the first icon; the player gets both, and nothing here chooses
  // between them.
  Image& crouched = UI::CreateImage(crouch, "CrouchedIcon", UI::kCenter, {60, 60}, {}, Sprites::Icon(IconShape::ArrowUp, 64, Color::white()));
  crouched.raycastTarget = false;
  rig.player->imageStand = stand;
  rig.player->imageCrouch = crouched;

  GameObject& unhide = HoldButton(panel, "UnhideButton", "Unhide", {-190, kUpperRow}, IconShape::Eye, "Leave");
  rig.player->imageExitHidePlace = unhide.GetComponent<Image>();
  FollowBacking(unhide);

  GameObject& pause = HoldButton(panel, "PauseButton", "Pause", {0, 0}, IconShape::Pause, "");
  RectTransform& pauseRect = *pause.GetComponent<RectTransform>();
  // HoldButton lays everything out from the bottom right, so anchor, pivot, size and position are
  // all replaced here. At 84 units the button still holds the 60 unit icon.
  pauseRect.SetAnchor(UI::kTopRight);
  pauseRect.pivot = UI::kTopRight;
  pauseRect.sizeDelta = {84, 84};
  pauseRect.anchoredPosition = {-24, -24};
  (void)scene;
}

// The task target's outline, under every prompt.
void TargetRing(GameObject& ui, game::GameControll& controller) {
  Image& ring = UI::CreateImage(ui, "TargetRing", UI::kBottomLeft, {96, 96}, {},
                                Sprites::Ring("hud-target-ring", 256, 14, {1, 1, 1, 0.85f}));
  // Anchored at the bottom left with a central pivot, the ring's position is the place of its
  // centre measured from the screen's corner.
  ring.rectTransform().pivot = {0.5f, 0.5f};
  ring.raycastTarget = false;
  ring.gameObject().SetActive(false);
  // Sits on the "ui" object and not on the ring, because the ring is inactive at first and a
  // component on it would sleep along with it.
  game::TaskTargetMarker& marker = ui.AddComponent<game::TaskTargetMarker>();
  marker.controller = controller;
  marker.ring = ring;
}

void Prompts(GameObject& ui, game::GameControll& controller, PlayerRig& rig) {
  // Clear of the replay button at its right; taller with the text size (see PreferredTextSize).
  controller.Discription = UI::CreateText(ui, "Discription", UI::kTop, {880, 80}, {0, -24}, "", 36);
  // Long tasks wrap downwards from the top edge, so no line runs off the screen at a large size.
  controller.Discription->alignment = TextAnchor::UpperCenter;
  controller.Discription->gameObject().AddComponent<PreferredTextSize>();
  // At 70 below the middle and 52 high, it covers 44 to 96 below the crosshair; the info bar, at
  // 110 and 64 high, covers 78 to 142 above it.
  Image& nameBar = UI::CreateImage(ui, "InteractBar", UI::kCenter, {360, 52}, {0, -70}, PanelSprite());
  nameBar.raycastTarget = false;
  // The ray gets the bar and its text separately: one to show or hide, the other to write in.
  rig.ray->InteractBar = nameBar.gameObject();
  rig.ray->barTxt = UI::CreateText(nameBar.gameObject(), "barTxt", UI::kCenter, {340, 48}, {}, "", 26);
  nameBar.gameObject().SetActive(false);
  // Above the crosshair: the name bar is below it and the put-down button lower still.
  Image& info = UI::CreateImage(ui, "infoBar", UI::kCenter, {700, 64}, {0, 110}, PanelSprite());
  info.raycastTarget = false;
  controller.infoBar = info.gameObject();
  controller.infoBarTxt = UI::CreateText(info.gameObject(), "infoBarTxt", UI::kCenter, {680, 60}, {}, "", 26);
  // The notice works on the same text the controller writes to, so that text has to be created
  // first. It also takes the camera's transform as its view.
  game::ShortNotice& passing = info.gameObject().AddComponent<game::ShortNotice>();
  passing.text = controller.infoBarTxt;
  passing.view = rig.camera->transform();
  info.gameObject().SetActive(false);
  Text& find = UI::CreateText(ui, "findTheBabyTxt", UI::kTop, {600, 50}, {0, -100}, "Find the baby", 30);
  find.color = Palette::kLampShade;
  find.gameObject().SetActive(false);
  controller.findTheBabyTxt = find.gameObject();
  // A crosshair dot, so the player sees where the ray points.
  Image& dot = UI::CreateImage(ui, "Crosshair", UI::kCenter, {8, 8}, {}, Sprites::Circle("hud-dot", 16, {1, 1, 1, 0.7f}));
  dot.raycastTarget = false;
}

void PausePanel(GameObject& canvas, game::GameControll& controller, Hud& hud) {
  GameObject& panel = Panel(canvas, "pausePanel", {760, 600}, "Paused", Events::PauseScreen);
  UI::CreateText(panel, "VolumeLabel", UI::kTop, {300, 40}, {-180, -110}, "Volume", 26);
  // The last three numbers are the lowest, the highest and the starting value, so the volume
  // starts at full.
  controller.volumeSlider = UI::CreateSlider(panel, "volumeSlider", UI::kTop, {360, 36}, {120, -112}, 0, 1, 1);
  UI::CreateText(panel, "SensitivityLabel", UI::kTop, {300, 40}, {-180, -170}, "Look speed", 26);
  controller.sensitivitySlider = UI::CreateSlider(panel, "sensitivitySlider", UI::kTop, {360, 36}, {120, -172},
                                                  game::kMinLookSensitivity, game::kMaxLookSensitivity,
                                                  game::kDefaultLookSensitivity);
  Text& keys = UI::CreateText(panel, "Keys", UI::kCenter, {680, 130}, {0, -10}, "", 20);
  keys.color = {0.8f, 0.82f, 0.88f, 1};
  keys.gameObject().AddComponent<game::KeysHint>().text = keys;
  Ref<game::GameControll> c(controller);
  // The sliders have no callbacks of their own here; their values are left in place until Apply
  // calls the controller.
  PanelButton(panel, "ApplyButton", "Apply", {-140, 170}).onClick.Add(c, &game::GameControll::ConfigureApply);
  Button& resume = PanelButton(panel, "ResumeButton", "Resume", {140, 170}, true);
  resume.onClick.Add(c, &game::GameControll::PauseGame);
  // Enter and Esc both press Resume, so neither key can leave or restart the night by accident.
  PanelKeys(panel, &resume, &resume);
  Button& save = PanelButton(panel, "SaveButton", "Save and leave", {-140, 80});
  // No click action is attached here: the button goes out through the Hud so that the caller can
  // add one.
  hud.saveButton = save.gameObject();
  // A lambda is needed to pass the argument 0, and it checks the Ref because the controller may be
  // gone by the time of the click.
  PanelButton(panel, "LeaveButton", "Leave", {140, 80}).onClick.Add([c] {
    if (c) c->MainMenuExit(0);
  });
  // Counted from the panel's bottom, this button fills 10 to 70, the row above it 80 to 152 and
  // the top row 170 to 242, so none overlap.
  PanelButton(panel, "RestartButton", "Restart", {0, 10}, false, {220, 60}).onClick.Add(c, &game::GameControll::Restart);
  controller.pausePanel = panel;
}

// "An ad is coming...": a strip below the panels it comes with (the short-break pop-up, the win
// and game-over panels), so it never covers their buttons, and above the banner, clear of the
// medium rectangle at the top.
GameObject& AdWaitStrip(GameObject& canvas) {
  // Covers 84 to 148 units above the screen's bottom. On a screen 720 units high, a centred panel
  // of 360 ends at 180, so the strip stays below it.
  Image& strip = UI::CreateImage(canvas, "AdWAitPanel", UI::kBottom, {520, 64}, {0, 84}, PanelSprite());
  UI::CreateText(strip.gameObject(), "Title", UI::kCenter, {500, 56}, {}, "An ad is coming...", 30).raycastTarget =
      false;
  // The ad follows it: the pointer is freed already, for the ad's Close.
  strip.gameObject().AddComponent<BlockingPanel>();
  strip.gameObject().SetActive(false);
  return strip.gameObject();
}

void EndPanels(GameObject& canvas, game::GameControll& controller) {
  Ref<game::GameControll> c(controller);
  // Shared by the game-over and win panels; the Ref is copied into each click handler and tested
  // there.
  auto leave = [c] {
    if (c) c->MainMenuExit(0);
  };
  GameObject& over = Panel(canvas, "gameOverPanel", {640, 360}, "It caught you", Events::GameOverScreen);
  Button& again = PanelButton(over, "RestartButton", "Try again", {-140, 40}, true);
  again.onClick.Add(c, &game::GameControll::Restart);
  PanelButton(over, "MenuButton", "Menu", {140, 40}).onClick.Add(leave);
  // Enter tries again, but Esc has no button, so leaving for the menu takes a deliberate press.
  PanelKeys(over, &again, nullptr);
  controller.gameOverPanel = over;

  GameObject& win = Panel(canvas, "gameWinPanel", {640, 360}, "The baby is asleep. Well done.", Events::GameCompleteScreen);
  Button& next = PanelButton(win, "NextButton", "Next night", {-140, 40}, true);
  next.onClick.Add(c, &game::GameControll::Next);
  PanelButton(win, "MenuButton", "Menu", {140, 40}).onClick.Add(leave);
  PanelKeys(win, &next, nullptr);
  controller.gameWinPanel = win;

  // This panel has no buttons and no keys, so no press on it closes it; the controller holds its
  // handle.
  GameObject& goodbye = Panel(canvas, "lastNightPanel", {640, 300}, "That was the last night");
  UI::CreateText(goodbye, "Message", UI::kCenter, {560, 120}, {0, -30},
                 "The family is home and the baby sleeps soundly. Thank you for sitting.", 28)
      .raycastTarget = false;
  controller.lastNightPanel = goodbye;

  GameObject& offer = Panel(canvas, "IAPpopup", {640, 320}, "Unlock every night, no ads");
  PanelButton(offer, "UnlockButton", "Unlock everything", {-130, 40}, true, {300, 72})
      .onClick.Add(c, &game::GameControll::UnlockEverything);
  Ref<GameObject> offerRef(offer);
  // Placed by centres, the wide button covers -280 to 20 and this one 70 to 270, both inside the
  // panel's half width of 320. Changing either width means moving a centre.
  Button& notNow = PanelButton(offer, "CloseButton", "Not now", {170, 40}, false, {200, 72});
  // Only hides the panel, so the controller's handle stays good and the offer can be shown again.
  notNow.onClick.Add([offerRef] {
    if (offerRef) offerRef->SetActive(false);
  });
  // Enter never takes the offer by accident; Esc declines it.
  PanelKeys(offer, nullptr, &notNow);
  controller.IAPpopup = offer;

  GameObject& popup = Panel(canvas, "AdPopup", {560, 300}, "Time for a short break");
  Ref<GameObject> popupRef(popup);
  Button& resume = PanelButton(popup, "ContinueButton", "Continue", {0, 40}, true);
  resume.onClick.Add([popupRef] {
    if (popupRef) popupRef->SetActive(false);
  });
  // Both keys press Continue, as there is nothing else to choose here.
  PanelKeys(popup, &resume, &resume);
  controller.AdPopup = popup;

  controller.AdWAitPanel = AdWaitStrip(canvas);
}

// The loading panels: leaving for the menu (through "SceneName") and loading the level again.
void LoadingPanels(GameObject& canvas, game::GameControll& controller) {
  GameObject& leaving = Panel(canvas, "LoadingPanel", {640, 220}, "Loading...");
  Image& bar = UI::CreateImage(leaving, "LoadingBar", UI::kBottom, {520, 24}, {0, 50}, nullptr, Palette::kLampShade);
  // A filled image draws only a fraction of its width, which is how the bar shows progress; at 0
  // it is empty.
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  leaving.AddComponent<game::SceneLoader>().loadingBar = bar;
  controller.LoadingPanel = leaving;

  GameObject& restart = Panel(canvas, "restartPanel", {640, 220}, "Starting the night again...");
  Image& restartBar = UI::CreateImage(restart, "LoadingBar", UI::kBottom, {520, 24}, {0, 50}, nullptr, Palette::kLampShade);
  restartBar.type = Image::Type::Filled;
  restartBar.fillMethod = Image::FillMethod::Horizontal;
  game::loading& loader = restart.AddComponent<game::loading>();
  // This loader has its scene fixed here, as starting the night again always loads the same one.
  loader.sceneName = "Gameplay";
  loader.FillBar = restartBar;
  controller.restartPanel = restart;
}

void Overlays(GameObject& canvas, game::GameControll& controller) {
  // Starts opaque, so the scene opens in black until a clip clears it. Mind the directions: "Fade"
  // and "FadeOut" take the black away, from 1 to 0, and "FadeIn" brings it on.
  Animation& fade = Overlay(canvas, "fadeScreen", Color::black(),
                            {{"Fade", 1, 0, 2.0f}, {"FadeOut", 1, 0, 1.0f}, {"FadeIn", 0, 1, 0.8f}}, true);
  controller.fadeScreen = fade;
  // These strings must match the clip names above exactly, since the controller knows the clips
  // only by name.
  controller.fadeOutAnimName = "FadeOut";
  controller.fadeInAnimName = "FadeIn";
  // Dying uses the clip that goes to black, while the hide-and-die name below uses the one that
  // clears it.
  controller.fadeDieAnimName = "FadeIn";
  controller.fadeHideDieAnimName = "FadeOut";

  // Starts at alpha 0, and its clips go no higher than 0.45, so the 0.55 in the colour is never
  // reached; change the clips to change the strength.
  Animation& blood = Overlay(canvas, "bloodScreen", {0.55f, 0.02f, 0.03f, 0.55f}, {{"BloodFade", 0.45f, 0, 1.5f}}, false);
  AddPulse(blood, "BloodPulse", 0.15f, 0.45f, 2.2f);
  controller.bloodScreen = blood;
  controller.bloodPulsingAnimName = "BloodPulse";
  controller.bloodFadeAnimName = "BloodFade";

  Image& lives = UI::CreateImage(canvas, "lifesCountScreen", UI::kCenter, {420, 220}, {}, PanelSprite());
  Animation& livesAnimation = lives.gameObject().AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("LifesCount", WrapMode::Once);
  // Grows from 0.6 to slightly over full size at 0.3 seconds and settles at 1 by 0.5. The vertical
  // curve below has the same keys, so the box keeps its proportions.
  clip->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Smooth({{0, 0.6f}, {0.3f, 1.05f}, {0.5f, 1}}));
  clip->SetCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Smooth({{0, 0.6f}, {0.3f, 1.05f}, {0.5f, 1}}));
  livesAnimation.AddClip(clip);
  // Must stay longer than the half second of the growing clip, or the count would vanish before it
  // settles.
  lives.gameObject().AddComponent<game::ShowFor>().seconds = 2.8f;
  lives.gameObject().AddComponent<BlockingPanel>();
  Text& count = UI::CreateText(lives.gameObject(), "Count", UI::kCenter, {300, 120}, {0, 10}, "", 96);
  count.color = Palette::kDanger;
  UI::CreateText(lives.gameObject(), "Label", UI::kBottom, {380, 40}, {0, 20}, "lives left", 28);
  lives.gameObject().SetActive(false);
  controller.lifesCountScreen = livesAnimation;
}

void AdCountdown(GameObject& ui) {
  Image& frame = UI::CreateImage(ui, "AdCountdown", UI::kTopLeft, {240, 56}, {24, -24}, PanelSprite());
  UI::CreateText(frame.gameObject(), "Label", UI::kLeft, {150, 40}, {12, 0}, "Ad soon", 22).alignment = TextAnchor::MiddleLeft;
  Image& filler = UI::CreateImage(frame.gameObject(), "Filler", UI::kRight, {80, 12}, {-14, 0}, nullptr, Palette::kLampShade);
  filler.type = Image::Type::Filled;
  filler.fillMethod = Image::FillMethod::Horizontal;
  frame.gameObject().SetActive(false);
  // Put on "ui" for the same reason as the target marker: the frame it shows is inactive at first.
  game::InGameAds& countdown = ui.AddComponent<game::InGameAds>();
  countdown.adTime = 90;
  countdown.adTimerImage = frame.gameObject();
  countdown.filler = filler;
}

}  // namespace

Hud BuildHud(Scene& scene, game::GameControll& controller, PlayerRig& rig) {
  Hud hud;
  GameObject& canvas = UI::CreateCanvas(scene, "HUD", 0);
  hud.canvas = canvas;
  GameObject& ui = UI::CreateElement(canvas, "ui", UI::kCenter, {1280, 720}).gameObject();
  // Stretching makes the layer fill the canvas with no margin, whatever the screen's shape, and
  // overrides the 1280 by 720 above.
  ui.GetComponent<RectTransform>()->Stretch(0);
  ui.AddComponent<game::ToolKit_Firebase_Events>().FirebaseEvents = Events::GameplayScreen;
  controller.ui = ui;
  GameObject& controls = UI::CreateElement(ui, "gameControllPanel", UI::kCenter, {1280, 720}).gameObject();
  controls.GetComponent<RectTransform>()->Stretch(0);
  controller.gameControllPanel = controls;
  // Both names refer to one object, so hiding either panel hides all the touch controls.
  controller.mobileControllPanel = controls;
  TouchControls(scene, controls, controller, rig);
  TargetRing(ui, controller);
  Prompts(ui, controller, rig);
  AdCountdown(ui);

  // At the right edge above the buttons: the task text may run to three lines or more across the
  // top, and the ad countdown holds the top left.
  Text& detector = UI::CreateText(ui, "Detector", UI::kTopRight, {360, 44}, {-24, -300}, "Baby monitor", 24);
  // The text lies 300 to 344 units below the top. On a screen 720 units high the upper buttons end
  // at 228 + 110 = 338 from the bottom, or 382 from the top, so 38 units stay free between them.
  detector.alignment = TextAnchor::MiddleRight;
  detector.color = Palette::kPastelMint;
  detector.gameObject().SetActive(false);
  controller.Detector = detector.gameObject();
  // Handed out twice, to the controller and through the Hud, and both refer to the same object.
  hud.detectorText = detector.gameObject();

  Overlays(canvas, controller);
  // Over the fades, so a sound is read even in the dark; under the panels.
  Captions::AddTo(canvas);
  PausePanel(canvas, controller, hud);
  EndPanels(canvas, controller);
  LoadingPanels(canvas, controller);
  return hud;
}

}  // namespace scenes
