// The store when the process is killed or the disk says no.
#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/log/log.h"
#include "temp_folder.h"

namespace kb {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Mishap : public TempFolder {
 protected:
  // The temporary Prefs is destroyed at the end of the statement, which writes the value and frees
  // the folder for a child process to open.
  void SaveCash(int cash) { Prefs(folder).SetInt("cash", cash); }

  /// Permissions mean nothing to root. For a child process only.
  static void DropPrivileges() {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
      // Giving up root with setuid cannot be undone, so the rest of the process runs without its
      // rights.
      ASSERT_EQ(setuid(kNobody), 0);
    }
  }

  /// Generous, because the machine may be busy; a working store never comes near the limit.
  static bool Eventually(const std::function<bool()>& holds) {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
};

constexpr int kKeys = 50;

// With 50 keys a frame carries over 100,000 bytes, so a kill has a long write to land in.
std::string TextOfFrame(int frame) { return std::to_string(frame) + std::string(2000, '.'); }

// Puts the same frame number into each key, so a file that mixes two frames shows up as texts that
// disagree with "frame".
void PlayFrame(Prefs& prefs, int frame) {
  prefs.SetInt("frame", frame);
  for (int key = 0; key < kKeys; ++key) prefs.SetString(std::to_string(key), TextOfFrame(frame));
  prefs.EndFrame();
}

TEST_F(Mishap, AKilledWriterLeavesWholeFramesAndAllItCommitted) {
  // A shared mapping stays common to parent and child after a fork, where ordinary memory would be
  // copied. It starts as zero, so no frame counts as committed yet.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  const std::atomic_ref committed(*static_cast<int*>(shared));
  std::mt19937 random(1);
  for (int round = 0; round < 40 && !HasFailure(); ++round) {
    const int before = committed;
    const pid_t child = Fork([&] {
      Prefs prefs(folder);
      // Carries on from the frame on disk, as the folder is kept from round to round.
      for (int frame = prefs.GetInt("frame") + 1;; ++frame) {
        PlayFrame(prefs, frame);
        // Raised only after Commit has succeeded. A kill between the two leaves the disk ahead of
        // this number, which is why the check below is "at least" and not "equal".
        if (prefs.Commit()) committed = frame;
      }
    });
    EXPECT_TRUE(Eventually([&] { return committed > before; }));
    // Waits up to 20 ms more, so that the kills fall at different points of a frame.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    kill(child, SIGKILL);
    // The child must be gone before the parent opens the folder, or Prefs would throw FolderInUse.
    Join(child);

    const Prefs prefs(folder);
    const int frame = prefs.GetInt("frame");
    EXPECT_GE(frame, committed);
    for (int key = 0; key < kKeys; ++key) {
      EXPECT_TRUE(prefs.GetString(std::to_string(key)) == TextOfFrame(frame)) << key;
    }
  }
  munmap(shared, sizeof(int));
}

TEST_F(Mishap, FinishedFramesReachTheDiskUnasked) {
  const pid_t child = Fork([&] {
    Prefs prefs(folder);
    prefs.SetInt("cash", 5);
    prefs.EndFrame();
    // Belongs to a frame that is never ended, so it must not be found after the kill.
    prefs.SetInt("half a purchase", 1);
    while (true) pause();
  });
  // There was no Commit, so the store has to write by itself. A journal beside the file is taken
  // to mean that the write is still going on.
  EXPECT_TRUE(Eventually([&] { return !Bytes(file).empty() && !fs::exists(file.string() + "-journal"); }));
  EXPECT_THROW(Prefs{folder}, FolderInUse);
  kill(child, SIGKILL);
  Join(child);

  const Prefs prefs(folder);
  EXPECT_EQ(prefs.GetInt("cash"), 5);
  EXPECT_FALSE(prefs.HasKey("half a purchase"));
}

TEST_F(Mishap, AReadOnlyFolderIsReadAndReportedOnce) {
  SaveCash(5);
  // Permissions are taken away only after the value is saved; TempFolder gives the owner's back to
  // the folder before removing it.
  fs::permissions(file, fs::perms(0444));
  fs::permissions(folder, fs::perms(0555));
  const pid_t child = Fork([&] {
    DropPrivileges();
    const int errorsBefore = log::ErrorCount();
    Prefs prefs(folder);
    EXPECT_EQ(prefs.GetInt("cash"), 5);
    // Both commits fail, yet each new value can be read back from memory, and the two failures log
    // a single error.
    for (int cash : {6, 7}) {
      prefs.SetInt("cash", cash);
      EXPECT_FALSE(prefs.Commit());
      EXPECT_EQ(prefs.GetInt("cash"), cash);
    }
    EXPECT_EQ(log::ErrorCount(), errorsBefore + 1);
  });
  // Join gives the raw wait status, which is 0 only for a normal exit with code 0, so a crash of
  // the child fails here too.
  EXPECT_EQ(Join(child), 0);
}

TEST_F(Mishap, AFileThatCouldNotBeReadIsNeverWritten) {
  // Lets the child create its own folder in here after it has given up root.
  fs::permissions(folder, fs::perms::all);
  const pid_t child = Fork([&] {
    DropPrivileges();
    const fs::path own = folder / "own";
    Prefs(own).SetInt("cash", 5);
    fs::permissions(own / Prefs::kFileName, fs::perms::none);
    {
      Prefs prefs(own);
      // The file can be written again before the commit, so the refusal must come from the failed
      // read and not from the permissions.
      fs::permissions(own / Prefs::kFileName, fs::perms::owner_all);
      prefs.DeleteAll();
      EXPECT_FALSE(prefs.Commit());
    }
    EXPECT_EQ(Prefs(own).GetInt("cash"), 5);
  });
  EXPECT_EQ(Join(child), 0);
}

TEST_F(Mishap, WhatAFullDiskRefusedIsWrittenOnceThereIsRoom) {
  SaveCash(5);
  const std::string big(100'000, 'x');
  const pid_t child = Fork([&] {
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Half the size of the big value, so it cannot fit. The hard limit is left alone, since the
    // soft one could not be raised again above it.
    const rlimit full{big.size() / 2, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);

    Prefs prefs(folder);
    prefs.SetString("big", big);
    prefs.SetInt("cash", 6);
    EXPECT_FALSE(prefs.Commit());
    prefs.SetInt("cash", 7);
    setrlimit(RLIMIT_FSIZE, &room);
    // "big" is not set again after the refused commit, so it has to have been kept for this one.
    EXPECT_TRUE(prefs.Commit());
  });
  EXPECT_EQ(Join(child), 0);

  const Prefs prefs(folder);
  EXPECT_EQ(prefs.GetInt("cash"), 7);
  EXPECT_TRUE(prefs.GetString("big") == big);
}

}  // namespace
}  // namespace kb
