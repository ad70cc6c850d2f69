/*
 * Builds one settings row: a label on the left and, in the width that remains, one equal button
 * for each choice. A StoredChoice on the row carries the preference key, the value for an absent
 * preference and the buttons. A press hands the button's position to that component, so the order
 * of the names, the buttons and the indexes must stay the same.
 */
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"
#include "toolkit/StoredChoice.h"

namespace scenes::menu {

using namespace platform;

GameObject& AddChoiceRow(GameObject& card, const ChoiceRow& choice, Vector2 at, float width, float labelWidth) {
  constexpr float kGap = 8, kHeight = 44;
  GameObject& row = UI::CreateElement(card, choice.prefix + "Row", UI::kTop, {width, kHeight}, at).gameObject();
  Text& label = UI::CreateText(row, choice.prefix + "Label", UI::kLeft, {labelWidth, kHeight}, {0, 0}, choice.text, 24);
  label.alignment = TextAnchor::MiddleLeft;
  label.color = look::kMuted;
  label.raycastTarget = false;
  auto& stored = row.AddComponent<game::StoredChoice>();
  stored.key = choice.key;
  stored.absentValue = choice.absentValue;
  const float count = float(choice.names.size());
  // One gap goes before each button. With width 680, label 220 and two names, (680 - 220 - 16) / 2
  // gives 222, so the buttons start at 228 and 458 and the last ends exactly at 680.
  const float buttonWidth = (width - labelWidth - kGap * count) / count;
  for (int i = 0; i < int(choice.names.size()); ++i) {
    Button& button = look::Choice(row, choice.prefix + std::to_string(i), UI::kLeft, {buttonWidth, kHeight},
                                  {labelWidth + kGap + float(i) * (buttonWidth + kGap), 0}, choice.names[size_t(i)]);
    if (Text* caption = button.GetComponentInChildren<Text>(true)) caption->fontSize = 21;
    button.onClick.Add(Ref<game::StoredChoice>(stored), &game::StoredChoice::Choose, i);
    look::Clicks(button);
    stored.buttons.push_back(button.gameObject());
  }
  return row;
}

}  // namespace scenes::menu
