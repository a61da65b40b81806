#include "engine/storage/pref_writer.h"

#include <chrono>
#include <utility>

namespace kb {
namespace {

// Gathers a run of changes, such as a dragged slider's, into one transaction, and leaves the disk
// most of the promised second.
constexpr std::chrono::milliseconds kGatherTime{250};

}  // namespace

PrefWriter::PrefWriter(PrefFile file)
    : file(std::move(file)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void PrefWriter::Submit(PrefChanges changes) {
  const std::scoped_lock lock(pendingMutex);
  pending.Append(std::move(changes));
  submitted.notify_one();
}

bool PrefWriter::Flush() {
  const std::scoped_lock fileLock(fileMutex);
  std::unique_lock pendingLock(pendingMutex);
  PrefChanges changes = std::exchange(pending, {});
  pendingLock.unlock();
  if (changes.Empty() || file.Write(changes)) return true;

  pendingLock.lock();
  changes.Append(std::move(pending));
  pending = std::move(changes);
  submitted.notify_one();
  return false;
}

void PrefWriter::Run(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(pendingMutex);
    submitted.wait(lock, stop, [this] { return !pending.Empty(); });
    submitted.wait_for(lock, stop, kGatherTime, [] { return false; });
    if (stop.stop_requested()) return;
    lock.unlock();
    Flush();
  }
}

}  // namespace kb
