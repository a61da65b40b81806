// A folder of a test's own, and child processes to work in it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/storage/prefs.h"

namespace kb {

class TempFolder : public testing::Test {
 protected:
  ~TempFolder() override {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }

  static std::string Bytes(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }

  /// Runs `body` in a child process, which exits with 1 if an expectation failed in it.
  static pid_t Fork(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child > 0) return child;
    [&]() noexcept { body(); }();
    std::fflush(nullptr);
    _exit(HasFailure() ? 1 : 0);
  }

  static int Join(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  const std::filesystem::path folder = [] {
    std::string pattern = std::filesystem::temp_directory_path() / "kerbside-prefs-XXXXXX";
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  const std::filesystem::path file = folder / Prefs::kFileName;
};

}  // namespace kb
