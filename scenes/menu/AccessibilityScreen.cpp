// Accessibility, reached from the settings screen: captions, the size of the task line and the
// captions, reduced flashing, and outlines on the task target; a sample caption shows the size.
#include "common/PrefKeys.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSize.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"

namespace scenes::menu {

using namespace platform;
namespace keys = game::keys;

namespace {
// Every row and the sample caption share this width, so the strip's edges line up with the rows
// above it.
constexpr float kRowWidth = 680, kLabelWidth = 220;

void AddRows(GameObject& card) {
  // Fields in order: object name prefix, label, preference key, button captions and the value to
  // assume when nothing is stored. That last number is an index into the captions, so captions and
  // the target outline start as "On" while text size and flashing start as "Normal".
  const ChoiceRow rows[] = {
      {"Captions", "Captions", keys::kCaptions, {"Off", "On"}, 1},
      {"TextSize", "Text size", keys::kTextSize, {"Normal", "Large", "Larger"}, 0},
      {"Flashing", "Flashing", keys::kReducedFlashing, {"Normal", "Reduced"}, 0},
      {"TargetOutline", "Target outline", keys::kTargetOutline, {"Off", "On"}, 1},
  };
  float y = -110;
  // The rows land at -110, -174, -238 and -302. A row is 44 high, so 20 units stay free between
  // two. A fifth row would land at -366 and run into the sample at -380.
  for (const ChoiceRow& row : rows) {
    AddChoiceRow(card, row, {0, y}, kRowWidth, kLabelWidth);
    y -= 64;
  }
}

// What a caption looks like at the chosen size.
void AddSample(GameObject& card) {
  Image& strip = UI::CreateImage(card, "CaptionSample", UI::kTop, {kRowWidth, 72}, {0, -380}, nullptr,
                                 {0, 0, 0, 0.78f});
  strip.raycastTarget = false;
  Text& words = UI::CreateText(strip.gameObject(), "CaptionSampleText", UI::kCenter, {kRowWidth, 72}, {},
                               "[door creaks open]", 26);
  words.raycastTarget = false;
  // The component is what ties this text to the chosen size; the 26 above is only the size it is
  // created with.
  words.gameObject().AddComponent<PreferredTextSize>();
}
}  // namespace

// The settings screen must already be set in the navigation, since it is taken from there at once.
// Switches takes the screen to show before the one to hide, so the opener and the back button pass
// the same pair in opposite order.
void AddAccessibilityScreen(MenuScene& m, Button& opener) {
  GameObject& settings = m.nav.toolKit_Main_Menu_Settings_Menu_Screen.Checked();
  GameObject& screen = look::Backdrop(m.canvas, "AccessibilityPanel", false, 0.55f);
  GameObject& card = look::Panel(screen, "AccessibilityCard", UI::kCenter, {820, 560}, {0, -40}, true);
  look::Title(card, "AccessibilityTitle", "Accessibility", 24);
  AddRows(card);
  AddSample(card);
  Button& back = look::Secondary(card, "AccessibilityBackButton", UI::kBottomLeft, {220, look::kButtonHeight},
                                 {32, 28}, "Back");
  look::Clicks(back);
  look::Switches(back, settings, screen);
  look::Clicks(opener);
  look::Switches(opener, screen, settings);
}

}  // namespace scenes::menu
