// The thread that takes the preference store's changes to the disk.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/storage/pref_file.h"

namespace kb {

/// Changes that the disk refused are kept and tried again, so nothing is lost once there is room.
class PrefWriter {
 public:
  explicit PrefWriter(PrefFile file);

  /// Returns at once.
  void Submit(PrefChanges changes);

  /// Writes all that was submitted, on the calling thread. False if the disk refused.
  bool Flush();

 private:
  void Run(const std::stop_token& stop);

  std::mutex fileMutex;  // Held for a whole write, which keeps writes in order. Taken first.
  PrefFile file;
  std::mutex pendingMutex;  // Never held while the disk is at work.
  PrefChanges pending;
  std::condition_variable_any submitted;
  std::jthread thread;  // Last, so that it ends before the rest is destroyed.
};

}  // namespace kb
