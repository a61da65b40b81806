// What the open world's trigger volumes carry. The car's CarCollision reads them by the volume's tag.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kb {

/// The stored flags of what can be collected only once.
std::string DiamondCollectedKey(std::string_view diamondID);
std::string ItemCollectedKey(std::string_view itemType, std::string_view itemID);

/// Tag "diamond". One that has been collected removes itself.
class DiamondProperties : public Component {
 public:
  std::string diamondID;

  void OnCreate() override;
};

/// Tag "item". One that has been collected removes itself.
class ItemProperties : public Component {
 public:
  static constexpr std::string_view kMap = "CollectibleMap";

  std::string itemType, itemID;

  void OnCreate() override;
};

/// Tag "destructibleProp".
class DestructibleProp : public Component {
 public:
  std::string objectToInstantiate;  ///< The path of the broken version's template.
};

/// Tag "interactiveTrigger": the controller's methods to call, by name, as the car enters and leaves. They
/// run at once, in the step's trigger reports, which is safe though some hide and show whole districts: a
/// step gathers all its news before the first report.
class InteractiveTrigger : public Component {
 public:
  std::string voidEnterName, voidExitName;
};

/// Tag "lockedMap".
class LockedMapKeeper : public Component {
 public:
  std::string mapName;
};

/// Tag "restartZone".
class RestartCarPositions : public Component {
 public:
  std::vector<Ref<Object>> restartPositions;

  /// The first of the points that are nearest; null if there are none.
  Object* Nearest(Vec3 position) const;
};

}  // namespace kb
