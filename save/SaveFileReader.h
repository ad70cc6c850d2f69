#pragma once
// The one gate saved values pass on their way into the game: the save file's text is parsed and
// every value checked before anything in the scene changes. A value no save of this game can
// hold (NaN, an infinity, a position outside the house, lives outside 1..3, a door state or a
// padlock count out of range, two puzzle tiles in one slot) makes the whole file damaged, and
// so does a file that lost the objects the game never removes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Math.h"
#include "save/ObjectType.h"

namespace game {

// What one "instance" element holds, parsed and checked.
struct SavedState {
  platform::Vector3 position;
  platform::Vector3 eulerAngles;  // each in [0, 360)
  bool locked = false;       // door
  int32_t doorState = 0;     // door
  int32_t locksCount = 0;    // door
  int32_t puzzleID = 0;      // puzzle
  bool lockOpen = false;     // locks
  bool activated = false;    // triggerEvent
};

// Where saved objects may stand.
struct SaveArea {
  platform::Vector3 min, max;
  bool Contains(const platform::Vector3& p) const;
};

struct SaveRules {
  static constexpr int32_t kMaxLifes = 3;
  // Without an authored area: the farthest any coordinate or angle may be from zero.
  static constexpr float kFarthest = 1e6f;

  std::optional<SaveArea> area;

  bool PositionAllowed(const platform::Vector3& position) const;
  // The nearest allowed position (a non-finite coordinate becomes the middle of the range).
  platform::Vector3 NearestAllowed(const platform::Vector3& position) const;
  // Finite and not absurdly large; the reader then brings each angle into [0, 360).
  static bool AnglesAllowed(const platform::Vector3& eulerAngles);
};

// What an object's element is checked against, taken from the object and its components.
struct RestoreTarget {
  int32_t id = 0;
  ObjectType type = ObjectType::door;
  // Carries the component its type saves (Door, PuzzleBlock, Lock, TriggerEvents); one without
  // it was saved with its id only.
  bool hasState = true;
  int32_t authoredLocks = 0;     // door: the padlocks holding it at the start
  const void* puzzle = nullptr;  // puzzle tile: its puzzle, whose tiles must hold different slots
  int32_t puzzleSlots = 0;       // puzzle tile: the number of tiles of its puzzle

  // Doors, padlocks, puzzle tiles and trigger events stay in the house all night; only used-up
  // items and switchables can be missing from a save.
  bool NeverRemoved() const;
};

// The "instance" elements of one "gen" by id; the first element with an id wins.
class SaveIndex {
 public:
  bool Build(pugi::xml_node gen, std::string& problem);
  void Clear();
  bool Indexes(pugi::xml_node gen) const { return gen_ && gen.internal_object() == gen_; }
  bool empty() const { return byId_.empty(); }
  pugi::xml_node Find(int32_t id) const;

 private:
  std::unordered_map<int32_t, pugi::xml_node_struct*> byId_;
  pugi::xml_node_struct* gen_ = nullptr;
};

struct CheckedSave {
  int32_t lifes = 0;
  // One per target, in order; none: the file has no element for it, so it is gone.
  std::vector<std::optional<SavedState>> states;
};

namespace savefile {

// Files larger than this are not saves of this game (74 objects take a few kilobytes).
inline constexpr size_t kMaxBytes = 16u << 20;

// The root "gen" of `text`, parsed into `document`; an empty node with `problem` set otherwise.
pugi::xml_node ParseRoot(std::string_view text, pugi::xml_document& document, std::string& problem);

// Reads and checks the attributes `target`'s type needs from its element.
bool ReadInstance(const pugi::xml_node& element, const RestoreTarget& target, const SaveRules& rules,
                  SavedState& state, std::string& problem);

// Checks the whole of "gen" against the registered objects; `index` is left built for later
// lookups of the same "gen". Nothing, with `problem` set, when anything is wrong.
std::optional<CheckedSave> Check(pugi::xml_node gen, const std::vector<RestoreTarget>& targets, const SaveRules& rules,
                                 SaveIndex& index, std::string& problem);

}  // namespace savefile

}  // namespace game
