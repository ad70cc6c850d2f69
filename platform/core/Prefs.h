#pragma once
// The preference store: one typed value (int, float or string) per key in an SQLite database,
// written through on every set so nothing is lost when the process dies. A read of another type
// than the last write sees its default.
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

  // Opens (or creates) the database. A damaged file is moved aside to "<path>.corrupt", logged
  // as an error, and a fresh store starts with defaults. An empty path keeps the store in memory.
  void Open(const std::string& path);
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
  bool OpenDatabase(const std::string& path);
  void Prepare();
  void LoadAll();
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
