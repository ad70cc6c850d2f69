/*
 * Keeps preferences in a map that answers every read, and writes each change through to an SQLite
 * table. Open fills the map through OpenDatabase, whose outcome picks the path: a working store, a
 * file that cannot be reached now and is left in place, or a damaged one that is moved aside and
 * replaced. The two write statements are prepared last, and while they are null, changes stay in
 * the map alone. Close leaves the map as it is, so settings already read can outlive the
 * connection.
 */
#include "platform/core/Prefs.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/core/KeptAside.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// These numbers go into the type column, and Write takes them from the variant's index, so they
// must follow the order of Value's alternatives. Renumbering them would make stored rows
// unreadable.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The message has to be freed here even though its text is not used; freeing null does nothing.
  sqlite3_free(error);
  return code == SQLITE_OK;
}

// Lets opening wait for another process's lock up to a deadline, not once per statement.
struct OpenDeadline {
  std::chrono::steady_clock::time_point until;
  static int Retry(void* self, int) {
    // Returning 0 makes SQLite give up with a busy error, while 1 makes it try the lock again.
    if (std::chrono::steady_clock::now() >= static_cast<OpenDeadline*>(self)->until) return 0;
    sqlite3_sleep(5);
    return 1;
  }
};

// Only these say the file itself is bad; everything else (no permission, locked, read-only,
// an I/O error) says it cannot be reached now, and it must then be left alone.
bool MeansDamaged(int code) {
  // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, reduces to 11, which is
  // SQLITE_CORRUPT.
  switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // a foreign schema: no such table or column
      return true;
    default:
      return false;
  }
}

std::string Describe(sqlite3* db) {
  return std::string(sqlite3_errmsg(db)) + " (" + sqlite3_errstr(sqlite3_extended_errcode(db)) + ")";
}

std::string ShownKey(const std::string& key) {
  return key.size() <= 40 ? "\"" + key + "\"" : "\"" + key.substr(0, 40) + "...\"";
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  // The pointer is null for a NULL value. The length is asked for after the text, so it counts the
  // bytes of the UTF-8 form and keeps embedded NUL bytes.
  const unsigned char* text = sqlite3_column_text(row, column);
  return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(row, column))) : "";
}

// One stored row as the game wrote it, or nothing with `problem` saying what is off.
template <class Value>
std::optional<std::pair<std::string, Value>> ReadRow(sqlite3_stmt* row, std::string& problem) {
  int keyType = sqlite3_column_type(row, 0);
  if (keyType != SQLITE_TEXT) {
    problem = keyType == SQLITE_NULL ? "its key is NULL" : "its key is not text";
    return std::nullopt;
  }
  std::string key = ColumnText(row, 0);
  if (key.size() > PrefStore::kMaxKeyBytes) {
    problem = "its key is " + std::to_string(key.size()) + " bytes long";
    return std::nullopt;
  }
  if (key.find('\0') != std::string::npos) {
    problem = "its key holds a NUL byte";
    return std::nullopt;
  }
  auto wrong = [&](const std::string& why) {
    problem = "key " + ShownKey(key) + " " + why;
    return std::nullopt;
  };
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return wrong("has no type number");
  int valueType = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int64(row, 1)) {
    case kInt: {
      if (valueType != SQLITE_INTEGER) return wrong("should hold an integer");
      int64_t value = sqlite3_column_int64(row, 2);
      // Checked at 64 bits, so 3000000000 is refused instead of being cut to a different int.
      if (value < INT32_MIN || value > INT32_MAX) return wrong("holds an integer out of range");
      return std::pair{key, Value(int(value))};
    }
    case kFloat: {
      if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) return wrong("should hold a number");
      double value = sqlite3_column_double(row, 2);
      // 1e39 is finite as a double but beyond the range of float, and converting it would be
      // undefined.
      if (!std::isfinite(value) || std::abs(value) > FLT_MAX) return wrong("holds a number out of range");
      return std::pair{key, Value(float(value))};
    }
    case kString:
      if (valueType != SQLITE_TEXT) return wrong("should hold text");
      return std::pair{key, Value(ColumnText(row, 2))};
    default:
      return wrong("has an unknown type");
  }
}

// Percent-encodes what a URI filename would misread.
std::string UriPath(const std::string& path) {
  std::string out = "file:";
  for (char c : path) {
    // A bare ? would start the query and # the fragment, so the name a#1 becomes a%231.
    if (c == '%' || c == '?' || c == '#') out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else out += c;
  }
  return out;
}
}  // namespace

