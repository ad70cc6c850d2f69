#pragma once
// The debug log: every line goes to the console, to player.log in the state folder and to an
// in-memory capture that tests and automation scripts read.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  // Opens (appending) the log file; an empty path logs to the console and capture only.
  void OpenFile(const std::string& path);
  void CloseFile();
  void SetConsole(bool enabled) { console_ = enabled; }
  void Write(LogLevel level, std::string_view text);

  // The captured lines still held; a long session keeps only the most recent ones.
  const std::vector<LogLine>& lines() const { return lines_; }
  // A position in the stream of lines, for scripts that look at what happened after a step.
  size_t Mark() const { return dropped_ + lines_.size(); }
  bool ContainsSince(size_t mark, std::string_view text) const;
  // Whether a line since `mark` has `part` anywhere in it.
  bool ContainsPartSince(size_t mark, std::string_view part) const;
  void ClearCapture() {
    dropped_ += lines_.size();
    lines_.clear();
  }

  ~LogSink();

 private:
  // Index in lines_ of the first line at or after `mark`.
  size_t FirstSince(size_t mark) const;

  bool console_ = true;
  std::FILE* file_ = nullptr;
  std::vector<LogLine> lines_;
  size_t dropped_ = 0;
};

// The sink used by Debug; tests may install their own.
LogSink& CurrentLog();

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

}  // namespace platform
