#include "engine/storage/pref_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/log/log.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 200;            // Someone may be looking at the file with a tool.
constexpr std::uintmax_t kSmallestPage = 512;  // Bytes; no whole database is shorter.

struct SqlError : std::runtime_error {
  SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  /// Whether the contents are at fault, rather than the disk or the permissions. The statements
  /// are fixed, so the generic error means that the file's tables are not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

/// Closing rolls back a transaction that is still open.
class Connection {
 public:
  Connection(const fs::path& path, int flags) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    handle.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  }

  void Run(const char* sql) { Check(sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr)); }
  sqlite3* Handle() const { return handle.get(); }

  int Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw SqlError(code, sqlite3_errmsg(Handle()));
  }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

class Statement {
 public:
  Statement(Connection& connection, const char* sql) : connection(connection) {
    sqlite3_stmt* prepared = nullptr;
    connection.Check(sqlite3_prepare_v2(connection.Handle(), sql, -1, &prepared, nullptr));
    handle.reset(prepared);
  }

  template <class... Parameters>
  void Run(const Parameters&... parameters) {
    int index = 0;
    (connection.Check(Bind(++index, parameters)), ...);
    NextRow();
    sqlite3_reset(handle.get());
  }

  bool NextRow() { return connection.Check(sqlite3_step(handle.get())) == SQLITE_ROW; }

  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(handle.get(), column);
    return {text, text + sqlite3_column_bytes(handle.get(), column)};
  }

  PrefValue Value(int column) const {
    switch (sqlite3_column_type(handle.get(), column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(handle.get(), column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(handle.get(), column));
      case SQLITE_NULL:  // How SQLite keeps a float that is not a number.
        return std::numeric_limits<float>::quiet_NaN();
      default:
        return Text(column);
    }
  }

 private:
  int Bind(int index, int value) { return sqlite3_bind_int(handle.get(), index, value); }
  int Bind(int index, float value) { return sqlite3_bind_double(handle.get(), index, value); }
  int Bind(int index, const std::string& value) {
    return sqlite3_bind_text64(handle.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  Connection& connection;
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle{nullptr, sqlite3_finalize};
};

PrefValues ReadAll(const fs::path& path) {
  // Opened for writing where allowed, so that a transaction cut short by a crash is undone.
  Connection connection(path, SQLITE_OPEN_READWRITE);
  Statement check(connection, "PRAGMA integrity_check(1)");
  if (check.NextRow() && check.Text(0) != "ok") throw SqlError(SQLITE_CORRUPT, "a page is malformed");

  // SQLite takes a file of one byte for an empty database and would write over it.
  std::error_code ignored;
  const std::uintmax_t size = fs::file_size(path, ignored);
  if (size == 0) return {};
  if (size < kSmallestPage) throw SqlError(SQLITE_CORRUPT, "the file is cut short");

  PrefValues values;
  Statement rows(connection, "SELECT key, value FROM prefs");
  while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
  return values;
}

// The default rollback journal is kept on purpose: unlike a write-ahead log, it leaves a single
// file that can be copied as it is and read from a read-only folder.
void WriteAll(const fs::path& path, const PrefChanges& changes) {
  Connection connection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  connection.Run("BEGIN IMMEDIATE");
  connection.Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  if (changes.deleteAllFirst) connection.Run("DELETE FROM prefs");
  Statement put(connection, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
  Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
  for (const auto& change : changes.keys) {
    if (change.second) {
      std::visit([&](const auto& value) { put.Run(change.first, value); }, *change.second);
    } else {
      erase.Run(change.first);
    }
  }
  connection.Run("COMMIT");
}

fs::path UnusedDamagedName(const fs::path& path) {
  std::error_code ignored;
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
    if (!fs::exists(name, ignored)) return name;
  }
}

}  // namespace

PrefValues PrefFile::Load() {
  std::error_code unknown;
  if (!fs::exists(path, unknown) && !unknown) return {};
  try {
    return ReadAll(path);
  } catch (const SqlError& error) {
    if (error.IsDamage()) {
      SetAside(error.what());
    } else {
      LeaveAlone(error.what());
    }
    return {};
  }
}

bool PrefFile::Write(const PrefChanges& changes) {
  if (!mayWrite) return false;
  try {
    WriteAll(path, changes);
    return true;
  } catch (const SqlError& error) {
    ReportOnce(error.what());
    return false;
  }
}

void PrefFile::SetAside(const std::string& damage) {
  const fs::path aside = UnusedDamagedName(path);
  std::error_code failure;
  fs::rename(path, aside, failure);
  if (failure) {
    LeaveAlone(fmt::format("{}, and it cannot be moved: {}", damage, failure.message()));
    return;
  }
  // A journal belongs to its file. Usually there is none.
  fs::rename(path.string() + "-journal", aside.string() + "-journal", failure);
  log::Error("The saved game is damaged ({}). It is kept as {} and play starts afresh.", damage,
             aside.string());
}

void PrefFile::LeaveAlone(const std::string& reason) {
  mayWrite = false;
  ReportOnce(reason);
}

void PrefFile::ReportOnce(const std::string& reason) {
  if (reported) return;
  reported = true;
  log::Error("Progress cannot be saved to {} ({}). Play goes on.", path.string(), reason);
}

}  // namespace kb
