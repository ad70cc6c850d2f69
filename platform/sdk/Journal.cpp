#include "platform/sdk/Journal.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform::sdk {

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

void Journal::OpenIn(const std::string& folder) {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  path_.clear();
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string path = folder + "/" + kFileName;
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) {
    Debug::LogWarning("cannot open the SDK journal " + path + ": " + std::strerror(errno) + "; keeping it in memory");
    return;
  }
  path_ = path;
  // Runs append to one file; a reader tells them apart by this line (the clock restarts at 0).
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char started[32] = "";
  std::tm utc{};
  if (gmtime_r(&now, &utc)) std::strftime(started, sizeof started, "%Y-%m-%dT%H:%M:%SZ", &utc);
  Write(0, "sdk", "session", Json::Object{{"started", started}});
}

void Journal::Write(double time, std::string_view service, std::string_view kind, const Json& fields) {
  // Milliseconds are plenty for a reader and keep the lines short.
  Json entry;
  entry.Set("t", std::round(time * 1000.0) / 1000.0);
  entry.Set("service", service);
  entry.Set("kind", kind);
  for (const auto& [name, value] : fields.AsObject()) entry.Set(name, value);
  std::string line = entry.Dump();
  lines_.push_back(line);
  ++written_;
  if (lines_.size() > kKeptLines) lines_.pop_front();
  if (!file_) return;
  line += '\n';
  // One write per line and a flush, so a reader never sees half a line from us.
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    Debug::LogWarning("cannot write the SDK journal " + path_ + ": " + std::strerror(errno) + "; keeping it in memory");
    std::fclose(file_);
    file_ = nullptr;
  }
}

std::vector<Json> Journal::Entries(std::string_view service, std::string_view kind) const {
  std::vector<Json> found;
  for (const std::string& line : lines_) {
    std::string error;
    std::optional<Json> entry = Json::Parse(line, error);
    if (!entry) continue;
    const Json* s = entry->Find("service");
    const Json* k = entry->Find("kind");
    if (s && k && s->AsString() == service && k->AsString() == kind) found.push_back(std::move(*entry));
  }
  return found;
}

}  // namespace platform::sdk
