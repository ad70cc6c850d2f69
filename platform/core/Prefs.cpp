/*
 * Keeps all preferences in a map in memory and mirrors each change to an SQLite table. Open checks
 * the database and loads every row into the map. After that reads touch only the map, while sets
 * and deletes change the map first and then the table through two prepared statements. If no
 * database can be created at the path, an in-memory one takes its place and the callers notice no
 * difference until the next start.
 */
#include "platform/core/Prefs.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// These numbers are stored in the type column and must equal the positions of int, float and
// string in Value, because Write stores value.index() and LoadAll switches on these names.
// Reordering either one would misread existing stores.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  Debug::LogError(std::string("preferences: ") + (error ? error : "unknown error"));
  sqlite3_free(error);
  return false;
}
}  // namespace

PrefStore::PrefStore() = default;
PrefStore::~PrefStore() { Close(); }

void PrefStore::Open(const std::string& path) {
  Close();
  path_ = path;
  if (OpenDatabase(path)) return;
  // Unreadable or damaged: keep it for inspection and start fresh.
  Close();
  // The database must be closed before its file is moved. The -wal and -shm files go as well,
  // since a leftover log belongs to the old database and not to the new one. The error code
  // overloads do not throw when a file is absent.
  std::error_code ec;
  std::filesystem::rename(path, path + ".corrupt", ec);
  std::filesystem::remove(path + "-wal", ec);
  std::filesystem::remove(path + "-shm", ec);
  Debug::LogError("preferences: the store " + path + " is damaged; moved it to " + path +
                  ".corrupt and started with defaults");
  // The failed attempt may have stopped before LoadAll, which would leave the values of a
  // previously opened store in the map.
  values_.clear();
  if (!OpenDatabase(path)) {
    Debug::LogError("preferences: cannot create " + path + "; settings will not be kept");
    Close();
    OpenDatabase("");
  }
}

// Returns false at the first step that fails and leaves db_ as it is; the caller must then call
// Close, because SQLite usually hands out a handle even when opening fails.
bool PrefStore::OpenDatabase(const std::string& path) {
  const char* file = path.empty() ? ":memory:" : path.c_str();
  if (sqlite3_open_v2(file, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return false;
  // Waits up to a second for a lock held by another connection before an operation gives up as
  // busy.
  sqlite3_busy_timeout(db_, 1000);
  // WAL with NORMAL sync: a committed set survives the process being killed, at ~15 us a write.
  // Automatic checkpoints would stall a frame now and then; they run at scene loads instead.
  if (!Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;")) return false;
  if (!Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
    return false;
  // quick_check yields a single row "ok" for an intact database and descriptions of the problems
  // otherwise. The order of the conditions matters: the column is read only once a row has
  // arrived.
  sqlite3_stmt* check = nullptr;
  bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!ok) return false;
  Prepare();
  LoadAll();
  return upsert_ && remove_;
}

// Both statements live as long as the connection and are reused for each write, so the SQL is
// parsed once. The persistent flag tells SQLite to expect that. A failed prepare leaves a null
// pointer, which OpenDatabase checks at its end.
void PrefStore::Prepare() {
  sqlite3_prepare_v3(db_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3",
                     -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr);
}

void PrefStore::LoadAll() {
  values_.clear();
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return;
  while (sqlite3_step(select) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    switch (sqlite3_column_int(select, 1)) {
      case kInt: values_[key] = int(sqlite3_column_int64(select, 2)); break;
      case kFloat: values_[key] = float(sqlite3_column_double(select, 2)); break;
      case kString: {
        const unsigned char* text = sqlite3_column_text(select, 2);
        // A NULL column gives a null pointer, which std::string must not be built from.
        values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
        break;
      }
      default: Debug::LogWarning("preferences: skipping key " + key + " of unknown type");
    }
  }
  sqlite3_finalize(select);
}

void PrefStore::Finalize() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
}

// May be called repeatedly, and does nothing without a connection. The statements are finalized
// first because SQLite keeps a connection alive while statements still refer to it. The map is
// left alone, so values remain readable after closing.
void PrefStore::Close() {
  if (!db_) return;
  Finalize();
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void PrefStore::Checkpoint() {
  // A passive checkpoint copies what it can without waiting for other readers or writers. With
  // automatic checkpoints off, the log keeps growing between these calls.
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

// The getters do not convert between types. After SetInt("volume", 1), GetFloat("volume", 0.5f)
// returns 0.5 although HasKey reports true.
int PrefStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                          : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                : defaultValue;
}

void PrefStore::SetInt(const std::string& key, int value) { Write(key, value); }
void PrefStore::SetFloat(const std::string& key, float value) { Write(key, value); }
void PrefStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void PrefStore::Write(const std::string& key, const Value& value) {
  values_[key] = value;
  // Without a prepared statement the value lives in the map only.
  if (!upsert_) return;
  // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset comes
  // first.
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, int(value.index()));
  // Exactly one of these three matches, so parameter 3 is bound anew on each call and never keeps
  // the previous value.
  if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int64(upsert_, 3, *i);
  if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 3, *f);
  if (auto* s = std::get_if<std::string>(&value)) sqlite3_bind_text(upsert_, 3, s->c_str(), int(s->size()), SQLITE_TRANSIENT);
  if (sqlite3_step(upsert_) != SQLITE_DONE) Debug::LogError(std::string("preferences: cannot store ") + key + ": " + sqlite3_errmsg(db_));
  sqlite3_reset(upsert_);
}

void PrefStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  if (!remove_) return;
  sqlite3_reset(remove_);
  sqlite3_bind_text(remove_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
  sqlite3_step(remove_);
  sqlite3_reset(remove_);
}

void PrefStore::DeleteAll() {
  values_.clear();
  if (db_) Exec(db_, "DELETE FROM prefs");
}

namespace PlayerPrefs {
// The engine is looked up on each call, so these shortcuts follow whichever engine is current and
// need one to exist.
static PrefStore& Store() { return Engine::Current().prefs(); }
bool HasKey(const std::string& key) { return Store().HasKey(key); }
int GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void DeleteAll() { Store().DeleteAll(); }
}  // namespace PlayerPrefs

}  // namespace platform
