// What the parking menu's three cars wear. Every copy of a car, on the stand or in a level, shares its
// materials and its rim's mesh, so a change shows on all of them and lasts for the run.
#pragma once

#include <array>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "parking/shop/shop_items.h"

namespace kb::Parking {

struct Wardrobe {
  struct Rim {
    MeshData shape;
    Material finish;
  };

  struct Car {
    std::shared_ptr<Material> player_body, tyres_material;
    std::shared_ptr<Mesh> rimMesh;
    int paint = 0, rim = 0;  ///< Its own, to which it returns after trying something on.
  };

  std::array<Color, kPaintCount> palette;
  std::array<Rim, kRimCount> tyres_meshes;
  std::array<std::shared_ptr<Texture>, kStickerCount> sticker_textures;  ///< By sticker; the first is blank.
  std::array<Car, kShopCarCount> cars;
  int sticker = 0;  ///< Only the first car has one.

  /// Shows the item on the car without making it the car's own.
  void TryOn(int car, ShopItem item);
  void Wear(int car, ShopItem item);
  bool Wears(int car, ShopItem item) const;
  /// Takes off whatever is being tried on.
  void Restore(int car);
};

}  // namespace kb::Parking
