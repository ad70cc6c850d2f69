/*
 * Sends each debug line to standard error, to an optional file and to an in-memory list that can
 * be searched by position. The Debug functions all reach the one sink that CurrentLog creates on
 * first use. Positions count lines from the start of the stream, so they stay usable after old
 * lines are thrown away.
 */
#include "platform/core/Log.h"

#include <algorithm>

#include <fmt/core.h>

namespace platform {

LogSink::~LogSink() { CloseFile(); }

void LogSink::OpenFile(const std::string& path) {
  CloseFile();
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) fmt::print(stderr, "nightsitter: cannot open log file {}\n", path);
}

void LogSink::CloseFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void LogSink::Write(LogLevel level, std::string_view text) {
  constexpr size_t kKeep = 100000;
  // Trimming waits for 200000 lines and then drops 100000 at once, so the costly shift of the
  // vector is rare.
  if (lines_.size() >= 2 * kKeep) {
    lines_.erase(lines_.begin(), lines_.begin() + kKeep);
    dropped_ += kKeep;
  }
  lines_.push_back({level, std::string(text)});
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  if (console_) fmt::print(stderr, "{}{}\n", prefix, text);
  if (file_) {
    fmt::print(file_, "{}{}\n", prefix, text);
    std::fflush(file_);
  }
}

size_t LogSink::FirstSince(size_t mark) const {
  // With 100000 lines dropped, mark 150000 becomes index 50000; a mark older than the held lines
  // becomes 0.
  return std::min(lines_.size(), mark > dropped_ ? mark - dropped_ : 0);
}

bool LogSink::ContainsSince(size_t mark, std::string_view text) const {
  return std::any_of(lines_.begin() + FirstSince(mark), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

bool LogSink::ContainsPartSince(size_t mark, std::string_view part) const {
  return std::any_of(lines_.begin() + FirstSince(mark), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

LogSink& CurrentLog() {
  static LogSink sink;
  return sink;
}

namespace Debug {
void Log(std::string_view text) { CurrentLog().Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { CurrentLog().Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { CurrentLog().Write(LogLevel::Error, text); }
}  // namespace Debug

}  // namespace platform
