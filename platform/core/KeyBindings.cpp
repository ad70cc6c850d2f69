/*
 * Keeps the table that ties each action to a button or to one direction of an axis, together with
 * its keys. Defaults is the fixed starting table, which each KeyBindings object copies and then
 * changes through SetKeys. Lookups walk the table in order, so the first match wins. SetKeys does
 * not check key names; IsBindableKey is a separate test for the caller to make.
 */
#include "platform/core/KeyBindings.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
KeyBinding Button(const char* action, const char* button, std::vector<std::string> keys) {
  return {action, button, "", 0, std::move(keys)};
}
KeyBinding Axis(const char* action, const char* axis, float direction, std::vector<std::string> keys) {
  return {action, "", axis, direction, std::move(keys)};
}

// Key names as the window's input mapping writes them (SDL's names, lower case).
constexpr const char* kNamedKeys[] = {
    "up", "down", "left", "right", "space", "tab", "backspace", "escape", "insert", "delete", "home", "end",
    "pageup", "pagedown", "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    ",", ".", "/", ";", "'", "[", "]", "\\", "-", "=", "`", "keypad /", "keypad *", "keypad -", "keypad +",
    "keypad .",
};

// Accepts "f1" to "f12". The length and digit checks come first so that stoi gets one or two
// digits and cannot throw; the last test rejects a leading zero, as in "f05".
bool IsFunctionKey(const std::string& key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'f') return false;
  if (!std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  int n = std::stoi(key.substr(1));
  return n >= 1 && n <= 12 && key[1] != '0';
}

bool IsKeypadDigit(const std::string& key) {
  return key.size() == 8 && key.compare(0, 7, "keypad ") == 0 && key[7] >= '0' && key[7] <= '9';
}
}  // namespace

// Built once on first use and kept for the whole run, so the pointers DefaultOf returns stay
// valid. A key may serve several actions: "w" is in both Forward and PageBack.
const std::vector<KeyBinding>& KeyBindings::Defaults() {
  static const std::vector<KeyBinding> defaults = {
      Axis("Forward", "Vertical", 1, {"w", "up"}),
      Axis("Back", "Vertical", -1, {"s", "down"}),
      Axis("Left", "Horizontal", -1, {"a", "left"}),
      Axis("Right", "Horizontal", 1, {"d", "right"}),
      Button("Interact", "Interact", {"e"}),
      Button("Drop", "Drop", {"q"}),
      Button("Crouch", "Crouch", {"c"}),
      Button("Leave", "Unhide", {"space"}),
      Button("Pause", "Pause", {"escape"}),
      // The book is read standing still, so its pages turn with the walking keys.
      Button("PageBack", "LeftPage", {"w", "up"}),
      Button("PageOn", "RightPage", {"s", "down"}),
  };
  return defaults;
}

const KeyBinding* KeyBindings::DefaultOf(const std::string& action) {
  for (const KeyBinding& b : Defaults())
    if (b.action == action) return &b;
  return nullptr;
}

bool KeyBindings::IsBindableKey(const std::string& key) {
  if (key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9'))) return true;
  if (IsFunctionKey(key) || IsKeypadDigit(key)) return true;
  return std::find(std::begin(kNamedKeys), std::end(kNamedKeys), key) != std::end(kNamedKeys);
}

const KeyBinding* KeyBindings::Find(const std::string& action) const {
  for (const KeyBinding& b : bindings_)
    if (b.action == action) return &b;
  return nullptr;
}

// Keys beyond kMaxKeys are dropped from the end without a failure. An empty list is accepted and
// leaves the action without a key.
bool KeyBindings::SetKeys(const std::string& action, std::vector<std::string> keys) {
  for (KeyBinding& b : bindings_)
    if (b.action == action) {
      if (keys.size() > kMaxKeys) keys.resize(kMaxKeys);
      b.keys = std::move(keys);
      return true;
    }
  return false;
}

std::string KeyBindings::FirstKeyOfButton(const std::string& button) const {
  for (const KeyBinding& b : bindings_)
    if (b.button == button && !b.keys.empty()) return b.keys.front();
  return "";
}

// The product is positive only when both signs agree, so the size of direction does not matter and
// a direction of 0 finds nothing.
std::string KeyBindings::FirstKeyOfAxis(const std::string& axis, float direction) const {
  for (const KeyBinding& b : bindings_)
    if (b.axis == axis && b.direction * direction > 0 && !b.keys.empty()) return b.keys.front();
  return "";
}

// Capitalises the first letter and each letter after a space, so "keypad 7" becomes "Keypad 7";
// punctuation stays as it is.
std::string KeyLabel(const std::string& key) {
  if (key == "escape") return "Esc";
  std::string label = key;
  bool wordStart = true;
  for (char& c : label) {
    // The cast matters because toupper is undefined for negative char values other than EOF.
    if (wordStart) c = char(std::toupper(static_cast<unsigned char>(c)));
    wordStart = c == ' ';
  }
  return label;
}

}  // namespace platform
