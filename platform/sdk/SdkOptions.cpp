/*
 * Turns command-line text into SdkOptions fields and maps dependency statuses to names and back.
 * ApplyFlag picks the branch for a flag and parses the value; a field is written only once the
 * whole value is accepted, so a refused flag leaves the options as they were and explains itself
 * in `error`. IsFlag and Usage read the kFlags table while ApplyFlag compares names itself, so a
 * new flag needs both a row there and a branch.
 */
#include "platform/sdk/SdkOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform::sdk {

namespace {

// Serves both directions of the mapping and the list in the --analytics-status error. A status
// without a row would be named "UnavailableOther" and could not be parsed.
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

struct FlagHelp {
  const char* name;
  const char* argument;
  const char* help;
};
// The count must match the rows: a spare entry would hold null pointers, which IsFlag would
// compare and Usage would turn into strings.
constexpr std::array<FlagHelp, 8> kFlags{{
    {"--ads-fill", "P", "chance 0..1 that an ad load finds an ad (default 0.9)"},
    {"--ads-seed", "N", "seed of the ad model (default: fixed when headless, random in a window)"},
    {"--ads-reward", "MODE", "always|never|random: does a rewarded video watched to the end reward"},
    {"--ads-revenue", "USD", "revenue per impression, for all formats or banner=X,mrec=X,interstitial=X,..."},
    {"--ads-display-failures", "P", "chance 0..1 that a ready full-screen ad fails to show (default 0.02)"},
    {"--ad-close-after", "S", "full-screen ads close themselves after S seconds, or never"},
    {"--analytics-status", "NAME", "answer of the analytics dependency check (default Available)"},
    {"--push", "FILE", "deliver the push messages of a JSON file"},
}};

// The whole text has to be one number: "0.5x" stops before its end and gives nullopt, as does
// empty text. from_chars also reads "inf" and "nan", hence the finite check.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Both ends are accepted. SdkSystem::Chance tests a draw from [0, 1) against such a value, so 0
// never hits and 1 always does.
bool ParseChance(std::string_view flag, std::string_view text, double& out, std::string& error) {
  std::optional<double> value = ParseNumber(text);
  if (!value || *value < 0 || *value > 1) {
    error = std::string(flag) + " needs a number from 0 to 1, got \"" + std::string(text) + "\"";
    return false;
  }
  out = *value;
  return true;
}

// Points into the caller's `revenue`, so a write through the result changes that struct. Format
// names match exactly, in lower case; others give nullptr.
double* RevenueSlot(AdRevenue& revenue, std::string_view format) {
  if (format == "banner") return &revenue.banner;
  if (format == "mrec") return &revenue.mrec;
  if (format == "interstitial") return &revenue.interstitial;
  if (format == "rewarded") return &revenue.rewarded;
  if (format == "appopen") return &revenue.appOpen;
  return nullptr;
}

// Text without '=' is one amount for all formats; otherwise it is a comma-separated list that
// changes just the formats it names.
bool ParseRevenue(std::string_view text, AdRevenue& out, std::string& error) {
  // Returns false so that a failing check can set the error and leave in one statement. The
  // message quotes the full text, not the single item.
  auto bad = [&](const std::string& why) {
    error = "--ads-revenue " + why + ", got \"" + std::string(text) + "\"";
    return false;
  };
  auto amount = [](std::string_view t) -> std::optional<double> {
    std::optional<double> v = ParseNumber(t);
    return v && *v >= 0 ? v : std::nullopt;
  };
  if (text.find('=') == std::string_view::npos) {
    std::optional<double> all = amount(text);
    if (!all) return bad("needs a revenue of 0 or more");
    // One amount per AdRevenue field. A field added there would get its default here until this
    // list grows too.
    out = {*all, *all, *all, *all, *all};
    return true;
  }
  // Items are collected in a copy, so a bad item late in the list discards the earlier ones as
  // well. Starting from `out` keeps the amounts of formats not named.
  AdRevenue revenue = out;
  size_t start = 0;
  // `start` may equal the size: in "banner=1," the comma is at 8 and start becomes 9, the size.
  // The empty last item then fails for want of '=', where a plain < would accept the trailing
  // comma.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string_view item =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    size_t equals = item.find('=');
    if (equals == std::string_view::npos) return bad("needs FORMAT=USD items");
    double* slot = RevenueSlot(revenue, item.substr(0, equals));
    if (!slot) return bad("knows the formats banner, mrec, interstitial, rewarded and appopen");
    std::optional<double> value = amount(item.substr(equals + 1));
    if (!value) return bad("needs a revenue of 0 or more");
    *slot = *value;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  out = revenue;
  return true;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  for (const auto& [value, name] : kStatusNames)
    if (value == status) return name;
  // Reached only by a value that has no row in the table.
  return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
  for (const auto& [value, text] : kStatusNames)
    if (name == text) return value;
  return std::nullopt;
}

bool SdkOptions::IsFlag(std::string_view flag) {
  for (const FlagHelp& f : kFlags)
    if (flag == f.name) return true;
  return false;
}

std::string SdkOptions::Usage() {
  // The same columns as the command line's own flags.
  constexpr size_t kHelpColumn = 22;
  std::string usage;
  for (const FlagHelp& f : kFlags) {
    std::string flag = std::string(f.name) + " " + f.argument;
    // Pads to the help column but keeps at least one space: "--ads-fill P" grows from 12 to 22
    // characters, while "--ads-display-failures P" has 24 and becomes 25.
    flag.resize(std::max(kHelpColumn, flag.size() + 1), ' ');
    usage += "  " + flag + f.help + "\n";
  }
  return usage;
}

// Every branch returns, so the last lines see only flags that none of them knows. A flag given
// twice keeps its last accepted value.
bool SdkOptions::ApplyFlag(std::string_view flag, std::string_view value, std::string& error) {
  if (flag == "--ads-fill") return ParseChance(flag, value, fill, error);
  if (flag == "--ads-display-failures") return ParseChance(flag, value, displayFailure, error);
  if (flag == "--ads-seed") {
    uint64_t parsed = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // A minus sign, trailing text or a number beyond 64 bits is refused. 0 is a real seed,
    // distinct from the unset option.
    if (ec != std::errc() || end != value.data() + value.size() || value.empty()) {
      error = "--ads-seed needs a whole number of 0 or more, got \"" + std::string(value) + "\"";
      return false;
    }
    seed = parsed;
    return true;
  }
  if (flag == "--ads-reward") {
    if (value == "always")
      reward = RewardMode::Always;
    else if (value == "never")
      reward = RewardMode::Never;
    else if (value == "random")
      reward = RewardMode::Random;
    else {
      error = "--ads-reward needs always, never or random, got \"" + std::string(value) + "\"";
      return false;
    }
    return true;
  }
  if (flag == "--ads-revenue") return ParseRevenue(value, revenue, error);
  if (flag == "--ad-close-after") {
    // Tested before the number because ParseNumber refuses infinities, which makes this word the
    // one way to reach kNever from a flag.
    if (value == "never") {
      closeAfter = kNever;
      return true;
    }
    std::optional<double> seconds = ParseNumber(value);
    if (!seconds || *seconds < 0) {
      error = "--ad-close-after needs seconds of 0 or more or \"never\", got \"" + std::string(value) + "\"";
      return false;
    }
    closeAfter = *seconds;
    return true;
  }
  if (flag == "--analytics-status") {
    std::optional<DependencyStatus> status = ParseDependencyStatus(value);
    if (!status) {
      std::string names;
      // Built from the table, so the message lists exactly the names that ParseDependencyStatus
      // accepts.
      for (const auto& [v, name] : kStatusNames) names += std::string(names.empty() ? "" : ", ") + name;
      error = "--analytics-status needs one of " + names + ", got \"" + std::string(value) + "\"";
      return false;
    }
    analyticsStatus = *status;
    return true;
  }
  if (flag == "--push") {
    if (value.empty()) {
      error = "--push needs a file name";
      return false;
    }
    // Stores the name only; the file is not opened here, so a wrong path passes this check.
    pushFile = std::string(value);
    return true;
  }
  error = "unknown option " + std::string(flag);
  return false;
}

}  // namespace platform::sdk
