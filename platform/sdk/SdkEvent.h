#pragma once
// A list of handlers an SDK calls back (ad loaded, message received, ...). Add returns a
// Connection that removes the handler when it is reset or destroyed, so a component that keeps
// its connections as members unregisters simply by going away.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::sdk {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> remove) : remove_(std::move(remove)) {}
  Connection(Connection&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, {});
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Reset(); }

  void Reset() {
    if (remove_) std::exchange(remove_, {})();
  }
  bool connected() const { return bool(remove_); }

 private:
  std::function<void()> remove_;
};

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Connection Add(Handler handler) {
    uint64_t id = state_->nextId++;
    state_->handlers.emplace_back(id, std::move(handler));
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto state = weak.lock()) std::erase_if(state->handlers, [id](const auto& h) { return h.first == id; });
    });
  }

  // Calls the handlers registered when the call began; one removed meanwhile is skipped.
  void Invoke(Args... args) const {
    std::vector<std::pair<uint64_t, Handler>> snapshot = state_->handlers;
    for (const auto& [id, handler] : snapshot)
      if (Registered(id)) handler(args...);
  }

  size_t size() const { return state_->handlers.size(); }
  bool empty() const { return state_->handlers.empty(); }

 private:
  struct State {
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, Handler>> handlers;
  };
  bool Registered(uint64_t id) const {
    for (const auto& h : state_->handlers)
      if (h.first == id) return true;
    return false;
  }
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform::sdk
