#pragma once
// The preference store: one typed value (int, float or string) per key in an SQLite database,
// written through on every set so nothing is lost when the process dies. A read of another type
// than the last write sees its default.
//
// A database that cannot be opened (no permission, a read-only folder, locked by another
// process) is left exactly as it is, its write-ahead log included: the game plays on with the
// values it could read, kept in memory. Only a damaged one is moved aside, numbered, with its log.
// Rows the game cannot have written (a NULL or over-long key, a value of the wrong type) are
// skipped with a warning.
#include <cstddef>
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PrefStore {
 public:
  PrefStore();
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  static constexpr size_t kMaxKeyBytes = 1024;
  // How long opening waits for another process's lock before playing on from memory.
  static constexpr int kOpenWaitMs = 250;
  // How long a write waits for such a lock; a frame must not stall on it.
  static constexpr int kWriteWaitMs = 50;

  // Opens (or creates) the database. A damaged file is moved aside to "<path>.corrupt" (then
  // ".corrupt.2", ...), logged as an error, and a fresh store starts with defaults. An empty
  // path keeps the store in memory.
  void Open(const std::string& path);
  // False when the values live in memory only (no path, or the database could not be opened).
  bool persistent() const { return db_ != nullptr && !path_.empty(); }
  void Close();

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Folds the write-ahead log into the database; done at quiet moments (scene loads).
  void Checkpoint();

 private:
  using Value = std::variant<int, float, std::string>;
  enum class OpenOutcome { Opened, CannotOpen, Damaged };
  OpenOutcome OpenDatabase(const std::string& path, std::string& reason);
  void PlayFromMemory(const std::string& reason);
  void LoadReadOnly();
  void KeepDamagedAside(const std::string& reason);
  void Prepare();
  // Reads every row into values_; false (values_ empty) when the table cannot be read.
  bool LoadAll(sqlite3* db);
  void Write(const std::string& key, const Value& value);
  void Finalize();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::map<std::string, Value> values_;
};

// Shortcuts to the running engine's store.
namespace PlayerPrefs {
bool HasKey(const std::string& key);
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();
}  // namespace PlayerPrefs

}  // namespace platform
