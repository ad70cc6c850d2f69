/*
 * Runs coroutines and delayed callbacks from the frame loop. Each live routine sits in a slot; an
 * awaitable records in that slot what the routine waits for and queues an entry with the slot's
 * current token. BeginFrame sets the clocks, RunDue gathers what has come due and resumes it by
 * sequence number, and RunEndOfFrame serves the end-of-frame waits. Stopping a routine leaves its
 * queue entries behind, so they are checked against the slot before a resume.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

// Due checks allow for the rounding of summed frame times, so a 1 s wait started at a frame
// boundary ends exactly 60 frames later at 60 frames per second.
static constexpr double kTimeSlack = 1e-6;

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  for (uint32_t i = 1; i < slots_.size(); ++i)
    if (slots_[i].handle) slots_[i].handle.destroy();
}

// The generation must match as well as the index, because freed slots are reused: an id of
// generation 1 finds nothing once its slot has moved on to generation 2.
Scheduler::Slot* Scheduler::Find(RoutineId id) {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  Slot& slot = slots_[id.index];
  return slot.generation == id.generation && slot.handle ? &slot : nullptr;
}

const Scheduler::Slot* Scheduler::Find(RoutineId id) const {
  return const_cast<Scheduler*>(this)->Find(id);
}

bool Scheduler::IsRunning(RoutineId id) const { return Find(id) != nullptr; }

// The routine runs inside this call up to its first wait, so it may already have ended when the id
// is returned.
RoutineId Scheduler::Start(Component* owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  slot.handle = handle;
  slot.owner = owner;
  slot.sequence = nextSequence_++;
  slot.wait = WaitKind::None;
  slot.stopRequested = false;
  RoutineId id{index, slot.generation};
  // The awaitables read the id from the promise, and Release takes it off the owner's list, so
  // both must be set before Resume.
  handle.promise().id = id;
  ++liveRoutines_;
  if (owner) owner->routines_.push_back(id);
  Resume(index);
  return id;
}

void Scheduler::Resume(uint32_t slotIndex) {
  Routine::Handle handle = slots_[slotIndex].handle;
  // While this flag is set, Stop only leaves a request, since a coroutine frame must not be
  // destroyed while it executes. The request is met below, once the routine has suspended.
  slots_[slotIndex].running = true;
  slots_[slotIndex].wait = WaitKind::None;
  handle.resume();
  // The slot vector may have grown while the routine ran.
  Slot& slot = slots_[slotIndex];
  slot.running = false;
  if (handle.promise().error) {
    try {
      std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& e) {
      Debug::LogError(e.what());
    } catch (...) {
      Debug::LogError("unknown exception in a routine");
    }
    handle.promise().error = nullptr;
    Release(slotIndex);
    return;
  }
  if (handle.done() || slot.stopRequested) Release(slotIndex);
}

void Scheduler::Release(uint32_t slotIndex) {
  Slot& slot = slots_[slotIndex];
  if (!slot.handle) return;
  RoutineId id{slotIndex, slot.generation};
  Routine::Handle handle = slot.handle;
  Component* owner = slot.owner;
  // The slot is emptied before the frame is destroyed, so a destructor in the routine that calls
  // back into the scheduler finds the id already dead. waitToken is not reset, which keeps old
  // queue entries from matching the slot's next user.
  slot.handle = {};
  slot.owner = nullptr;
  slot.predicate = nullptr;
  slot.wait = WaitKind::None;
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(slotIndex);
  --liveRoutines_;
  if (owner) std::erase(owner->routines_, id);
  handle.destroy();
}

void Scheduler::Stop(RoutineId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  if (slot->running) {
    slot->stopRequested = true;
    return;
  }
  Release(id.index);
}

void Scheduler::StopAll(Component* owner) {
  if (!owner) return;
  // Release erases from the owner's list, so the loop walks a copy.
  std::vector<RoutineId> ids = owner->routines_;
  for (RoutineId id : ids) Stop(id);
}

// The new token makes earlier entries for the slot stale: if a stopped routine left an entry with
// token 5 and the slot's next user waits with token 6, the old entry is skipped.
void Scheduler::Enqueue(RoutineId id, WaitKind kind) {
  Slot* slot = Find(id);
  if (!slot) return;
  slot->wait = kind;
  ++slot->waitToken;
}

// Even a wait of 0 seconds resumes no earlier than the next frame.
void Scheduler::WaitTime(RoutineId id, double due) {
  Enqueue(id, WaitKind::Time);
  if (Slot* slot = Find(id)) timeQueue_.push({due, slot->sequence, id.index, slot->waitToken, frame_ + 1});
}

void Scheduler::WaitRealTime(RoutineId id, double due) {
  Enqueue(id, WaitKind::RealTime);
  if (Slot* slot = Find(id)) realTimeQueue_.push({due, slot->sequence, id.index, slot->waitToken, frame_ + 1});
}

void Scheduler::WaitFrame(RoutineId id) {
  Enqueue(id, WaitKind::Frame);
  if (Slot* slot = Find(id)) frameWaits_.push_back({id.index, slot->waitToken, frame_ + 1});
}

// A wait begun before this frame's RunEndOfFrame ends in the same frame; minFrame is not tested
// there.
void Scheduler::WaitEnd(RoutineId id) {
  Enqueue(id, WaitKind::End);
  if (Slot* slot = Find(id)) endWaits_.push_back({id.index, slot->waitToken, frame_});
}

void Scheduler::WaitPredicate(RoutineId id, std::function<bool()> predicate) {
  Enqueue(id, WaitKind::Predicate);
  if (Slot* slot = Find(id)) {
    slot->predicate = std::move(predicate);
    predicateWaits_.push_back({id.index, slot->waitToken, frame_ + 1});
  }
}

void Scheduler::AddTimedCall(Component* owner, uint64_t key, std::function<void()> call, double delay,
                             double period) {
  calls_.push_back(
      {owner, key, std::move(call), gameTime_ + std::max(0.0, delay), period, nextSequence_++, frame_ + 1});
}

// Calls are only marked, because a running RunDue pass holds indices into calls_; the marked ones
// are erased at its end.
void Scheduler::CancelTimedCalls(Component* owner) {
  for (TimedCall& call : calls_)
    if (call.owner == owner) call.cancelled = true;
}

void Scheduler::CancelTimedCalls(Component* owner, uint64_t key) {
  for (TimedCall& call : calls_)
    if (call.owner == owner && call.key == key) call.cancelled = true;
}

bool Scheduler::HasTimedCall(Component* owner, uint64_t key) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const TimedCall& c) { return !c.cancelled && c.owner == owner && c.key == key; });
}

void Scheduler::ForgetOwner(Component* owner) {
  StopAll(owner);
  CancelTimedCalls(owner);
}

void Scheduler::CollectDueCalls(std::vector<DueItem>& due) {
  for (size_t i = 0; i < calls_.size(); ++i) {
    const TimedCall& call = calls_[i];
    if (!call.cancelled && call.minFrame <= frame_ && call.due <= gameTime_ + kTimeSlack)
      due.push_back({call.sequence, 0, 0, i});
  }
}

void Scheduler::RunCall(size_t index) {
  if (index >= calls_.size() || calls_[index].cancelled) return;
  // Copy out: the call may add or cancel timed calls.
  std::function<void()> call = calls_[index].call;
  // The next due time counts from the last one, not from now, so lateness does not add up: with a
  // period of 0.5, a call due at 2.0 that runs at 2.1 is next due at 2.5.
  if (calls_[index].period >= 0) {
    calls_[index].due += std::max(calls_[index].period, 1e-4);
  } else {
    calls_[index].cancelled = true;
  }
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogError(e.what());
  }
}

void Scheduler::BeginFrame(double gameTime, double realTime, int64_t frame) {
  gameTime_ = gameTime;
  realTime_ = realTime;
  frame_ = frame;
}

void Scheduler::RunDue() {
  std::vector<DueItem>& due = dueScratch_;
  due.clear();

  std::vector<TimedEntry> notYet;
  auto takeQueue = [&](TimedQueue& queue, double now) {
    while (!queue.empty() && queue.top().due <= now + kTimeSlack) {
      TimedEntry entry = queue.top();
      queue.pop();
      // Entries whose time has come but whose frame has not are set aside until the loop ends;
      // pushed back at once, they would return to the top and be popped forever.
      if (entry.minFrame > frame_)
        notYet.push_back(entry);
      else
        due.push_back({entry.sequence, entry.slot, entry.token});
    }
    for (const TimedEntry& entry : notYet) queue.push(entry);
    notYet.clear();
  };
  takeQueue(timeQueue_, gameTime_);
  takeQueue(realTimeQueue_, realTime_);

  std::vector<FrameWait> frames;
  frames.swap(frameWaits_);
  for (const FrameWait& wait : frames) {
    if (wait.minFrame > frame_)
      frameWaits_.push_back(wait);
    else
      due.push_back({slots_[wait.slot].sequence, wait.slot, wait.token});
  }

  std::vector<FrameWait> predicates;
  predicates.swap(predicateWaits_);
  for (const FrameWait& wait : predicates) {
    Slot& slot = slots_[wait.slot];
    // Stale entries must go before the predicate is called, since Release empties it and calling
    // an empty std::function throws.
    if (!slot.handle || slot.waitToken != wait.token || slot.wait != WaitKind::Predicate) continue;
    bool ready = false;
    if (wait.minFrame <= frame_) {
      try {
        ready = slot.predicate();
      } catch (const std::exception& e) {
        Debug::LogError(e.what());
      }
    }
    if (ready)
      due.push_back({slot.sequence, wait.slot, wait.token});
    else
      predicateWaits_.push_back(wait);
  }

  CollectDueCalls(due);
  // Routines and calls draw from one sequence counter, so a timer wait of routine 3, call 5 and a
  // frame wait of routine 7 run in that order.
  std::sort(due.begin(), due.end(), [](const DueItem& a, const DueItem& b) { return a.sequence < b.sequence; });

  // Resuming may start routines and grow the scratch list; iterate over a copy of this pass.
  std::vector<DueItem> pass(due.begin(), due.end());
  for (const DueItem& item : pass) {
    if (item.call != SIZE_MAX) {
      RunCall(item.call);
      continue;
    }
    Slot& slot = slots_[item.slot];
    // An item earlier in the pass may have stopped this routine or given its slot to another, so
    // the check comes right before the resume.
    if (!slot.handle || slot.waitToken != item.token || slot.wait == WaitKind::None) continue;
    Resume(item.slot);
  }
  std::erase_if(calls_, [](const TimedCall& c) { return c.cancelled; });
}

void Scheduler::RunEndOfFrame() {
  std::vector<FrameWait> ends;
  // Swapped out first, so a routine that waits for the end of frame again lands in the fresh list,
  // not in this loop.
  ends.swap(endWaits_);
  std::sort(ends.begin(), ends.end(),
            [&](const FrameWait& a, const FrameWait& b) { return slots_[a.slot].sequence < slots_[b.slot].sequence; });
  for (const FrameWait& wait : ends) {
    Slot& slot = slots_[wait.slot];
    if (!slot.handle || slot.waitToken != wait.token || slot.wait != WaitKind::End) continue;
    Resume(wait.slot);
  }
}

Scheduler& CurrentScheduler() { return Engine::Current().scheduler(); }

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  Scheduler& s = CurrentScheduler();
  s.WaitTime(handle.promise().id, s.gameTime() + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle handle) const {
  Scheduler& s = CurrentScheduler();
  s.WaitRealTime(handle.promise().id, s.realTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  CurrentScheduler().WaitFrame(handle.promise().id);
}

void EndOfFrame::await_suspend(Routine::Handle handle) const { CurrentScheduler().WaitEnd(handle.promise().id); }

void WaitUntil::await_suspend(Routine::Handle handle) {
  CurrentScheduler().WaitPredicate(handle.promise().id, std::move(predicate));
}

}  // namespace platform

