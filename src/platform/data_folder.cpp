/*
 * Asks SDL for the folder, which SDL also creates, and turns to the temporary files when it
 * returns null.
 */
#include "platform/data_folder.h"

#include <SDL.h>

#include <memory>

#include "engine/log/log.h"

namespace kb {

std::filesystem::path DefaultDataFolder() {
  // SDL allocates the string, so `SDL_free` must release it; the returned path holds its own copy.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "kerbside"), SDL_free);
  if (path) return path.get();

  const std::filesystem::path standIn = std::filesystem::temp_directory_path() / "kerbside";
  log::Warn("There is no data folder ({}); progress is kept in {}", SDL_GetError(), standIn.string());
  return standIn;
}

}  // namespace kb
