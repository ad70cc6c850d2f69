/*
 * Keeps a process-wide table of live objects so that handles can be checked before use. The Object
 * constructor takes a slot and the destructor gives it back, while Lookup turns a handle into a
 * pointer only if its generation still matches the slot. Freed slots are reused, and the
 * generation tells the old occupant from the new.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {

NullReference::NullReference(const std::string& typeName)
    : std::runtime_error("NullReferenceException: a reference to " + typeName + " is not set or its object was destroyed") {}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace objects {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> freeSlots;
};
// Built on first use, so objects created during static initialization can already register.
Table& table() {
  static Table t;
  return t;
}
}  // namespace

ObjectHandle Register(Object* object) {
  Table& t = table();
  uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = uint32_t(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  return {index, t.slots[index].generation};
}

// Raising the generation kills every outstanding copy of the handle: after slot 5 goes from
// generation 1 to 2, {5, 1} no longer matches. An empty, out-of-range or stale handle is ignored,
// so a slot is not freed twice.
void Unregister(ObjectHandle handle) {
  Table& t = table();
  if (handle.index == 0 || handle.index >= t.slots.size()) return;
  Slot& slot = t.slots[handle.index];
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  // On wraparound 0 is skipped, because it marks the empty handle.
  if (++slot.generation == 0) slot.generation = 1;
  t.freeSlots.push_back(handle.index);
}

Object* Lookup(ObjectHandle handle) {
  const Table& t = table();
  if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}
}  // namespace objects

Object::Object() : handle_(objects::Register(this)) {}
Object::~Object() { objects::Unregister(handle_); }

}  // namespace platform
