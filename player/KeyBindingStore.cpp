/*
 * Keeps the engine's key table and the saved preferences in agreement. Loading starts from the
 * defaults, lays each valid stored entry over them and looks for clashes once the table is filled.
 * Rebinding checks first, then changes the table and saves that one action. Loading does not write
 * preferences, so a rejected value stays stored until a rebind or a restore replaces or removes
 * it.
 */
#include "player/KeyBindingStore.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace game {

using namespace platform;

namespace {
constexpr char kSeparator = '|';
// Read back when the stored value is not text.
constexpr const char* kNotText = "\x01";

// A walking direction is told by its axis and a page turn by its button, not by the action's name.
bool IsWalk(const KeyBinding& b) { return !b.axis.empty(); }
bool IsPageTurn(const KeyBinding& b) { return b.button == "LeftPage" || b.button == "RightPage"; }

// Gives one part more than there are separators: "w|" yields "w" and an empty part, which
// ParseKeys then puts to IsBindableKey.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(kSeparator, start);
    // For the last part end is npos, so the count is huge and substr cuts it at the end of the
    // text.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : std::string(1, kSeparator)) + key;
  return text;
}

// The stored keys of one action, or nothing when they are not one or two distinct bindable keys.
std::optional<std::vector<std::string>> ParseKeys(const std::string& text) {
  if (text == kNotText) return std::nullopt;
  std::vector<std::string> keys = Split(text);
  if (keys.empty() || keys.size() > KeyBindings::kMaxKeys) return std::nullopt;
  for (const std::string& key : keys)
    if (!KeyBindings::IsBindableKey(key)) return std::nullopt;
  if (keys.size() == 2 && keys[0] == keys[1]) return std::nullopt;
  return keys;
}

bool MayShare(const KeyBinding& a, const KeyBinding& b) {
  return (IsWalk(a) && IsPageTurn(b)) || (IsPageTurn(a) && IsWalk(b));
}

bool HasConflict(const KeyBindings& bindings) {
  for (const KeyBinding& b : bindings.all())
    for (const std::string& key : b.keys)
      if (!ConflictingAction(bindings, b.action, key).empty()) return true;
  return false;
}

void Store(const KeyBinding& binding) { PlayerPrefs::SetString(KeyBindingPrefKey(binding.action), Join(binding.keys)); }
}  // namespace

std::string KeyBindingPrefKey(const std::string& action) { return "Key" + action; }

std::string ActionLabel(const std::string& action) {
  static const std::pair<const char*, const char*> kLabels[] = {
      {"Forward", "Walk forward"}, {"Back", "Walk back"},  {"Left", "Walk left"},  {"Right", "Walk right"},
      {"Interact", "Interact"},    {"Drop", "Drop"},       {"Crouch", "Crouch"},   {"Leave", "Leave / stand up"},
      {"Pause", "Pause"},          {"PageBack", "Page back"}, {"PageOn", "Page on"},
  };
  for (const auto& [name, label] : kLabels)
    if (action == name) return label;
  return action;
}

std::string KeysLabel(const KeyBinding& binding) {
  std::string label;
  for (const std::string& key : binding.keys) label += (label.empty() ? "" : " / ") + KeyLabel(key);
  return label;
}

void LoadKeyBindings() {
  KeyBindings& bindings = Input::State().bindings();
  bindings.ResetToDefaults();
  // Goes through the defaults, so a stored entry for an unknown action is never read.
  for (const KeyBinding& fallback : KeyBindings::Defaults()) {
    std::string prefKey = KeyBindingPrefKey(fallback.action);
    if (!PlayerPrefs::HasKey(prefKey)) continue;
    std::string stored = PlayerPrefs::GetString(prefKey, kNotText);
    if (auto keys = ParseKeys(stored)) {
      bindings.SetKeys(fallback.action, *keys);
      continue;
    }
    // Nothing needs undoing here, as the action still holds its defaults from the reset above.
    Debug::LogWarning("the stored key binding " + prefKey + " is not one or two keys; " +
                      ActionLabel(fallback.action) + " is back on " + KeysLabel(fallback));
  }
  // Checked only now, because keys swapped between two actions would clash while just one of them
  // is loaded. A stored key can also clash with an action still on its defaults.
  if (HasConflict(bindings)) {
    Debug::LogWarning("the stored key bindings share keys; every action is back on its default keys");
    bindings.ResetToDefaults();
  }
}

// Returns the first match in table order. An unknown action gives the same empty text as no clash,
// so a caller who must tell them apart looks the action up first, as Rebind does.
std::string ConflictingAction(const KeyBindings& bindings, const std::string& action, const std::string& key) {
  const KeyBinding* self = bindings.Find(action);
  if (!self) return "";
  for (const KeyBinding& other : bindings.all()) {
    if (other.action == action || MayShare(*self, other)) continue;
    if (std::find(other.keys.begin(), other.keys.end(), key) != other.keys.end()) return other.action;
  }
  return "";
}

RebindResult Rebind(const std::string& action, size_t slot, const std::string& key) {
  KeyBindings& bindings = Input::State().bindings();
  const KeyBinding* binding = bindings.Find(action);
  if (!binding || slot >= KeyBindings::kMaxKeys || !KeyBindings::IsBindableKey(key))
    return {RebindOutcome::NotBindable, ""};
  if (std::string other = ConflictingAction(bindings, action, key); !other.empty())
    return {RebindOutcome::Taken, other};
  std::vector<std::string> keys = binding->keys;
  std::erase(keys, key);  // already its other key: it moves here
  // With keys w and up, putting w in slot 1 leaves up and appends w, so the two trade places.
  // Putting up in slot 0 leaves w and overwrites it, so only up remains.
  if (slot < keys.size())
    keys[slot] = key;
  else
    keys.push_back(key);
  bindings.SetKeys(action, keys);
  // Looked up again so that what is saved is what the table now holds.
  Store(*bindings.Find(action));
  return {RebindOutcome::Bound, ""};
}

void RestoreDefaultKeyBindings() {
  Input::State().bindings().ResetToDefaults();
  for (const KeyBinding& b : KeyBindings::Defaults()) PlayerPrefs::DeleteKey(KeyBindingPrefKey(b.action));
}

}  // namespace game
