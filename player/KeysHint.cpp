/*
 * Composes the hint from the first key of each action whenever the component is enabled; it does
 * not listen for changes, so a key rebound while the text is visible shows at the next enabling.
 */
#include "player/KeysHint.h"

#include <string>

#include "platform/core/Input.h"
#include "platform/core/KeyBindings.h"

namespace game {

using namespace platform;

namespace {
// An unknown action or one without keys gives a dash, so the sentence keeps its shape.
std::string FirstKey(const KeyBindings& bindings, const char* action) {
  const KeyBinding* b = bindings.Find(action);
  return b && !b->keys.empty() ? KeyLabel(b->keys.front()) : "-";
}
}  // namespace

void KeysHint::OnEnable() {
  Text* t = text.Get();
  if (!t) return;
  const KeyBindings& k = Input::State().bindings();
  t->text = FirstKey(k, "Forward") + " " + FirstKey(k, "Left") + " " + FirstKey(k, "Back") + " " +
            FirstKey(k, "Right") + " walk   Mouse look   " + FirstKey(k, "Interact") + " interact   " +
            FirstKey(k, "Drop") + " drop   " + FirstKey(k, "Crouch") + " crouch\n" + FirstKey(k, "Leave") +
            " leave a hiding place   " + FirstKey(k, "Pause") + " pause   " + FirstKey(k, "PageBack") + " / " +
            FirstKey(k, "PageOn") + " turn the book's pages";
}

}  // namespace game
