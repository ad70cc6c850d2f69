#pragma once
// The player's key bindings in the preference store, one string preference per action
// ("KeyForward", "KeyInteract", ...) holding its key names joined by "|" ("w|up"); an absent
// one means the default keys (platform::KeyBindings::Defaults). The engine's table is what the
// window acts on; these functions keep it and the store in step.
#include <string>

#include "platform/core/KeyBindings.h"

namespace game {

std::string KeyBindingPrefKey(const std::string& action);
// "Walk forward", "Interact", ...: the action as the controls screen names it.
std::string ActionLabel(const std::string& action);
// "W / Up": the keys of a binding as a player reads them.
std::string KeysLabel(const platform::KeyBinding& binding);

// Reads every stored binding into the engine's table. A stored value that is not one or two
// distinct bindable keys gives its action the default keys, with a warning; stored bindings that
// share a key where they may not (ConflictingAction) all go back to the defaults, with a warning.
void LoadKeyBindings();

// The action other than `action` that already uses `key` where the two may not share it, or
// empty. Only a page turn and a walking direction may share a key: the book is read standing.
std::string ConflictingAction(const platform::KeyBindings& bindings, const std::string& action,
                              const std::string& key);

enum class RebindOutcome { Bound, NotBindable, Taken };
struct RebindResult {
  RebindOutcome outcome;
  std::string takenBy;  // the action that has the key, for Taken
};
// Makes `key` key number `slot` (0 or 1) of `action` in the engine's table and the store; a
// refused key changes nothing.
RebindResult Rebind(const std::string& action, size_t slot, const std::string& key);
// Every action back on its default keys, in the table and the store.
void RestoreDefaultKeyBindings();

}  // namespace game
