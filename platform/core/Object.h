#pragma once
// Every scene object and component is an Object with a slot in the object table. References
// between objects are Ref<T> handles: index plus generation, so a handle to a destroyed object
// tests false instead of reaching freed memory.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

class Object;

struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectHandle&) const = default;
};

// Thrown when an empty or dead handle is dereferenced.
class NullReference : public std::runtime_error {
 public:
  explicit NullReference(const std::string& typeName);
};

std::string DemangledName(const std::type_info& type);

namespace objects {
ObjectHandle Register(Object* object);
void Unregister(ObjectHandle handle);
Object* Lookup(ObjectHandle handle);
}  // namespace objects

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return handle_; }
  // Stable for the life of the object; unique among live objects.
  uint64_t GetInstanceID() const { return (uint64_t(handle_.generation) << 32) | handle_.index; }

 private:
  ObjectHandle handle_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? static_cast<Object*>(object)->handle() : ObjectHandle{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The object, or nullptr when the handle is empty or its object was destroyed.
  T* Get() const { return static_cast<T*>(objects::Lookup(handle_)); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  T& Checked() const {
    T* object = Get();
    if (!object) throw NullReference(DemangledName(typeid(T)));
    return *object;
  }
  void Reset() { handle_ = {}; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  ObjectHandle handle_;
};

}  // namespace platform
