#pragma once
// Which keys drive which of the engine's named controls. Each binding drives one virtual button
// ("Interact") or pushes one way along an axis ("Vertical" +1), from up to kMaxKeys keys, named as
// the input names them ("w", "up", "space", "left shift"). The window's input mapping reads the
// engine's table on every key; the game may change it at any time.
#include <string>
#include <vector>

namespace platform {

struct KeyBinding {
  std::string action;  // "Forward", "Interact", ...: the name the game stores it under
  std::string button;  // the virtual button it holds, or empty for an axis
  std::string axis;    // the axis it pushes, or empty for a button
  float direction = 0;
  std::vector<std::string> keys;
};

class KeyBindings {
 public:
  static constexpr size_t kMaxKeys = 2;

  KeyBindings() : bindings_(Defaults()) {}
  // Walk forward, back, left, right (W A S D and the arrows), Interact E, Drop Q, Crouch C,
  // Leave (the "Unhide" button) Space, Pause Esc, page back W / Up and on S / Down.
  static const std::vector<KeyBinding>& Defaults();
  static const KeyBinding* DefaultOf(const std::string& action);
  // A key name a binding may use: letters, digits, the arrows, space, the modifiers, the
  // function keys, the keypad and the punctuation keys. Enter stays the panels' main button.
  static bool IsBindableKey(const std::string& key);

  const std::vector<KeyBinding>& all() const { return bindings_; }
  const KeyBinding* Find(const std::string& action) const;
  // Replaces the keys of `action`; false (nothing changed) for an unknown action.
  bool SetKeys(const std::string& action, std::vector<std::string> keys);
  void ResetToDefaults() { bindings_ = Defaults(); }

  // Whether any of the held keys drives `binding`.
  template <class KeySet>
  static bool Held(const KeyBinding& binding, const KeySet& heldKeys) {
    for (const std::string& key : binding.keys)
      if (heldKeys.count(key)) return true;
    return false;
  }
  // The first key of the binding that holds `button`, or empty.
  std::string FirstKeyOfButton(const std::string& button) const;
  // The first key that pushes `axis` in `direction`'s sign, or empty.
  std::string FirstKeyOfAxis(const std::string& axis, float direction) const;

 private:
  std::vector<KeyBinding> bindings_;
};

// "w" -> "W", "left shift" -> "Left Shift", "escape" -> "Esc": a key as a player reads it.
std::string KeyLabel(const std::string& key);

}  // namespace platform
