#pragma once
// Gives a scene object a stable id and a kind for the save file. It registers with the scene's
// SaveGameManager the first time it is shown and leaves the list when destroyed, so an object used
// up during play is missing from the next save.
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "save/ObjectType.h"

namespace pugi {
class xml_node;
}

namespace game {

class SaveGameManager;

// What one "instance" element holds, parsed and checked before anything in the scene changes.
struct SavedState {
  platform::Vector3 position;
  platform::Vector3 eulerAngles;
  bool locked = false;       // door
  int32_t doorState = 0;     // door
  int32_t locksCount = 0;    // door
  int32_t puzzleID = 0;      // puzzle
  bool lockOpen = false;     // locks
  bool activated = false;    // triggerEvent
};

class ObjectSaveID : public platform::Component {
 public:
  int32_t objectID = 0;
  ObjectType objectType = ObjectType::door;

  void OnEnable() override;
  void OnDestroy() override;
  // Shown at least once, and so registered with the scene's manager.
  bool shownOnce() const { return shownOnce_; }

  // Appends this object's "instance" element to `gen` and returns it; an object of an unknown
  // type appends nothing and returns an empty node.
  pugi::xml_node GetElement(pugi::xml_node gen) const;
  // Reads the attributes this object's type needs from its element; on a missing attribute or an
  // unparsable value returns false with `problem` naming it.
  bool ReadElement(const pugi::xml_node& element, SavedState& state, std::string& problem) const;
  // Puts the object into the saved state and runs its component's restore hook.
  void Restore(const SavedState& state);

 private:
  platform::Ref<SaveGameManager> saveManager_;
  bool shownOnce_ = false;
};

}  // namespace game
