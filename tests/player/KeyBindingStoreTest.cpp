// The key bindings kept in the preference store: what is read back, what a damaged or odd
// stored value falls back to, and which new keys the rebinding takes or refuses.
#include <variant>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "player/KeyBindingStore.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using Keys = std::vector<std::string>;

class KeyBindingStoreTest : public testing_support::EngineTest {
 protected:
  // Reads the bindings in force now, not the stored text. The action must exist, since the result
  // of the lookup is used without a check.
  static Keys KeysOf(const std::string& action) { return Input::State().bindings().Find(action)->keys; }
  static Keys DefaultKeys(const std::string& action) { return KeyBindings::DefaultOf(action)->keys; }
  // Searches the lines captured since the last ClearCapture, so a test that expects no warning has
  // to clear the capture first.
  static bool Warned(const std::string& part) {
    for (const auto& line : CurrentLog().lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(KeyBindingStoreTest, AStoredBindingIsReadAndAnOddOneFallsBackToItsDefault) {
  struct Case {
    const char* stored;  // nullptr: an int under the key
    Keys expected;       // empty: the default keys, with a warning
  };
  // The first three are valid: one or two key names parted by a bar, where a name may contain a
  // space. Among the odd ones are a repeated key, an unknown name, three keys, a key that may not
  // be bound and an empty part after the bar.
  const Case cases[] = {
      {"i|up", {"i", "up"}}, {"left shift", {"left shift"}}, {"keypad 8|f5", {"keypad 8", "f5"}},
      {"", {}}, {nullptr, {}}, {"i|i", {}}, {"banana", {}}, {"i|o|p", {}}, {"return", {}}, {"i|", {}},
  };
  for (const Case& c : cases) {
    CurrentLog().ClearCapture();
    if (c.stored)
      PlayerPrefs::SetString("KeyForward", c.stored);
    else
      PlayerPrefs::SetInt("KeyForward", 7);
    game::LoadKeyBindings();
    // The empty list in the table doubles as the mark for a fallback, and a fallback must go
    // together with a warning naming the preference key.
    bool odd = c.expected.empty();
    EXPECT_EQ(KeysOf("Forward"), odd ? DefaultKeys("Forward") : c.expected) << (c.stored ? c.stored : "int");
    EXPECT_EQ(Warned("KeyForward"), odd) << (c.stored ? c.stored : "int");
    EXPECT_EQ(KeysOf("Interact"), DefaultKeys("Interact")) << "the others keep theirs";
  }
}

TEST_F(KeyBindingStoreTest, StoredBindingsThatShareAKeyAllGoBackToTheDefaults) {
  PlayerPrefs::SetString("KeyInteract", "f");
  PlayerPrefs::SetString("KeyDrop", "f");
  game::LoadKeyBindings();
  // Each stored value is valid alone, but neither wins over the other: both actions return to
  // their defaults.
  EXPECT_EQ(KeysOf("Interact"), Keys{"e"});
  EXPECT_EQ(KeysOf("Drop"), Keys{"q"});
  EXPECT_TRUE(Warned("share keys"));
  // A page turn on a walking key is no conflict: the book is read standing still.
  CurrentLog().ClearCapture();
  // With the rival entry gone, the stored key for Interact is accepted again, so the earlier
  // fallback did not erase it.
  PlayerPrefs::DeleteKey("KeyDrop");
  PlayerPrefs::SetString("KeyPageOn", "d");
  game::LoadKeyBindings();
  EXPECT_EQ(KeysOf("Interact"), Keys{"f"});
  EXPECT_EQ(KeysOf("PageOn"), Keys{"d"});
  EXPECT_FALSE(Warned("share keys"));
}

TEST_F(KeyBindingStoreTest, ARebindTakesAFreeKeyAndRefusesATakenOrReservedOne) {
  using game::RebindOutcome;
  struct Case {
    const char* action;
    size_t slot;
    const char* key;
    RebindOutcome outcome;
    const char* takenBy;
    Keys after;  // the action's keys afterwards
  };
  // A key the action already holds in its other slot is swapped, not refused: putting w in slot 1
  // of Forward turns w, up into up, w. A slot past the end of a single key adds a second one. Slot
  // 2 is refused even for a free key, as an action has two slots.
  const Case cases[] = {
      {"Interact", 0, "r", RebindOutcome::Bound, "", {"r"}},
      {"Interact", 1, "f", RebindOutcome::Bound, "", {"e", "f"}},
      {"Forward", 0, "i", RebindOutcome::Bound, "", {"i", "up"}},
      {"Forward", 1, "w", RebindOutcome::Bound, "", {"up", "w"}},
      {"PageOn", 0, "d", RebindOutcome::Bound, "", {"d", "down"}},
      {"Interact", 0, "q", RebindOutcome::Taken, "Drop", {"e"}},
      {"Forward", 0, "e", RebindOutcome::Taken, "Interact", {"w", "up"}},
      {"Forward", 0, "s", RebindOutcome::Taken, "Back", {"w", "up"}},
      {"Pause", 0, "return", RebindOutcome::NotBindable, "", {"escape"}},
      {"Pause", 2, "p", RebindOutcome::NotBindable, "", {"escape"}},
  };
  for (const Case& c : cases) {
    // Clears what the previous case stored. Without it a refused case for Forward would find the
    // entry of an earlier accepted one, and the check on HasKey would fail.
    game::RestoreDefaultKeyBindings();
    game::RebindResult result = game::Rebind(c.action, c.slot, c.key);
    EXPECT_EQ(result.outcome, c.outcome) << c.action << " " << c.key;
    EXPECT_EQ(result.takenBy, c.takenBy) << c.action << " " << c.key;
    EXPECT_EQ(KeysOf(c.action), c.after) << c.action << " " << c.key;
    bool stored = c.outcome == RebindOutcome::Bound;
    // A refused key must leave no entry behind, otherwise the next load would read a binding the
    // player was never given.
    EXPECT_EQ(PlayerPrefs::HasKey(game::KeyBindingPrefKey(c.action)), stored) << c.action << " " << c.key;
    // What was stored is what the next start reads.
    game::LoadKeyBindings();
    EXPECT_EQ(KeysOf(c.action), c.after) << c.action << " " << c.key;
  }
  // Restoring removes the stored entries instead of writing the defaults into them.
  game::RestoreDefaultKeyBindings();
  EXPECT_FALSE(PlayerPrefs::HasKey("KeyForward"));
  EXPECT_EQ(KeysOf("Forward"), DefaultKeys("Forward"));
}

}  // namespace