PrefStore::PrefStore() = default;
PrefStore::~PrefStore() { Close(); }

void PrefStore::Open(const std::string& path) {
  // The old connection goes first, because OpenDatabase overwrites db_.
  Close();
  values_.clear();
  path_ = path;
  std::string reason;
  switch (OpenDatabase(path, reason)) {
    case OpenOutcome::Opened: return;
    case OpenOutcome::CannotOpen: PlayFromMemory(reason); return;
    case OpenOutcome::Damaged: KeepDamagedAside(reason); return;
  }
}

PrefStore::OpenOutcome PrefStore::OpenDatabase(const std::string& path, std::string& reason) {
  // An empty path gives a database that lives in memory and vanishes when closed.
  const char* file = path.empty() ? ":memory:" : path.c_str();
  OpenDeadline deadline{std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenWaitMs)};
  // Text and verdict both come from the connection's last error, so this has to run before db_ is
  // closed. It leaves the closing to PlayFromMemory or KeepDamagedAside.
  auto failed = [&] {
    reason = Describe(db_);
    return MeansDamaged(sqlite3_extended_errcode(db_)) ? OpenOutcome::Damaged : OpenOutcome::CannotOpen;
  };
  if (sqlite3_open_v2(file, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return failed();
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_handler(db_, &OpenDeadline::Retry, &deadline);
  // WAL with NORMAL sync: a committed set survives the process being killed, at ~15 us a write.
  // Automatic checkpoints would stall a frame now and then; they run at scene loads instead.
  if (!Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;")) return failed();
  // An existing prefs table with other columns passes this statement and fails in LoadAll, where
  // SQLITE_ERROR counts as damage.
  if (!Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
    return failed();
  sqlite3_stmt* check = nullptr;
  int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(check);
  // Copied before the finalize, which frees the row's text. A healthy file yields the single row
  // "ok"; otherwise the first row describes a problem.
  std::string verdict = code == SQLITE_ROW ? ColumnText(check, 0) : "";
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) return failed();
  if (verdict != "ok") {
    reason = "integrity check: " + verdict;
    return OpenOutcome::Damaged;
  }
  if (!LoadAll(db_)) return failed();
  // Takes the place of the handler set above, whose deadline is a local of this function and would
  // dangle after the return.
  sqlite3_busy_timeout(db_, kWriteWaitMs);
  // SQLite can open a write-protected file read-only although read-write was asked for. Testing
  // this after LoadAll means the settings are already in the map when PlayFromMemory takes over.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    return OpenOutcome::CannotOpen;
  }
  Prepare();
  if (!upsert_ || !remove_) return failed();
  return OpenOutcome::Opened;
}

void PrefStore::PlayFromMemory(const std::string& reason) {
  // A lock has just been waited for, so trying again could hold up the start a second time. A map
  // with entries means the settings were read before the failure, and Close keeps them.
  const bool locked = reason.find("locked") != std::string::npos;
  Close();
  if (values_.empty() && !locked) LoadReadOnly();
  Debug::LogError("preferences: cannot open " + path_ + ": " + reason + "; it is left as it is, " +
                  std::to_string(values_.size()) + " settings were read, and changes last until the game quits");
}

// What a read-only connection can still read: the settings as they were, for this session.
void PrefStore::LoadReadOnly() {
  OpenDeadline deadline{std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenWaitMs)};
  std::error_code ec;
  // Without a log beside it the file is complete; immutable then needs no shared memory file,
  // which a read-only folder cannot hold.
  const bool complete = !std::filesystem::exists(path_ + "-wal", ec);
  // The immutable try is made only without a log, because SQLite would ignore the log and miss the
  // newest settings. Both tries share one deadline.
  for (const char* query : {"?mode=ro", complete ? "?mode=ro&immutable=1" : nullptr}) {
    if (!query) break;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((UriPath(path_) + query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
      sqlite3_busy_handler(db, &OpenDeadline::Retry, &deadline);
      bool loaded = LoadAll(db);
      sqlite3_close_v2(db);
      if (loaded) return;
    } else {
      // A failed open can still hand back a connection, which must be closed.
      sqlite3_close_v2(db);
    }
  }
}

void PrefStore::KeepDamagedAside(const std::string& reason) {
  // The connection is closed before its file is renamed, and anything read from the damaged file
  // gives way to defaults.
  Close();
  values_.clear();
  std::string error;
  std::optional<std::string> kept = MoveAside(path_, ".corrupt", error);
  if (!kept) {
    Debug::LogError("preferences: the store " + path_ + " is damaged (" + reason + ") and cannot be moved aside: " +
                    error + "; playing on with defaults that last until the game quits");
    return;
  }
  // The log goes with its database, so the pair can still be opened together.
  std::error_code ec;
  // A log that cannot follow its database is deleted, so that it does not end up beside the new
  // one created under the old name.
  if (std::filesystem::exists(path_ + "-wal", ec) && !RenameNoReplace(path_ + "-wal", *kept + "-wal"))
    std::filesystem::remove(path_ + "-wal", ec);
  // This is only an index of the log, which SQLite can rebuild.
  std::filesystem::remove(path_ + "-shm", ec);
  Debug::LogError("preferences: the store " + path_ + " is damaged (" + reason + "); moved it to " + *kept +
                  " and started with defaults");
  std::string again;
  // There is no third attempt: a failure here leaves db_ null and the map empty, and later changes
  // go to the map alone.
  if (OpenDatabase(path_, again) != OpenOutcome::Opened) {
    Debug::LogError("preferences: cannot create " + path_ + " (" + again + "); settings will not be kept");
    Close();
    values_.clear();
  }
}

// Preparing once saves parsing the SQL at each write. A failed prepare leaves its pointer null,
// which OpenDatabase tests afterwards.
void PrefStore::Prepare() {
  sqlite3_prepare_v3(db_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3",
                     -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr);
}

// Replaces the map with the table's rows. A bad row is skipped with a warning, while a read error
// part-way empties the map, so a half-read table is never taken for the full settings.
bool PrefStore::LoadAll(sqlite3* db) {
  values_.clear();
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return false;
  int code = SQLITE_ROW;
  for (int row = 1; (code = sqlite3_step(select)) == SQLITE_ROW; ++row) {
    std::string problem;
    if (auto entry = ReadRow<Value>(select, problem)) values_.insert_or_assign(std::move(entry->first), std::move(entry->second));
    else Debug::LogWarning("preferences: skipped row " + std::to_string(row) + " of " + path_ + ": " + problem);
  }
  sqlite3_finalize(select);
  if (code == SQLITE_DONE) return true;
  values_.clear();
  return false;
}

void PrefStore::Finalize() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  // Null pointers tell Write, DeleteKey, DeleteAll and Checkpoint to leave the database alone.
  // Finalizing null does nothing, so a half-finished Prepare needs no special case.
  upsert_ = remove_ = nullptr;
}

