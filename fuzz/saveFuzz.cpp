// The save loader: any text is parsed and checked against a house of every object kind, and
// what passes holds only values the game can take.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "save/SaveFileReader.h"

namespace {

using game::ObjectType;

// Builds the list once and hands out the same one on each call, in the order the checks below pair
// with save->states by index. The reference from add is good only until the next add, since
// emplace_back may move the vector, so a target's fields are set straight away. Tiles 7 and 8
// share the address of one static puzzle, which makes them two tiles of the same puzzle with two
// slots.
const std::vector<game::RestoreTarget>& Targets() {
  static const int puzzle = 0;
  static const std::vector<game::RestoreTarget> targets = [] {
    std::vector<game::RestoreTarget> t;
    auto add = [&](int32_t id, ObjectType type) -> game::RestoreTarget& {
      game::RestoreTarget& target = t.emplace_back();
      target.id = id;
      target.type = type;
      return target;
    };
    add(1, ObjectType::item);
    add(2, ObjectType::item);
    add(3, ObjectType::door).authoredLocks = 2;
    add(4, ObjectType::locks);
    add(5, ObjectType::triggerEvent);
    add(6, ObjectType::switchable);
    for (int32_t id : {7, 8}) {
      game::RestoreTarget& tile = add(id, ObjectType::puzzle);
      tile.puzzle = &puzzle;
      tile.puzzleSlots = 2;
    }
    return t;
  }();
  return targets;
}

bool Inside(const game::SaveArea& area, const platform::Vector3& p) { return area.Contains(p); }

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::SaveArea house{{-10, -3, -8}, {10, 6, 8}};
  const game::SaveRules rules{house};
  pugi::xml_document document;
  std::string problem;
  pugi::xml_node gen = game::savefile::ParseRoot({reinterpret_cast<const char*>(data), size}, document, problem);
  // Refusing the text is a valid outcome here and at the check below; only a save that was
  // accepted can abort the run.
  if (!gen) return 0;
  game::SaveIndex index;
  std::optional<game::CheckedSave> save = game::savefile::Check(gen, Targets(), rules, index, problem);
  if (!save) return 0;
  Require(save->lifes >= 1 && save->lifes <= game::SaveRules::kMaxLifes);
  Require(save->states.size() == Targets().size());
  for (size_t i = 0; i < Targets().size(); ++i) {
    // A save may leave a target out, so an empty state passes.
    if (!save->states[i]) continue;
    const game::SavedState& state = *save->states[i];
    const game::RestoreTarget& target = Targets()[i];
    // Only these three kinds are held to the house box; the position of the other kinds is not
    // tested.
    if (target.type == ObjectType::item || target.type == ObjectType::locks || target.type == ObjectType::puzzle)
      Require(Inside(house, state.position));
    // The range is half open: 359.9 passes, 360 aborts.
    for (float angle : {state.eulerAngles.x, state.eulerAngles.y, state.eulerAngles.z})
      Require(std::isfinite(angle) && angle >= 0 && angle < 360);
    // The upper bound of 2 locks is the authoredLocks given to door 3.
    if (target.type == ObjectType::door)
      Require(state.doorState >= 0 && state.doorState <= 2 && state.locksCount >= 0 && state.locksCount <= 2);
    // Two slots allow the numbers 0 and 1, matching puzzleSlots in Targets.
    if (target.type == ObjectType::puzzle) Require(state.puzzleID >= 0 && state.puzzleID < 2);
  }
  return 0;
}
