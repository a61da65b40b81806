// The log: plain lines on standard error. Safe to use from any thread.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace kb::log {

enum class Level { kDebug, kInfo, kWarn, kError };

/// Lines below `level` are dropped. It starts at kInfo.
void SetLevel(Level level);
bool Enabled(Level level);
void Write(Level level, std::string_view line);

/// How many errors this process has logged.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled(Level::kDebug)) Write(Level::kDebug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kWarn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace kb::log
