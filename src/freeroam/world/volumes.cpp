/*
 * Builds the stored keys that mark a pickup as collected, and lets a pickup remove itself at
 * creation if its flag is 1. It also finds the nearest restart point.
 */
#include "freeroam/world/volumes.h"

#include <limits>

#include "core/the_manager.h"
#include "engine/scene/system.h"
#include "engine/storage/prefs.h"

namespace kb {

std::string DiamondCollectedKey(std::string_view diamondID) {
  return ItemCollectedKey("DiamondCollected", diamondID);
}

std::string ItemCollectedKey(std::string_view itemType, std::string_view itemID) {
  // Flags are kept per player: "Ann", "CollectibleMap" and "3" give "AnnCollectibleMap3".
  return fmt::format("{}{}{}", TheManager::currentPlayerName, itemType, itemID);
}

void DiamondProperties::OnCreate() {
  if (Service<Prefs>().GetInt(DiamondCollectedKey(diamondID)) == 1) Owner().Destroy();
}

void ItemProperties::OnCreate() {
  if (Service<Prefs>().GetInt(ItemCollectedKey(itemType, itemID)) == 1) Owner().Destroy();
}

Object* RestartCarPositions::Nearest(Vec3 position) const {
  Object* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Ref<Object>& point : restartPositions) {
    // Strictly less, so of two equally near points the earlier one stays.
    if (const float distance = glm::distance(point->Position(), position); distance < least) {
      least = distance;
      nearest = point.Get();
    }
  }
  return nearest;
}

}  // namespace kb
