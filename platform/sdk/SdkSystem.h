#pragma once
// The local SDK services of one engine: ad mediation, analytics with push messaging, and install
// attribution. Their callbacks and asynchronous answers wait in a queue ordered by the SDK's own
// clock (unscaled seconds: a paused game does not hold them back) and are delivered on the main
// thread at the start of a later frame, never inside the call that caused them.
//
//   platform::sdk::SdkSystem& sdk = platform::sdk::Sdk();
//   sdk.ads().LoadInterstitial("unit");        // OnAdLoadedEvent comes a second or so later
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/SdkOptions.h"

namespace platform::sdk {

class AdMediation;
class Analytics;
class Attribution;

class SdkSystem : public EngineSystem {
 public:
  explicit SdkSystem(Engine& engine);
  ~SdkSystem() override;

  SdkOptions& options() { return options_; }
  // A command-line flag of SdkOptions (see SdkOptions::Usage).
  bool ApplyFlag(std::string_view flag, std::string_view value, std::string& error);

  AdMediation& ads() { return *ads_; }
  Analytics& analytics() { return *analytics_; }
  Attribution& attribution() { return *attribution_; }
  Journal& journal() { return journal_; }

  // The SDK's clock: unscaled seconds since the engine started.
  double Now() const;
  bool headless() const;
  bool online() const;
  // Delivers `call` in the SDK pass of a later frame, `delay` unscaled seconds from now or later.
  void Post(std::function<void()> call, double delay = 0);
  // Appends a journal line stamped with the SDK's clock.
  void Record(std::string_view service, std::string_view kind, const Json& fields = {});

  // Draws of the seeded model.
  double Uniform();  // [0, 1)
  bool Chance(double probability) { return Uniform() < probability; }
  double Latency();

  void EarlyUpdate() override;

 private:
  struct Pending {
    double due;
    uint64_t sequence;
    int64_t minFrame;
    std::function<void()> call;
  };
  void SeedIfNeeded();

  Engine& engine_;
  SdkOptions options_;
  Journal journal_;
  std::vector<Pending> queue_;  // a heap ordered by (due, sequence)
  uint64_t nextSequence_ = 1;
  std::mt19937_64 random_;
  bool seeded_ = false;
  std::unique_ptr<AdMediation> ads_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Attribution> attribution_;
};

// The services of the running engine (created on first use).
SdkSystem& Sdk();

// A stable identifier of this installation: random, made once and kept in the preference store,
// so it never reveals the machine's own identity.
std::string DeviceUniqueIdentifier();

// Lowercase hexadecimal from the system's random device, for identifiers that must not repeat
// across installations (the model's seeded draws are for outcomes only).
std::string RandomId(size_t digits);

// "…" and the last four characters: enough to tell keys apart in logs, not enough to use one.
std::string MaskSecret(std::string_view secret);

}  // namespace platform::sdk
