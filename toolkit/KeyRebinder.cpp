/*
 * Runs the wait for a new key as a small state machine held in listening_, where -1 means no wait.
 * Listen stores the waiting slot's index, Update polls the keyboard while there is one, and TryKey
 * hands the key to Rebind and ends the wait whatever the outcome. The labels are rewritten by
 * Refresh from the live bindings, so they keep no copy that could go stale.
 */
#include "toolkit/KeyRebinder.h"

#include "platform/core/Input.h"
#include "platform/core/KeyBindings.h"
#include "player/KeyBindingStore.h"

namespace game {

using namespace platform;

namespace {
// Empty when the action has no binding or fewer keys than the slot asks for: with one key bound,
// index 1 gives "", which Refresh shows as "-".
std::string KeyOf(const KeyRebinder::Slot& slot) {
  const KeyBinding* binding = Input::State().bindings().Find(slot.action);
  return binding && slot.index < binding->keys.size() ? binding->keys[slot.index] : "";
}
}  // namespace

// The bindings are loaded before Refresh because the labels are read from them.
void KeyRebinder::OnEnable() {
  LoadKeyBindings();
  listening_ = -1;
  Say("");
  Refresh();
}

// A wait ends with the screen, so listening() does not report a slot while the component is
// disabled.
void KeyRebinder::OnDisable() { listening_ = -1; }

void KeyRebinder::Listen(int slot) {
  if (slot < 0 || slot >= int(slots.size())) return;
  if (listening_ == slot) {
    listening_ = -1;
    Say("");
  } else {
    listening_ = slot;
    const Slot& s = slots[size_t(slot)];
    Say("Press the new key for " + ActionLabel(s.action) + ", or click it again to keep it.");
  }
  Refresh();
}

void KeyRebinder::Update() {
  if (listening_ < 0) return;
  std::vector<std::string> down = Input::State().KeysDown();
  // When several keys are reported in one frame, the first in the list is tried and the rest are
  // ignored.
  if (!down.empty()) TryKey(down.front());
}

// Needs a wait in progress: listening_ is used as an index unchecked, relying on the tests in
// Update and Listen.
void KeyRebinder::TryKey(const std::string& key) {
  const Slot& slot = slots[size_t(listening_)];
  std::string old = KeyOf(slot);
  std::string keeps = old.empty() ? " stays as it was." : " keeps " + KeyLabel(old) + ".";
  std::string action = ActionLabel(slot.action);
  RebindResult result = Rebind(slot.action, slot.index, key);
  // Cleared before Refresh, which would otherwise leave "New key" on the button.
  listening_ = -1;
  switch (result.outcome) {
    case RebindOutcome::Bound: Say(action + " is now on " + KeyLabel(key) + "."); break;
    case RebindOutcome::Taken: Say(KeyLabel(key) + " is already " + ActionLabel(result.takenBy) + ": " + action + keeps); break;
    case RebindOutcome::NotBindable:
      Say(KeyLabel(key) + (key == "return" || key == "keypad enter" ? " is kept for the panels' main button: "
                                                                    : " cannot be bound: ") +
          action + keeps);
      break;
  }
  Refresh();
}

void KeyRebinder::RestoreDefaults() {
  RestoreDefaultKeyBindings();
  listening_ = -1;
  Say("Every action is back on its default keys.");
  Refresh();
}

void KeyRebinder::Refresh() {
  for (size_t i = 0; i < slots.size(); ++i) {
    Text* label = slots[i].label.Get();
    if (!label) continue;
    std::string key = KeyOf(slots[i]);
    // With listening_ at -1 no index matches, so every label shows its key.
    label->text = int(i) == listening_ ? "New key" : key.empty() ? "-" : KeyLabel(key);
  }
}

void KeyRebinder::Say(const std::string& text) {
  if (Text* m = message.Get()) m->text = text;
}

}  // namespace game
