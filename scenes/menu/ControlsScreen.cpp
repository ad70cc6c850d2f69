// Controls: every keyboard action with its two keys, each key a button that waits for a new
// one, and the game controller's button beside them; a line telling what happened; back to the
// settings and the default keys along the bottom.
#include <string>

#include "platform/core/KeyBindings.h"
#include "platform/core/Scene.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/KeyBindingStore.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"
#include "toolkit/KeyRebinder.h"

namespace scenes::menu {

using namespace platform;
using game::KeyRebinder;

namespace {
// The parts of a row fill the column exactly: 170 for the label, two keys of 112 with a gap of 8
// before each, another gap and 78 for the pad make 496. Widening one part means narrowing another
// or raising kColumnWidth.
constexpr float kColumnWidth = 496, kLabelWidth = 170, kKeyWidth = 112, kGap = 8, kPadWidth = 78;
constexpr float kRowHeight = 52, kRowStep = 60, kTop = -110;
// Comes to 170 + 240 + 8 = 418. The 2 stands for the keys of an action, so it has to change
// together with KeyBindings::kMaxKeys and the header titles.
constexpr float kPadX = kLabelWidth + 2 * (kGap + kKeyWidth) + kGap;

// The action is more than a caption: it names the row's objects, looks up the label through
// ActionLabel and identifies the slot to the rebinder. The pad text is only displayed.
struct Row {
  const char* action;
  const char* pad;  // what the window's game controller mapping gives it
};
// Walking and the book on the left, the rest on the right.
constexpr Row kLeftColumn[] = {{"Forward", "L stick"}, {"Back", "L stick"},    {"Left", "L stick"},
                               {"Right", "L stick"},   {"PageBack", "LB"}, {"PageOn", "RB"}};
// AddColumn takes its row count from the array's length, so a new action needs just an entry here.
// Six rows already reach down to -410, and the message line and the buttons lie below them.
constexpr Row kRightColumn[] = {{"Interact", "A"}, {"Drop", "X"}, {"Crouch", "Y / L3"}, {"Leave", "B"}, {"Pause", "Start"}};

Text& MutedText(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 at,
                const std::string& text, TextAnchor alignment) {
  Text& t = UI::CreateText(parent, name, anchor, size, at, text, 22);
  t.alignment = alignment;
  t.color = look::kMuted;
  t.raycastTarget = false;
  return t;
}

// Builds the label, the key buttons and the pad text of one action, and registers one rebinder
// slot for each key button. The buttons start without a caption; the slot carries the text object
// so that the rebinder can fill it.
void AddRow(GameObject& card, KeyRebinder& rebinder, const Row& entry, float x, float y) {
  const std::string action = entry.action;
  GameObject& row = UI::CreateElement(card, "Keys" + action, UI::kTop, {kColumnWidth, kRowHeight}, {x, y}).gameObject();
  MutedText(row, "Keys" + action + "Label", UI::kLeft, {kLabelWidth, kRowHeight}, {0, 0}, game::ActionLabel(action),
            TextAnchor::MiddleLeft);
  for (size_t index = 0; index < KeyBindings::kMaxKeys; ++index) {
    std::string name = "Key" + action + std::to_string(index);
    Button& button = look::Choice(row, name, UI::kLeft, {kKeyWidth, kRowHeight},
                                  {kLabelWidth + kGap + float(index) * (kKeyWidth + kGap), 0}, "");
    // A choice button can carry a highlight for the picked option. Keys are not options to pick
    // between, so it is switched off here.
    if (Transform* highlight = button.transform().Find("Highlight")) highlight->gameObject().SetActive(false);
    if (Text* caption = button.GetComponentInChildren<Text>(true)) caption->fontSize = 22;
    look::Clicks(button);
    // The slot count is read before the slot is appended, so the number bound to the button is the
    // index its slot is about to get. Forward's keys become 0 and 1, Back's 2 and 3, and the right
    // column starts at 12. Swapping these two lines would make each button listen for its
    // neighbour's slot.
    button.onClick.Add(Ref<KeyRebinder>(rebinder), &KeyRebinder::Listen, int(rebinder.slots.size()));
    rebinder.slots.push_back({action, index, button.GetComponentInChildren<Text>(true)});
  }
  MutedText(row, "Pad" + action, UI::kLeft, {kPadWidth, kRowHeight}, {kPadX, 0}, entry.pad, TextAnchor::MiddleCenter);
}

// The first action goes into the header's name, which keeps the two columns' objects apart:
// "KeysHeaderForward" and "KeysHeaderInteract". The titles use the same offsets as the keys in
// AddRow, so a change to one layout has to be made in the other.
template <size_t N>
void AddColumn(GameObject& card, KeyRebinder& rebinder, const Row (&rows)[N], float x) {
  std::string name = "KeysHeader" + std::string(rows[0].action);
  GameObject& header = UI::CreateElement(card, name, UI::kTop, {kColumnWidth, 30}, {x, kTop + 42}).gameObject();
  const char* titles[KeyBindings::kMaxKeys] = {"Key", "Also"};
  for (size_t index = 0; index < KeyBindings::kMaxKeys; ++index)
    MutedText(header, name + std::to_string(index), UI::kLeft, {kKeyWidth, 30},
              {kLabelWidth + kGap + float(index) * (kKeyWidth + kGap), 0}, titles[index], TextAnchor::MiddleCenter);
  MutedText(header, name + "Pad", UI::kLeft, {kPadWidth, 30}, {kPadX, 0}, "Pad", TextAnchor::MiddleCenter);
  for (size_t i = 0; i < N; ++i) AddRow(card, rebinder, rows[i], x, kTop - float(i) * kRowStep);
}

// Both buttons sit along the card's bottom edge. Back shows the settings and hides this screen,
// and its CancelButton marks it as the one for the cancel action.
void AddActions(GameObject& card, GameObject& screen, GameObject& settings, KeyRebinder& rebinder) {
  Button& back = look::Secondary(card, "ControlsBackButton", UI::kBottomLeft, {220, look::kButtonHeight}, {32, 28},
                                 "Back");
  look::Clicks(back);
  look::Switches(back, settings, screen);
  back.gameObject().AddComponent<CancelButton>();
  Button& defaults = look::Secondary(card, "DefaultKeysButton", UI::kBottomRight, {260, look::kButtonHeight},
                                     {-32, 28}, "Default keys");
  look::Clicks(defaults);
  defaults.onClick.Add(Ref<KeyRebinder>(rebinder), &KeyRebinder::RestoreDefaults);
}
}  // namespace

// Returns the screen so that the caller can connect a button that opens it. The rebinder is
// created before the columns because both append their slots to it, left column first.
GameObject& AddControlsScreen(MenuScene& m, GameObject& settings) {
  GameObject& screen = look::Backdrop(m.canvas, "ControlsPanel", false, 0.55f);
  GameObject& card = look::Panel(screen, "ControlsCard", UI::kCenter, {1040, 610}, {0, -40}, true);
  look::Title(card, "ControlsTitle", "Controls", 24);
  auto& rebinder = card.AddComponent<KeyRebinder>();
  // Each column is 496 wide and centred 256 from the middle, which leaves 16 between the two and
  // 16 to either edge of the 1040 card.
  AddColumn(card, rebinder, kLeftColumn, -256);
  AddColumn(card, rebinder, kRightColumn, 256);
  Text& message = UI::CreateText(card, "ControlsMessage", UI::kBottom, {960, 40}, {0, 112}, "", 24);
  message.color = look::kAmber;
  message.raycastTarget = false;
  rebinder.message = message;
  AddActions(card, screen, settings, rebinder);
  return screen;
}

}  // namespace scenes::menu
