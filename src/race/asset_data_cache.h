// The list of the race's cars and maps, as paths of templates. A template's key is the end of its path.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace kb::race {

struct AssetDataCache {
  std::vector<std::string> playerCars;       ///< Each carries a PlayerController.
  std::vector<std::string> levelGenerators;  ///< Each carries a LevelGenerator.

  /// Empty when there is none.
  std::string GetPlayerCar(const std::string& name) const { return Find(playerCars, name); }
  std::string GetMap(const std::string& name) const { return Find(levelGenerators, name); }

 private:
  static std::string Find(const std::vector<std::string>& paths, const std::string& name) {
    const auto found = std::ranges::find(
        paths, name, [](const std::string& path) { return path.substr(path.rfind('/') + 1); });
    return found == paths.end() ? std::string() : *found;
  }
};

}  // namespace kb::race
