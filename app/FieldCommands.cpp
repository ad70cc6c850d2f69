// expect_field OBJECT Component.field VALUE: the game state a black-box test checks, by the
// component's and field's own names. The component is the object's own, else its first child's.
//   lives, task, level      GameControll.lifeCount, .currentTask, .currentState, .levelNumber, .GameCompleted
//   doors and locks         Door.state, .locked, .locksCount; Lock.isOpen; NumberLock.CurrentNumber
//   what the sitter holds   Inventory.CurrentItem (an object name or none), .CurrentItemID
//   the enemy               Enemy.seePlayer, .chasePlayer, .searchPlayer, .searchState, .catchPlayerState, .wpID
//   the sitter and baby     PlayerController.crouch, .locked; BabyBehaviour.hunger, .clean, .babyInChair, ...
#include <functional>
#include <map>
#include <optional>

#include "app/ScriptRunner.h"
#include "care/BabyBehaviour.h"
#include "enemy/Enemy.h"
#include "gamecontrol/GameControll.h"
#include "interaction/Door.h"
#include "interaction/Inventory.h"
#include "interaction/Lock.h"
#include "interaction/NumberLock.h"
#include "player/PlayerController.h"

namespace app {

namespace {
using platform::GameObject;

// The field's value as a script writes it, or nothing when the object has no such component.
using FieldReader = std::function<std::optional<std::string>(GameObject&)>;

// These overloads define the exact spelling a script has to use. Field picks one by the member's
// type at compile time, so a scoped enum without an overload of its own does not compile.
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(game::TaskState value) { return game::TaskStateName(value); }
// Any value other than isbabyFeed reads as isbabyhungry, so a further state added to the enum
// would need its own case here.
std::string Text(game::HungerState value) { return value == game::HungerState::isbabyFeed ? "isbabyFeed" : "isbabyhungry"; }
std::string Text(game::CleanState value) {
  return value == game::CleanState::isbabypampered ? "isbabypampered" : "isbabydirty";
}
// Search and catch states are compared by number, so reordering those enums changes what existing
// scripts mean.
std::string Text(game::SearchState value) { return std::to_string(int(value)); }
std::string Text(game::CatchState value) { return std::to_string(int(value)); }
// An unset value reads "none", which keeps it apart from a real 0.
std::string Text(const std::optional<int>& value) { return value ? std::to_string(*value) : "none"; }
std::string Text(const platform::Ref<GameObject>& object) { return object.Get() ? object->name : "none"; }

// Returns null when neither the object nor its children have the component; Field turns that into
// an empty result, so it cannot be mistaken for the text "none".
template <class C>
C* ComponentOf(GameObject& object) {
  if (C* own = object.GetComponent<C>()) return own;
  return object.GetComponentInChildren<C>(true);
}

// The reader keeps only the pointer to the member and looks the component up on each call, so
// repeated checks from run_until see the current value. C is deduced from that pointer: for an
// inherited field it is the base class that declares it. The name is not checked against the
// member, so the two must be kept in step by hand.
template <class C, class Member>
std::pair<std::string, FieldReader> Field(const std::string& name, Member C::*member) {
  return {name, [member](GameObject& object) -> std::optional<std::string> {
            C* component = ComponentOf<C>(object);
            if (!component) return std::nullopt;
            return Text(component->*member);
          }};
}

const std::map<std::string, FieldReader>& Fields() {
  using namespace game;
  // Built on the first call and kept for the rest of the run, so the iterator ExpectField takes
  // from one call is still valid against the end() of another. If a name is listed twice, the map
  // keeps the first entry and silently drops the second.
  static const std::map<std::string, FieldReader> fields = {
      Field("GameControll.lifeCount", &GameControll::lifeCount),
      Field("GameControll.currentTask", &GameControll::currentTask),
      Field("GameControll.currentState", &GameControll::currentState),
      Field("GameControll.levelNumber", &GameControll::levelNumber),
      Field("GameControll.GameCompleted", &GameControll::GameCompleted),
      Field("Door.state", &Door::state),
      Field("Door.locked", &Door::locked),
      Field("Door.locksCount", &Door::locksCount),
      Field("Lock.isOpen", &Lock::isOpen),
      Field("NumberLock.CurrentNumber", &NumberLock::CurrentNumber),
      Field("Inventory.CurrentItem", &Inventory::CurrentItem),
      Field("Inventory.CurrentItemID", &Inventory::CurrentItemID),
      Field("Enemy.seePlayer", &Enemy::seePlayer),
      Field("Enemy.chasePlayer", &Enemy::chasePlayer),
      Field("Enemy.searchPlayer", &Enemy::searchPlayer),
      Field("Enemy.searchState", &Enemy::searchState),
      Field("Enemy.catchPlayerState", &Enemy::catchPlayerState),
      Field("Enemy.wpID", &Enemy::wpID),
      Field("PlayerController.crouch", &PlayerController::crouch),
      Field("PlayerController.locked", &PlayerController::locked),
      Field("BabyBehaviour.hunger", &BabyBehaviour::hunger),
      Field("BabyBehaviour.clean", &BabyBehaviour::clean),
      Field("BabyBehaviour.babyInChair", &BabyBehaviour::babyInChair),
      Field("BabyBehaviour.babyInCrib", &BabyBehaviour::babyInCrib),
      Field("BabyBehaviour.babySit", &BabyBehaviour::babySit),
      Field("BabyBehaviour.babySleep", &BabyBehaviour::babySleep),
  };
  return fields;
}

std::string KnownFields() {
  std::string names;
  // The map is sorted, so the names come out alphabetically rather than in the order of the table,
  // starting with BabyBehaviour.babyInChair.
  for (const auto& [name, reader] : Fields()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// An unknown field or a missing component is reported as a malformed line, and only a differing
// value as a failed expectation. Both Malformed calls must not return, since the lines after them
// use the iterator and the optional unchecked.
void ExpectField(ScriptContext& c, const ScriptLine& line) {
  GameObject& object = c.Object(line, line.args[0]);
  const std::string& field = line.args[1];
  auto it = Fields().find(field);
  if (it == Fields().end()) c.Malformed(line, "no field \"" + field + "\" to check; known: " + KnownFields());
  std::optional<std::string> got = it->second(object);
  // Cuts the field at its dot to name the component: "Door.locked" gives "Door".
  if (!got) c.Malformed(line, "\"" + line.args[0] + "\" has no " + field.substr(0, field.find('.')));
  // The comparison is on text, not on values: a lifeCount of 3 matches "3" but not "03", and a
  // bool matches "true" but not "True" or "1".
  if (*got != line.args[2]) c.Expected(line, "\"" + line.args[0] + "\" " + field + " = " + line.args[2], *got);
}
}  // namespace

// Exactly three arguments are asked for because ExpectField reads args[0] to args[2] without
// checking.
void RegisterFieldCommands() { ScriptRunner::Register("expect_field", 3, 3, ExpectField); }

}  // namespace app
