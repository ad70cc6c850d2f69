#pragma once
// Runs routines and timed calls for the frame loop. Waiting routines are kept in queues by id;
// an id whose routine was stopped no longer matches its slot, so stale queue entries are
// skipped rather than resumed.
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // Starts a routine and runs it up to its first wait. `owner` may be null for routines of the
  // engine itself.
  RoutineId Start(Component* owner, Routine routine);
  // Stops every routine of `owner`. Safe from inside one of them: the running one ends at its
  // next wait.
  void StopAll(Component* owner);
  void Stop(RoutineId id);
  bool IsRunning(RoutineId id) const;
  size_t RoutineCount() const { return liveRoutines_; }

  // Timed calls in scaled time; a period below 0 calls once.
  void AddTimedCall(Component* owner, uint64_t key, std::function<void()> call, double delay, double period);
  void CancelTimedCalls(Component* owner);
  void CancelTimedCalls(Component* owner, uint64_t key);
  bool HasTimedCall(Component* owner, uint64_t key) const;
  // Everything of a component that is being destroyed.
  void ForgetOwner(Component* owner);

  // Frame phases. BeginFrame comes first, so waits begun during the frame's updates resume no
  // earlier than the next frame.
  void BeginFrame(double gameTime, double realTime, int64_t frame);
  void RunDue();
  void RunEndOfFrame();

  // Used by the awaitables.
  void WaitTime(RoutineId id, double due);
  void WaitRealTime(RoutineId id, double due);
  void WaitFrame(RoutineId id);
  void WaitEnd(RoutineId id);
  void WaitPredicate(RoutineId id, std::function<bool()> predicate);
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  int64_t frame() const { return frame_; }

 private:
  enum class WaitKind : uint8_t { None, Time, RealTime, Frame, End, Predicate };
  struct Slot {
    Routine::Handle handle;
    uint32_t generation = 1;
    Component* owner = nullptr;
    uint64_t sequence = 0;
    WaitKind wait = WaitKind::None;
    uint32_t waitToken = 0;
    bool running = false;
    bool stopRequested = false;
    std::function<bool()> predicate;
  };
  struct TimedEntry {
    double due;
    uint64_t sequence;
    uint32_t slot;
    uint32_t token;
    int64_t minFrame;
    bool operator>(const TimedEntry& o) const { return due != o.due ? due > o.due : sequence > o.sequence; }
  };
  struct TimedCall {
    Component* owner;
    uint64_t key;
    std::function<void()> call;
    double due;
    double period;
    uint64_t sequence;
    int64_t minFrame;
    bool cancelled = false;
  };
  struct DueItem {
    uint64_t sequence;
    uint32_t slot;  // routine slot, or
    uint32_t token;
    size_t call = SIZE_MAX;  // index into calls_
  };
  using TimedQueue = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<TimedEntry>>;

  Slot* Find(RoutineId id);
  const Slot* Find(RoutineId id) const;
  void Resume(uint32_t slotIndex);
  void Release(uint32_t slotIndex);
  void Enqueue(RoutineId id, WaitKind kind);
  void CollectDueCalls(std::vector<DueItem>& due);
  void RunCall(size_t index);

  std::vector<Slot> slots_{Slot{}};
  std::vector<uint32_t> freeSlots_;
  size_t liveRoutines_ = 0;
  uint64_t nextSequence_ = 1;
  TimedQueue timeQueue_;
  TimedQueue realTimeQueue_;
  struct FrameWait {
    uint32_t slot;
    uint32_t token;
    int64_t minFrame;
  };
  std::vector<FrameWait> frameWaits_;
  std::vector<FrameWait> endWaits_;
  std::vector<FrameWait> predicateWaits_;
  std::vector<TimedCall> calls_;
  std::vector<DueItem> dueScratch_;
  double gameTime_ = 0;
  double realTime_ = 0;
  int64_t frame_ = 0;
};

// The scheduler of the running engine.
Scheduler& CurrentScheduler();

}  // namespace platform
