#pragma once
// An event list whose calls take the new value (a slider's on-change event).
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace platform {

template <class T>
class ValueEvent {
 public:
  void Add(std::function<void(T)> call) { calls_.push_back(std::move(call)); }
  template <class C>
  void Add(Ref<C> target, void (C::*method)(T)) {
    calls_.push_back([target, method](T value) {
      if (C* c = target.Get()) (c->*method)(value);
      else Debug::LogWarning("an event's target object no longer exists");
    });
  }
  // Binds a handler that ignores the value, as scene buttons often do.
  template <class C>
  void Add(Ref<C> target, void (C::*method)()) {
    calls_.push_back([target, method](T) {
      if (C* c = target.Get()) (c->*method)();
      else Debug::LogWarning("an event's target object no longer exists");
    });
  }

  void Invoke(T value) const {
    std::vector<std::function<void(T)>> snapshot = calls_;
    for (const auto& call : snapshot) call(value);
  }
  void Clear() { calls_.clear(); }
  size_t size() const { return calls_.size(); }

 private:
  std::vector<std::function<void(T)>> calls_;
};

}  // namespace platform
