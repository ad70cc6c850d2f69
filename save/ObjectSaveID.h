#pragma once
// Gives a scene object a stable id and a kind for the save file. It registers with the scene's
// SaveGameManager the first time it is shown and leaves the list when destroyed, so an object used
// up during play is missing from the next save.
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "save/ObjectType.h"
#include "save/SaveFileReader.h"

namespace game {

class SaveGameManager;

class ObjectSaveID : public platform::Component {
 public:
  int32_t objectID = 0;
  ObjectType objectType = ObjectType::door;

  void OnEnable() override;
  void OnDestroy() override;
  // Shown at least once, and so registered with the scene's manager.
  bool shownOnce() const { return shownOnce_; }

  // Appends this object's "instance" element to `gen` and returns it; an object of an unknown
  // type appends nothing and returns an empty node. A pose the reader would refuse (the object
  // fell out of the house, or its transform went non-finite) is written as the pose it had when
  // first shown, so a save never poisons the next Continue.
  pugi::xml_node GetElement(pugi::xml_node gen) const;
  // What the reader checks this object's element against.
  RestoreTarget Target() const;
  // Puts the object into the saved state and runs its component's restore hook.
  void Restore(const SavedState& state);

 private:
  struct Pose {
    platform::Vector3 position, eulerAngles;
  };
  Pose SavablePose(const SaveRules& rules) const;

  platform::Ref<SaveGameManager> saveManager_;
  bool shownOnce_ = false;
  Pose firstShown_;
};

}  // namespace game