void PrefStore::Close() {
  if (!db_) return;
  // Statements go before the connection, since sqlite3_close_v2 keeps it alive until the last one
  // is finalized.
  Finalize();
  if (!sqlite3_db_readonly(db_, "main")) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void PrefStore::Checkpoint() {
  // A passive checkpoint copies what it can into the main file without waiting for other readers
  // or writers.
  if (upsert_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  // Types are not converted: after SetFloat("x", 2), GetInt("x", 7) returns 7, although
  // HasKey("x") is true.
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
  // The map changes first, so the new value holds for this session even when storing it fails
  // below.
  values_[key] = value;
  if (!upsert_) return;
  // SQLite refuses to bind to a statement that was stepped and not reset.
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, int(value.index()));
  if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int64(upsert_, 3, *i);
  // Widening a float to double is exact, so the same value comes back on loading.
  if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 3, *f);
  if (auto* s = std::get_if<std::string>(&value)) sqlite3_bind_text(upsert_, 3, s->c_str(), int(s->size()), SQLITE_TRANSIENT);
  // The message is read before the reset below, while it still belongs to this step.
  if (sqlite3_step(upsert_) != SQLITE_DONE) Debug::LogError(std::string("preferences: cannot store ") + key + ": " + sqlite3_errmsg(db_));
  sqlite3_reset(upsert_);
}

void PrefStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  if (!remove_) return;
  sqlite3_reset(remove_);
  sqlite3_bind_text(remove_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
  // A key that is not stored matches no row, which is no error.
  sqlite3_step(remove_);
  sqlite3_reset(remove_);
}

void PrefStore::DeleteAll() {
  values_.clear();
  // A non-null upsert_ also serves as the sign that the store is open for writing.
  if (upsert_ && !Exec(db_, "DELETE FROM prefs")) Debug::LogError("preferences: cannot delete the settings: " + Describe(db_));
}

}  // namespace platform
