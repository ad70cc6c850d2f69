#include "save/ObjectSaveID.h"

#include <pugixml.hpp>

#include <algorithm>

#include "gamecontrol/SceneRefs.h"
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

// Reads typed attributes of one element; the first failure names the attribute and stops.
class AttributeReader {
 public:
  AttributeReader(const pugi::xml_node& element, int32_t id, std::string& problem)
      : element_(element), id_(id), problem_(problem) {}

  bool Int(const char* name, int32_t& out) { return Read(name, sv::ParseInt, "an integer", out); }
  bool Float(const char* name, float& out) { return Read(name, sv::ParseFloat, "a number", out); }
  bool Bool(const char* name, bool& out) { return Read(name, sv::ParseBool, "true or false", out); }
  bool Position(Vector3& p) { return Float("x", p.x) && Float("y", p.y) && Float("z", p.z); }
  bool EulerAngles(Vector3& e) { return Float("rx", e.x) && Float("ry", e.y) && Float("rz", e.z); }

 private:
  template <class T, class Parse>
  bool Read(const char* name, Parse parse, const char* expected, T& out) {
    pugi::xml_attribute attribute = element_.attribute(name);
    if (!attribute) {
      problem_ = Where() + " lacks \"" + name + "\"";
      return false;
    }
    auto value = parse(attribute.value());
    if (!value) {
      problem_ = "\"" + std::string(name) + "\" of " + Where() + " is not " + expected + ": \"" + attribute.value() + "\"";
      return false;
    }
    out = *value;
    return true;
  }
  std::string Where() const { return "instance " + std::to_string(id_); }

  const pugi::xml_node& element_;
  int32_t id_;
  std::string& problem_;
};

}  // namespace

void ObjectSaveID::OnEnable() {
  if (shownOnce_) return;
  shownOnce_ = true;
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

pugi::xml_node ObjectSaveID::GetElement(pugi::xml_node gen) const {
  const Transform& t = transform();
  auto element = [&] {
    pugi::xml_node e = gen.append_child("instance");
    Put(e, "id", sv::FormatInt(objectID));
    return e;
  };
  switch (objectType) {
    case ObjectType::item: {
      pugi::xml_node e = element();
      PutPosition(e, t.position());
      PutEulerAngles(e, t.eulerAngles());
      return e;
    }
    case ObjectType::door: {
      pugi::xml_node e = element();
      if (const Door* door = GetComponent<Door>()) {
        Put(e, "locked", sv::FormatBool(door->locked));
        Put(e, "state", sv::FormatInt(door->state));
        Put(e, "locks", sv::FormatInt(door->locksCount));
      } else {
        ReportMissing(*this, "Door");
      }
      return e;
    }
    case ObjectType::switchable:
      return element();
    case ObjectType::puzzle: {
      pugi::xml_node e = element();
      if (const PuzzleBlock* block = GetComponent<PuzzleBlock>()) {
        PutPosition(e, t.position());
        Put(e, "puzzleID", sv::FormatInt(block->ID));
      } else {
        ReportMissing(*this, "PuzzleBlock");
      }
      return e;
    }
    case ObjectType::locks: {
      pugi::xml_node e = element();
      if (const Lock* lock = GetComponent<Lock>()) {
        PutPosition(e, t.position());
        PutEulerAngles(e, t.eulerAngles());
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
  Debug::LogWarning(name() + ": objectType " + std::to_string(int32_t(objectType)) + " is unknown; not saved");
  return {};
}

// An object missing the component of its type was saved with its id only (and reported there),
// so only the id is asked of it here.
bool ObjectSaveID::ReadElement(const pugi::xml_node& element, SavedState& state, std::string& problem) const {
  AttributeReader read(element, objectID, problem);
  switch (objectType) {
    case ObjectType::item:
      return read.Position(state.position) && read.EulerAngles(state.eulerAngles);
    case ObjectType::door:
      return !GetComponent<Door>() ||
             (read.Bool("locked", state.locked) && read.Int("state", state.doorState) && read.Int("locks", state.locksCount));
    case ObjectType::puzzle:
      return !GetComponent<PuzzleBlock>() || (read.Position(state.position) && read.Int("puzzleID", state.puzzleID));
    case ObjectType::locks:
      return !GetComponent<Lock>() ||
             (read.Bool("lockState", state.lockOpen) && read.Position(state.position) && read.EulerAngles(state.eulerAngles));
    case ObjectType::triggerEvent:
      return !GetComponent<TriggerEvents>() || read.Bool("state", state.activated);
    case ObjectType::switchable:
      break;
  }
  return true;
}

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
        Lifecycle::Guard([door] { door->LoadState(); });
      }
      break;
    case ObjectType::puzzle:
      if (PuzzleBlock* block = GetComponent<PuzzleBlock>()) {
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
