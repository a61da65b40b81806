/*
 * Holds an exclusive flock on the folder's own descriptor for the object's lifetime. A folder that
 * cannot be opened leaves the descriptor negative, with nothing to close.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kb {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error("Another copy of the game is already using " + folder.string()) {}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor < 0) return;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws gets no destructor call.
    close(descriptor);
    throw FolderInUse(folder);
  }
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace kb
