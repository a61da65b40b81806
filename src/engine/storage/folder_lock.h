// Keeps a second copy of the game out of a data folder.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace kb {

/// `what()` is a line fit to show to the player.
class FolderInUse : public std::runtime_error {
 public:
  explicit FolderInUse(const std::filesystem::path& folder);
};

/// The lock is on the folder itself, so it works where nothing can be written, and the system drops
/// it however the process ends: there is no lock file to go stale.
class FolderLock {
 public:
  /// Throws `FolderInUse`. A folder that is missing or cannot be locked is left unguarded.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor;
};

}  // namespace kb
