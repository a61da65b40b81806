/*
 * Applies paints, rims and stickers to shared materials and meshes, and remembers each car's own
 * look. TryOn changes only what is seen, Wear also records it, and Restore goes back to the
 * record. Indices must be in range, as at() throws otherwise.
 */
#include "parking/shop/wardrobe.h"

namespace kb::Parking {

void Wardrobe::TryOn(int car, ShopItem item) {
  switch (item.kind) {
    case ShopTab::kPaint:
      cars.at(car).player_body->color = palette.at(item.index);
      break;
    case ShopTab::kRims:
      cars.at(car).rimMesh->SetData(tyres_meshes.at(item.index).shape);
      *cars.at(car).tyres_material = tyres_meshes.at(item.index).finish;
      break;
    case ShopTab::kStickers:
      // The car argument is ignored here; a sticker goes on the first car.
      cars.front().player_body->overlay = sticker_textures.at(item.index);
      break;
  }
}

void Wardrobe::Wear(int car, ShopItem item) {
  TryOn(car, item);
  Car& dressed = cars.at(car);
  (item.kind == ShopTab::kPaint  ? dressed.paint
   : item.kind == ShopTab::kRims ? dressed.rim
                                 : sticker) = item.index;
}

bool Wardrobe::Wears(int car, ShopItem item) const {
  return item == ShopItem{ShopTab::kPaint, cars.at(car).paint} ||
         item == ShopItem{ShopTab::kRims, cars.at(car).rim} || item == ShopItem{ShopTab::kStickers, sticker};
}

// All three kinds are put back, since no record is kept of which was tried on.
void Wardrobe::Restore(int car) {
  TryOn(car, {ShopTab::kPaint, cars.at(car).paint});
  TryOn(car, {ShopTab::kRims, cars.at(car).rim});
  TryOn(car, {ShopTab::kStickers, sticker});
}

}  // namespace kb::Parking
