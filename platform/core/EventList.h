#pragma once
// A configured list of calls bound by the scene builder (button handlers, trigger reactions,
// animation and hiding-place events), invoked in order.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace platform {

class EventList {
 public:
  void Add(std::function<void()> call) { calls_.push_back(std::move(call)); }

  // Binds a method of a scene object; a target destroyed since then is skipped with a warning.
  template <class T>
  void Add(Ref<T> target, void (T::*method)()) {
    calls_.push_back([target, method] {
      if (T* t = target.Get()) (t->*method)();
      else Debug::LogWarning("an event's target object no longer exists");
    });
  }
  template <class T, class A, class V>
  void Add(Ref<T> target, void (T::*method)(A), V argument) {
    calls_.push_back([target, method, argument] {
      if (T* t = target.Get()) (t->*method)(argument);
      else Debug::LogWarning("an event's target object no longer exists");
    });
  }

  void Invoke() const {
    // A call may add to the list; run what was there when the invocation began.
    std::vector<std::function<void()>> snapshot = calls_;
    for (const auto& call : snapshot) call();
  }
  void Clear() { calls_.clear(); }
  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }

 private:
  std::vector<std::function<void()>> calls_;
};

}  // namespace platform
