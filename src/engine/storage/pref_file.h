// The SQLite file behind the preference store.
#pragma once

#include <filesystem>

#include "engine/storage/pref_values.h"

namespace kb {

/// Used by one thread at a time. Failures are logged, the first only, and never thrown.
class PrefFile {
 public:
  explicit PrefFile(std::filesystem::path path) : path(std::move(path)) {}

  /// Everything stored. A damaged file is renamed to "<name>.damaged-<n>" and reads as empty.
  PrefValues Load();

  /// Applies all of `changes` or, returning false, none of them.
  bool Write(const PrefChanges& changes);

 private:
  void SetAside(const std::string& damage);
  void LeaveAlone(const std::string& reason);
  void ReportOnce(const std::string& reason);

  std::filesystem::path path;
  bool mayWrite = true;  // False when the file may hold progress that this run could not read.
  bool reported = false;
};

}  // namespace kb
