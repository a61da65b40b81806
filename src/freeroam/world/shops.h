// What marks a shop, in the world and on the map.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kb {

/// Hangs a template of "Misc/" on its object.
class ShopIconSpawner : public Component {
 public:
  std::string iconNameToSpawn;

  void OnCreate() override;
};

class ShopMapInfoButton : public Component {
 public:
  Ref<Object> infoParent;  ///< Its first child is the card, which grows in.

  void OnClick();
};

}  // namespace kb
