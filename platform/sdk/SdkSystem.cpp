/*
 * Delivers delayed SDK calls, draws the random outcomes of the ad model and supplies the
 * identifier, masking and task-error helpers. Post puts a call on a heap; EarlyUpdate runs those
 * that are due and then ticks the ads with the same time. All draws share one generator, seeded at
 * the first draw, so adding or reordering draws changes every later outcome of a seeded run.
 */
#include "platform/sdk/SdkSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Task.h"

namespace platform::sdk {

namespace {

constexpr uint64_t kHeadlessSeed = 1;
// Changing this key would give existing installations a new identifier.
constexpr const char* kDeviceIdKey = "__sdk.installationId";

// True when `a` runs after `b`. The standard heap keeps its largest element in front, so this
// reversed order puts the earliest call there; equal times fall back to posting order.
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.sequence > b.sequence; }

}  // namespace

SdkSystem::SdkSystem(Engine& engine) : engine_(engine) {
  // Next to player.log; an engine without a log file (unit tests) keeps the journal in memory.
  if (engine.options().fileLog) journal_.OpenIn(engine.app().paths.state);
  // Each service receives this system while the pointers after its own are still null, so its
  // constructor must not reach for a later service.
  ads_ = std::make_unique<AdMediation>(*this);
  analytics_ = std::make_unique<Analytics>(*this);
  attribution_ = std::make_unique<Attribution>(*this);
}

// Defined here because the header only forward-declares the services, and unique_ptr needs their
// full types to delete them.
SdkSystem::~SdkSystem() = default;

bool SdkSystem::ApplyFlag(std::string_view flag, std::string_view value, std::string& error) {
  if (!options_.ApplyFlag(flag, value, error)) return false;
  // The next draw restarts the sequence from the new seed. A seed written through options() after
  // the first draw has no such effect.
  if (flag == "--ads-seed") seeded_ = false;
  return true;
}

double SdkSystem::Now() const { return engine_.time().unscaledTime; }
bool SdkSystem::headless() const { return engine_.options().headless; }
bool SdkSystem::online() const { return engine_.app().internetReachability() != NetworkReachability::NotReachable; }

void SdkSystem::Post(std::function<void()> call, double delay) {
  // A negative delay counts as 0, and the minimum frame keeps even a call that is already due out
  // of the current frame.
  queue_.push_back({Now() + std::max(0.0, delay), nextSequence_++, engine_.time().frameCount + 1, std::move(call)});
  std::push_heap(queue_.begin(), queue_.end(), [](const Pending& a, const Pending& b) { return Later(a, b); });
}

void SdkSystem::Record(std::string_view service, std::string_view kind, const Json& fields) {
  journal_.Write(Now(), service, kind, fields);
}

// Waiting for the first draw lets flags applied after construction still choose the seed.
void SdkSystem::SeedIfNeeded() {
  if (seeded_) return;
  seeded_ = true;
  // Headless runs repeat themselves unless told otherwise; a player gets a fresh sequence.
  random_.seed(options_.seed.value_or(headless() ? kHeadlessSeed : std::random_device{}()));
}

double SdkSystem::Uniform() {
  SeedIfNeeded();
  // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is (2^53 - 1)
  // / 2^53, still below 1.
  return double(random_() >> 11) * 0x1.0p-53;
}

double SdkSystem::Latency() {
  // The bounds may be given in either order. With 0.4 and 1.6, a draw of 0.5 gives 1.0 seconds.
  double low = std::min(options_.latencyMin, options_.latencyMax);
  double high = std::max(options_.latencyMin, options_.latencyMax);
  return low + (high - low) * Uniform();
}

void SdkSystem::EarlyUpdate() {
  auto later = [](const Pending& a, const Pending& b) { return Later(a, b); };
  double now = Now();
  int64_t frame = engine_.time().frameCount;
  // Calls posted during this pass have a later minimum frame and wait for the next one.
  std::vector<Pending> held;
  // The small tolerance absorbs rounding in the due time. Held calls leave the heap, so one that
  // keeps reposting itself without delay cannot keep this loop going.
  while (!queue_.empty() && queue_.front().due <= now + 1e-9) {
    std::pop_heap(queue_.begin(), queue_.end(), later);
    // Taken off the queue before it runs, since the call may Post and so reorder or reallocate
    // queue_.
    Pending item = std::move(queue_.back());
    queue_.pop_back();
    if (item.minFrame > frame) {
      held.push_back(std::move(item));
      continue;
    }
    Lifecycle::Guard(item.call);
  }
  // Held calls return with their old due time and sequence, which keeps their place in the order.
  for (Pending& item : held) {
    queue_.push_back(std::move(item));
    std::push_heap(queue_.begin(), queue_.end(), later);
  }
  Lifecycle::Guard([&] { ads_->Tick(now); });
}

SdkSystem& Sdk() { return Engine::Current().System<SdkSystem>(); }

std::string RandomId(size_t digits) {
  static const char* kHex = "0123456789abcdef";
  std::random_device device;
  std::string id;
  for (size_t i = 0; i < digits; ++i) id += kHex[device() & 0xF];
  return id;
}

std::string DeviceUniqueIdentifier() {
  std::string id = PlayerPrefs::GetString(kDeviceIdKey, "");
  // A missing entry reads as "" and is replaced, like any other length. The length tested must
  // equal the length generated, or each call would make a new identifier.
  if (id.size() != 32) {
    id = RandomId(32);
    PlayerPrefs::SetString(kDeviceIdKey, id);
  }
  return id;
}

std::string MaskSecret(std::string_view secret) {
  if (secret.empty()) return "";
  // The last four characters would be the whole secret here, so "abc" becomes "***".
  if (secret.size() <= 4) return std::string(secret.size(), '*');
  return "…" + std::string(secret.substr(secret.size() - 4));
}

// Task.h

void PostToMainThread(std::function<void()> call, double delaySeconds) { Sdk().Post(std::move(call), delaySeconds); }

void GuardedCall(const std::function<void()>& call) { Lifecycle::Guard(call); }

const char* MessagingErrorName(MessagingError error) {
  switch (error) {
    case MessagingError::None: return "None";
    case MessagingError::Unknown: return "Unknown";
    case MessagingError::InvalidArgument: return "InvalidArgument";
    case MessagingError::InvalidTopicName: return "InvalidTopicName";
    case MessagingError::ServiceUnavailable: return "ServiceUnavailable";
    case MessagingError::MissingToken: return "MissingToken";
  }
  // For a value outside the enumerators; the switch has no default, so compilers can warn about an
  // unhandled one.
  return "Unknown";
}

// Lists the errors without inner errors, depth first and left to right: A, B(C, D), E gives A, C,
// D, E. Children are pushed in reverse so that the first is popped first. The pointers aim into
// this error's own tree and last only while it is alive and unchanged.
std::vector<const TaskError*> TaskError::Flatten() const {
  if (inner.empty()) return {this};
  std::vector<const TaskError*> leaves;
  std::vector<const TaskError*> stack;
  for (auto it = inner.rbegin(); it != inner.rend(); ++it) stack.push_back(&*it);
  while (!stack.empty()) {
    const TaskError* error = stack.back();
    stack.pop_back();
    if (error->inner.empty()) {
      leaves.push_back(error);
      continue;
    }
    for (auto it = error->inner.rbegin(); it != error->inner.rend(); ++it) stack.push_back(&*it);
  }
  return leaves;
}

}  // namespace platform::sdk
