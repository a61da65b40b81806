/*
 * Filters lines by a shared threshold, then writes them through one spdlog logger, built on the
 * first call to Write. The threshold and the error count are atomic and the sink has its own lock,
 * so threads need no further locking.
 */
#include "engine/log/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace kb::log {
namespace {

std::atomic<Level> threshold = Level::kInfo;
std::atomic<int> errors = 0;

spdlog::logger MakeLogger() {
  spdlog::logger logger("kerbside", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("[%l] %v");
  // Write has already filtered; spdlog's default level, info, would swallow debug lines.
  logger.set_level(spdlog::level::debug);
  return logger;
}

}  // namespace

void SetLevel(Level level) { threshold = level; }
bool Enabled(Level level) { return level >= threshold; }
int ErrorCount() { return errors; }

void Write(Level level, std::string_view line) {
  static spdlog::logger logger = MakeLogger();
  // Indexed by the value of Level, so the order must follow that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  if (level == Level::kError) ++errors;
  if (Enabled(level)) logger.log(kLevels[static_cast<int>(level)], line);
}

}  // namespace kb::log
