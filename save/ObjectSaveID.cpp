/*
 * Carries a scene object to and from its "instance" element in the save. The first showing records
 * the object's pose and registers it with the manager. On saving, GetElement writes the attributes
 * its objectType calls for, with SavablePose picking a pose the reader will accept. On loading,
 * Target describes the object so that the reader can check its element, and Restore then copies
 * the checked state onto the transform and component. The attribute names written here are the
 * ones ReadInstance asks for, so a change to either side needs the same change in the other.
 */
#include "save/ObjectSaveID.h"

#include <pugixml.hpp>

#include <algorithm>

#include "common/SceneRefs.h"
#include "interaction/Door.h"
#include "interaction/Lock.h"
#include "interaction/Puzzle.h"
#include "interaction/TriggerEvents.h"
#include "platform/core/Lifecycle.h"
#include "save/SaveGameManager.h"
#include "save/SaveValues.h"

namespace game {

using namespace platform;
namespace sv = savevalues;

namespace {

void Put(pugi::xml_node element, const char* name, const std::string& value) {
  element.append_attribute(name).set_value(value.data(), value.size());
}

void PutPosition(pugi::xml_node element, const Vector3& p) {
  Put(element, "x", sv::FormatFloat(p.x));
  Put(element, "y", sv::FormatFloat(p.y));
  Put(element, "z", sv::FormatFloat(p.z));
}

void PutEulerAngles(pugi::xml_node element, const Vector3& e) {
  Put(element, "rx", sv::FormatFloat(e.x));
  Put(element, "ry", sv::FormatFloat(e.y));
  Put(element, "rz", sv::FormatFloat(e.z));
}

}  // namespace

void ObjectSaveID::OnEnable() {
  // Later showings stop here; otherwise the object would be registered again and firstShown_ would
  // be overwritten with a pose from the middle of play.
  if (shownOnce_) return;
  shownOnce_ = true;
  firstShown_ = {transform().position(), transform().eulerAngles()};
  saveManager_ = SaveGameManager::Of(gameObject().scene());
  if (SaveGameManager* manager = saveManager_.Get()) manager->Register(*this);
}

void ObjectSaveID::OnDestroy() {
  SaveGameManager* manager = saveManager_.Get();
  if (!manager) return;
  auto& list = manager->objectsToSave;
  // Objects tend to go in the order they came (a scene unloading), so the search ends early.
  auto it = std::find_if(list.begin(), list.end(), [this](const Ref<ObjectSaveID>& o) { return o.Get() == this; });
  if (it != list.end()) list.erase(it);
}

ObjectSaveID::Pose ObjectSaveID::SavablePose(const SaveRules& rules) const {
  const Transform& t = transform();
  Pose now{t.position(), t.eulerAngles()};
  // Position and angles pass or fail together, so an unusable angle alone also sends the saved
  // position back to the first one.
  auto allowed = [&](const Pose& p) { return rules.PositionAllowed(p.position) && SaveRules::AnglesAllowed(p.eulerAngles); };
  if (allowed(now)) return now;
  std::string where = sv::FormatFloat(now.position.x) + ", " + sv::FormatFloat(now.position.y) + ", " +
                      sv::FormatFloat(now.position.z);
  // The first pose is tested as well, because the object may have been placed outside the allowed
  // area from the start.
  if (allowed(firstShown_)) {
    Debug::LogWarning(name() + ": its pose cannot be saved (at " + where + "); saved where it was first shown");
    return firstShown_;
  }
  Debug::LogWarning(name() + ": its pose cannot be saved (at " + where + "); saved at the nearest place allowed");
  // The position is moved axis by axis to the nearest allowed value, while the angles are kept if
  // they pass and zeroed if not, so the result meets both rules.
  return {rules.NearestAllowed(now.position), SaveRules::AnglesAllowed(now.eulerAngles) ? now.eulerAngles : Vector3()};
}

pugi::xml_node ObjectSaveID::GetElement(pugi::xml_node gen) const {
  const SaveGameManager* manager = saveManager_.Get();
  const SaveRules rules = manager ? manager->Rules() : SaveRules{};
  // Called inside each known case and not ahead of the switch, so an unknown type leaves no stray
  // element in `gen`.
  auto element = [&] {
    pugi::xml_node e = gen.append_child("instance");
    Put(e, "id", sv::FormatInt(objectID));
    return e;
  };
  switch (objectType) {
    case ObjectType::item: {
      pugi::xml_node e = element();
      Pose pose = SavablePose(rules);
      PutPosition(e, pose.position);
      PutEulerAngles(e, pose.eulerAngles);
      return e;
    }
    case ObjectType::door: {
      pugi::xml_node e = element();
      if (const Door* door = GetComponent<Door>()) {
        Put(e, "locked", sv::FormatBool(door->locked));
        Put(e, "state", sv::FormatInt(door->state));
        Put(e, "locks", sv::FormatInt(door->locksCount));
      } else {
        // The element stays, with its id alone. Check demands one for each door, and Target clears
        // hasState for this object, so the reader will not ask for the absent attributes.
        ReportMissing(*this, "Door");
      }
      return e;
    }
    case ObjectType::switchable:
      // The id is the whole record: whether the element is present is all that the save tells
      // about this kind.
      return element();
    case ObjectType::puzzle: {
      pugi::xml_node e = element();
      if (const PuzzleBlock* block = GetComponent<PuzzleBlock>()) {
        PutPosition(e, SavablePose(rules).position);
        Put(e, "puzzleID", sv::FormatInt(block->ID));
      } else {
        ReportMissing(*this, "PuzzleBlock");
      }
      return e;
    }
    case ObjectType::locks: {
      pugi::xml_node e = element();
      if (const Lock* lock = GetComponent<Lock>()) {
        Pose pose = SavablePose(rules);
        PutPosition(e, pose.position);
        PutEulerAngles(e, pose.eulerAngles);
        Put(e, "lockState", sv::FormatBool(lock->isOpen));
      } else {
        ReportMissing(*this, "Lock");
      }
      return e;
    }
    case ObjectType::triggerEvent: {
      pugi::xml_node e = element();
      if (const TriggerEvents* trigger = GetComponent<TriggerEvents>()) Put(e, "state", sv::FormatBool(trigger->activated));
      else ReportMissing(*this, "TriggerEvents");
      return e;
    }
  }
  // objectType is a plain number underneath, so a value outside the enum matches no case and ends
  // up here.
  Debug::LogWarning(name() + ": objectType " + std::to_string(int32_t(objectType)) + " is unknown; not saved");
  return {};
}

RestoreTarget ObjectSaveID::Target() const {
  RestoreTarget target{objectID, objectType};
  switch (objectType) {
    case ObjectType::door:
      // The limit is the door's count at the time of the call, so take it before Restore changes
      // that count: a door with 3 locks accepts 0 to 3, but once restored to 1 it would accept
      // only 0 and 1.
      if (const Door* door = GetComponent<Door>()) target.authoredLocks = door->locksCount;
      else target.hasState = false;
      break;
    case ObjectType::puzzle:
      if (const PuzzleBlock* block = GetComponent<PuzzleBlock>()) {
        // A tile with no puzzle still has state to read; puzzle and puzzleSlots just keep their
        // defaults.
        if (const Puzzle* puzzle = block->puzzle.Get()) {
          target.puzzle = puzzle;
          target.puzzleSlots = int32_t(puzzle->blocks.size());
        }
      } else {
        target.hasState = false;
      }
      break;
    case ObjectType::locks: target.hasState = GetComponent<Lock>() != nullptr; break;
    case ObjectType::triggerEvent: target.hasState = GetComponent<TriggerEvents>() != nullptr; break;
    case ObjectType::item:
    case ObjectType::switchable: break;
  }
  return target;
}

// Nothing is checked here, so `state` must already have passed ReadInstance against this object's
// Target. An object whose component is missing is left as it is.
void ObjectSaveID::Restore(const SavedState& state) {
  Transform& t = transform();
  switch (objectType) {
    case ObjectType::item:
      t.SetPosition(state.position);
      t.SetEulerAngles(state.eulerAngles);
      break;
    case ObjectType::door:
      if (Door* door = GetComponent<Door>()) {
        door->locked = state.locked;
        door->state = state.doorState;
        door->locksCount = state.locksCount;
        // LoadState takes no arguments, so the saved values must be in the door's fields before it
        // runs.
        Lifecycle::Guard([door] { door->LoadState(); });
      }
      break;
    case ObjectType::puzzle:
      if (PuzzleBlock* block = GetComponent<PuzzleBlock>()) {
        // Only the position and slot come back, as GetElement writes no angles for a tile.
        t.SetPosition(state.position);
        block->ID = state.puzzleID;
      }
      break;
    case ObjectType::locks:
      if (Lock* lock = GetComponent<Lock>()) {
        t.SetPosition(state.position);
        t.SetEulerAngles(state.eulerAngles);
        lock->isOpen = state.lockOpen;
        Lifecycle::Guard([lock] { lock->LoadState(); });
      }
      break;
    case ObjectType::triggerEvent:
      if (TriggerEvents* trigger = GetComponent<TriggerEvents>()) {
        trigger->activated = state.activated;
        Lifecycle::Guard([trigger] { trigger->LoadState(); });
      }
      break;
    case ObjectType::switchable:
      break;
  }
}

}  // namespace game
