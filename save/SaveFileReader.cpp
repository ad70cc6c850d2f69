/*
 * Checks a whole save before any of it reaches the scene. ParseRoot turns the text into a "gen"
 * element; Check then reads the lives, has SaveIndex map ids to elements, and walks the targets,
 * reading each one's element through AttributeReader into a SavedState. Puzzle tiles are compared
 * with one another last, once all states are known. The first failure fills `problem` and ends the
 * work, so the caller gets a complete CheckedSave or none. The saving side applies the same
 * SaveRules, which keeps written poses readable.
 */
#include "save/SaveFileReader.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "save/SaveValues.h"

namespace game {

using platform::Vector3;
namespace sv = savevalues;

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Quoted(std::string_view text) {
  // Built by appending: g++ 12 at -O3 warns falsely on a literal plus a temporary string.
  std::string quoted = "\"";
  return quoted.append(text).append("\"");
}

std::string TypeName(ObjectType type) {
  switch (type) {
    case ObjectType::item: return "item";
    case ObjectType::door: return "door";
    case ObjectType::switchable: return "switchable";
    case ObjectType::puzzle: return "puzzle tile";
    case ObjectType::locks: return "padlock";
    case ObjectType::triggerEvent: return "trigger event";
  }
  return "object";
}

// Reads typed attributes of one element; the first failure names the attribute and stops.
class AttributeReader {
 public:
  AttributeReader(const pugi::xml_node& element, int32_t id, std::string& problem)
      : element_(element), id_(id), problem_(problem) {}

  // Both ends of the range are allowed. `out` is already overwritten when the range test fails, so
  // its value means something only after a true return.
  bool Int(const char* name, int32_t min, int32_t max, int32_t& out) {
    if (!Read(name, sv::ParseInt, "an integer", out)) return false;
    if (out >= min && out <= max) return true;
    return Fail(Attribute(name) + " is outside " + std::to_string(min) + ".." + std::to_string(max) + ": " + Text(name));
  }
  bool Bool(const char* name, bool& out) { return Read(name, sv::ParseBool, "true or false", out); }

  bool Position(const SaveRules& rules, Vector3& p) {
    if (!Floats("x", "y", "z", p)) return false;
    if (rules.PositionAllowed(p)) return true;
    return Fail(Where() + " stands outside the house: x=" + Text("x") + " y=" + Text("y") + " z=" + Text("z"));
  }
  bool EulerAngles(Vector3& e) {
    if (!Floats("rx", "ry", "rz", e)) return false;
    if (!SaveRules::AnglesAllowed(e))
      return Fail(Where() + " has a rotation no game writes: rx=" + Text("rx") + " ry=" + Text("ry") + " rz=" + Text("rz"));
    // The limit above applies to the numbers as written in the file; Repeat360 only gets values
    // already known to be finite and within it.
    e = {platform::Mathf::Repeat360(e.x), platform::Mathf::Repeat360(e.y), platform::Mathf::Repeat360(e.z)};
    return true;
  }

 private:
  bool Floats(const char* x, const char* y, const char* z, Vector3& out) {
    // Each name is paired with the address of its component, so values go straight into `out`. If
    // y is bad, x has already been stored.
    for (auto [name, value] : {std::pair{x, &out.x}, std::pair{y, &out.y}, std::pair{z, &out.z}}) {
      if (!Read(name, sv::ParseFloat, "a number", *value)) return false;
      // PositionAllowed and AnglesAllowed would refuse such a value too, but testing it here lets
      // the message name the one bad attribute.
      if (!std::isfinite(*value)) return Fail(Attribute(name) + " is not a finite number: " + Text(name));
    }
    return true;
  }

  // A missing attribute and an unreadable one get different messages, and `out` is left alone in
  // both cases.
  template <class T, class Parse>
  bool Read(const char* name, Parse parse, const char* expected, T& out) {
    pugi::xml_attribute attribute = element_.attribute(name);
    if (!attribute) return Fail(Where() + " lacks \"" + name + "\"");
    auto value = parse(attribute.value());
    if (!value) return Fail(Attribute(name) + " is not " + expected + ": " + Text(name));
    out = *value;
    return true;
  }

