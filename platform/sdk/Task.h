#pragma once
// The asynchronous answer of an SDK call. The SDK finishes it in a later frame on the main
// thread; ContinueWithOnMainThread runs its continuation then (or, for a task that has already
// finished, in the next frame), never inside the call that asked.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::sdk {

// Error codes of the push-messaging part, named by MessagingErrorName.
enum class MessagingError { None, Unknown, InvalidArgument, InvalidTopicName, ServiceUnavailable, MissingToken };
const char* MessagingErrorName(MessagingError error);

// A failure: a message, the messaging code when the failure is the SDK's own, and the errors it
// wraps. Flatten() lists the wrapped leaf errors with nested wrappers opened up; an error that
// wraps nothing is its own single entry.
struct TaskError {
  std::string message;
  MessagingError code = MessagingError::None;
  std::vector<TaskError> inner;

  bool IsMessagingError() const { return code != MessagingError::None; }
  std::vector<const TaskError*> Flatten() const;
};

enum class TaskStatus { Running, Canceled, Faulted, RanToCompletion };

// Posts a call for the main thread's SDK pass of a later frame.
void PostToMainThread(std::function<void()> call, double delaySeconds = 0);
// Runs `call`, logging whatever it throws.
void GuardedCall(const std::function<void()>& call);

class TaskBase {
 public:
  TaskStatus status() const { return state_->status; }
  bool IsCanceled() const { return status() == TaskStatus::Canceled; }
  bool IsFaulted() const { return status() == TaskStatus::Faulted; }
  // Finished in any way: completed, failed or cancelled.
  bool IsCompleted() const { return status() != TaskStatus::Running; }
  bool IsCompletedSuccessfully() const { return status() == TaskStatus::RanToCompletion; }
  // The failure of a faulted task: a wrapper whose inner errors say what went wrong.
  const TaskError& Exception() const { return state_->error; }

 protected:
  struct StateBase {
    TaskStatus status = TaskStatus::Running;
    TaskError error;
    std::vector<std::function<void()>> continuations;
    virtual ~StateBase() = default;
  };
  explicit TaskBase(std::shared_ptr<StateBase> state) : state_(std::move(state)) {}
  static void Finish(StateBase& state, TaskStatus status) {
    if (state.status != TaskStatus::Running) return;
    state.status = status;
    std::vector<std::function<void()>> continuations = std::move(state.continuations);
    for (auto& continuation : continuations) GuardedCall(continuation);
  }
  std::shared_ptr<StateBase> state_;
};

template <class T>
class TaskSource;

template <class T = void>
class Task : public TaskBase {
 public:
  // The answer of a completed task (a default value otherwise).
  template <class U = T>
  requires(!std::is_void_v<U>) const U& Result() const { return static_cast<const State&>(*state_).result; }

  void ContinueWithOnMainThread(std::function<void(const Task&)> continuation) const {
    if (IsCompleted()) {
      Task self = *this;
      PostToMainThread([self, continuation = std::move(continuation)] { continuation(self); });
      return;
    }
    // The task keeps its continuations until it finishes, so they hold it weakly: a task that
    // never finishes (the game quit first) would otherwise keep itself alive.
    std::weak_ptr<StateBase> weak = state_;
    state_->continuations.push_back([weak, continuation = std::move(continuation)] {
      if (auto state = weak.lock()) continuation(Task(std::static_pointer_cast<State>(state)));
    });
  }

  // Finished tasks, for callers and tests that need one at hand.
  static Task Faulted(TaskError error) {
    TaskSource<T> source;
    source.SetError(std::move(error));
    return source.task();
  }
  static Task Canceled() {
    TaskSource<T> source;
    source.SetCanceled();
    return source.task();
  }

 private:
  friend class TaskSource<T>;
  struct Empty {};
  struct State : StateBase {
    std::conditional_t<std::is_void_v<T>, Empty, T> result{};
  };
  Task() : TaskBase(std::make_shared<State>()) {}
  explicit Task(std::shared_ptr<State> state) : TaskBase(std::move(state)) {}
};

// The SDK's side of a task.
template <class T = void>
class TaskSource {
 public:
  Task<T> task() const { return task_; }

  template <class U = T>
  requires(!std::is_void_v<U>) void SetResult(U value) {
    if (task_.IsCompleted()) return;
    static_cast<typename Task<T>::State&>(*task_.state_).result = std::move(value);
    Task<T>::Finish(*task_.state_, TaskStatus::RanToCompletion);
  }
  void SetDone() requires std::is_void_v<T> { Task<T>::Finish(*task_.state_, TaskStatus::RanToCompletion); }
  void SetError(TaskError error) {
    if (task_.IsCompleted()) return;
    task_.state_->error = std::move(error);
    Task<T>::Finish(*task_.state_, TaskStatus::Faulted);
  }
  void SetCanceled() { Task<T>::Finish(*task_.state_, TaskStatus::Canceled); }

 private:
  Task<T> task_;
};

}  // namespace platform::sdk