  // The result is always false, so a caller can record the reason and give up in a single return
  // statement.
  bool Fail(std::string why) {
    problem_ = std::move(why);
    return false;
  }
  std::string Text(const char* name) const { return Quoted(element_.attribute(name).value()); }
  std::string Attribute(const char* name) const { return Quoted(name) + " of " + Where(); }
  std::string Where() const { return "instance " + std::to_string(id_); }

  // Held by reference, like problem_, so the element and the string must both outlive the reader.
  const pugi::xml_node& element_;
  int32_t id_;
  std::string& problem_;
};

bool CheckLifes(pugi::xml_node gen, int32_t& lifes, std::string& problem) {
  pugi::xml_node element = gen.child("lifes");
  if (!element) {
    problem = "\"lifes\" is missing";
    return false;
  }
  std::optional<int32_t> value = sv::ParseInt(element.child_value());
  if (!value) {
    problem = "\"lifes\" is not an integer: " + Quoted(element.child_value());
    return false;
  }
  // Zero is refused along with negative numbers, so `lifes` is at least 1 whenever this returns
  // true.
  if (*value < 1 || *value > SaveRules::kMaxLifes) {
    problem = "\"lifes\" is outside 1.." + std::to_string(SaveRules::kMaxLifes) + ": " + Quoted(element.child_value());
    return false;
  }
  lifes = *value;
  return true;
}

// Tiles of one puzzle in one slot would leave it unsolvable for good.
bool CheckPuzzleSlots(const std::vector<RestoreTarget>& targets, const std::vector<std::optional<SavedState>>& states,
                      std::string& problem) {
  // Keyed by the puzzle's address, so tiles of different puzzles may share a slot number. If two
  // tiles of one puzzle both claim slot 4, the second insert fails and the message names the
  // second tile.
  std::unordered_map<const void*, std::unordered_set<int32_t>> taken;
  for (size_t i = 0; i < targets.size(); ++i) {
    const RestoreTarget& target = targets[i];
    // states[i] belongs to targets[i]. Tiles that have no component, no puzzle or no saved state
    // claim no slot.
    if (target.type != ObjectType::puzzle || !target.hasState || !target.puzzle || !states[i]) continue;
    if (!taken[target.puzzle].insert(states[i]->puzzleID).second) {
      problem = "two puzzle tiles are in slot " + std::to_string(states[i]->puzzleID) + " (instance " +
                std::to_string(target.id) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

// The borders count as inside, which NearestAllowed relies on: a value clamped to a border must
// pass.
bool SaveArea::Contains(const Vector3& p) const {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

bool SaveRules::PositionAllowed(const Vector3& position) const {
  if (!Finite(position)) return false;
  // A set area replaces the kFarthest limit and is not combined with it.
  if (area) return area->Contains(position);
  return std::abs(position.x) <= kFarthest && std::abs(position.y) <= kFarthest && std::abs(position.z) <= kFarthest;
}

Vector3 SaveRules::NearestAllowed(const Vector3& position) const {
  Vector3 low = area ? area->min : Vector3(-kFarthest, -kFarthest, -kFarthest);
  Vector3 high = area ? area->max : Vector3(kFarthest, kFarthest, kFarthest);
  Vector3 out;
  for (int axis = 0; axis < 3; ++axis) {
    float v = position[axis];
    // With an axis running from -10 to 10, 14 becomes 10, -3 stays, and a NaN or infinity becomes
    // the middle, 0. std::clamp requires low not to exceed high, so an area's min must not be
    // above its max on any axis.
    out[axis] = std::isfinite(v) ? std::clamp(v, low[axis], high[axis]) : (low[axis] + high[axis]) * 0.5f;
  }
  return out;
}

bool SaveRules::AnglesAllowed(const Vector3& e) {
  return Finite(e) && std::abs(e.x) <= kFarthest && std::abs(e.y) <= kFarthest && std::abs(e.z) <= kFarthest;
}

// Items and switchables may be absent from a valid save; for the other kinds Check treats a
// missing element as an error.
bool RestoreTarget::NeverRemoved() const { return type != ObjectType::item && type != ObjectType::switchable; }

// Any instance with a missing or unreadable id fails the whole build and leaves the index empty,
// even if no object in the scene would have asked for it.
bool SaveIndex::Build(pugi::xml_node gen, std::string& problem) {
  Clear();
  for (pugi::xml_node instance : gen.children("instance")) {
    pugi::xml_attribute id = instance.attribute("id");
    std::optional<int32_t> value = id ? sv::ParseInt(id.value()) : std::nullopt;
    if (!value) {
      problem = id ? "\"id\" of an instance is not an integer: " + Quoted(id.value()) : "an instance lacks \"id\"";
      Clear();
      return false;
    }
    // When an id occurs twice the first element wins and later ones are ignored. The stored
    // pointers belong to the XML document, so the index is usable only while that document lives
    // and keeps these nodes.
    byId_.try_emplace(*value, instance.internal_object());
  }
  gen_ = gen.internal_object();
  return true;
}

void SaveIndex::Clear() {
  byId_.clear();
  gen_ = nullptr;
}

// An unknown id gives an empty node, which tests as false.
pugi::xml_node SaveIndex::Find(int32_t id) const {
  auto found = byId_.find(id);
  return found == byId_.end() ? pugi::xml_node() : pugi::xml_node(found->second);
}

namespace savefile {

pugi::xml_node ParseRoot(std::string_view text, pugi::xml_document& document, std::string& problem) {
  // Tested before parsing, so an oversized text costs no parse. The shift turns bytes into whole
  // MiB: 1048576 >> 20 is 1.
  if (text.size() > kMaxBytes) {
    problem = "it is larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
    return {};
  }
  // load_buffer parses its own copy, so `text` may go away afterwards, but the returned root is
  // valid only as long as `document` is.
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    problem = std::string("not XML (") + parsed.description() + " at byte " + std::to_string(parsed.offset) + ")";
    return {};
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "gen") {
    problem = "the root element is " + Quoted(root.name()) + ", not \"gen\"";
    return {};
  }
  return root;
}

bool ReadInstance(const pugi::xml_node& element, const RestoreTarget& target, const SaveRules& rules,
                  SavedState& state, std::string& problem) {
  AttributeReader read(element, target.id, problem);
  // With no component to fill there is nothing to compare, so the element is accepted without
  // reading its attributes.
  if (!target.hasState) return true;
  switch (target.type) {
    case ObjectType::item:
      return read.Position(rules, state.position) && read.EulerAngles(state.eulerAngles);
    case ObjectType::door:
      return read.Bool("locked", state.locked) && read.Int("state", 0, 2, state.doorState) &&
             read.Int("locks", 0, target.authoredLocks, state.locksCount);
    case ObjectType::puzzle:
      // With 9 slots the puzzleID must be 0 to 8; when the number of slots is not known, any
      // non-negative one passes.
      return read.Position(rules, state.position) &&
             read.Int("puzzleID", 0, target.puzzleSlots > 0 ? target.puzzleSlots - 1 : INT32_MAX, state.puzzleID);
    case ObjectType::locks:
      return read.Bool("lockState", state.lockOpen) && read.Position(rules, state.position) &&
             read.EulerAngles(state.eulerAngles);
    case ObjectType::triggerEvent:
      return read.Bool("state", state.activated);
    case ObjectType::switchable:
      break;
  }
  return true;
}

std::optional<CheckedSave> Check(pugi::xml_node gen, const std::vector<RestoreTarget>& targets, const SaveRules& rules,
                                 SaveIndex& index, std::string& problem) {
  CheckedSave save;
  if (!CheckLifes(gen, save.lifes, problem) || !index.Build(gen, problem)) return std::nullopt;
  // Without this, a scene holding only removable objects would accept an empty save and treat them
  // all as used up.
  if (index.empty() && !targets.empty()) {
    problem = "it holds no objects";
    return std::nullopt;
  }
  save.states.reserve(targets.size());
  for (const RestoreTarget& target : targets) {
    // Added before the lookup, so a removed object still takes a place and states[i] keeps
    // matching targets[i]. An entry left empty means the save has no element for that object.
    std::optional<SavedState>& state = save.states.emplace_back();
    pugi::xml_node element = index.Find(target.id);
    if (!element) {
      if (!target.NeverRemoved()) continue;
      problem = "it lacks the " + TypeName(target.type) + " " + std::to_string(target.id) + ", which stays in the house";
      return std::nullopt;
    }
    if (!ReadInstance(element, target, rules, state.emplace(), problem)) return std::nullopt;
  }
  // Runs after the loop because a clash shows only when the tiles' slots are compared with each
  // other; ReadInstance sees one tile at a time.
  if (!CheckPuzzleSlots(targets, save.states, problem)) return std::nullopt;
  return save;
}

}  // namespace savefile

}  // namespace game
