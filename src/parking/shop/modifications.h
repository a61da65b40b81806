// The shop in the parking menu's showroom: paints, rims and stickers that are free, bought with the parking
// coins or unlocked by a video. What is owned and what is chosen lives in the preference store.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "parking/shop/wardrobe.h"

namespace kb::Parking {

class Modifications : public Component {
 public:
  struct Tile {
    ShopItem item;
    Ref<Button> pick;
    Ref<Button> offer;  ///< Covers it until the item is owned. A free item has none.
    Ref<Object> owned;  ///< The mark of one that has been come by.
  };

  static inline Ref<Modifications> modify;

  // Known as soon as it is built, so that a resume or a delayed call before its first frame finds it.
  Modifications() { modify = this; }

  std::shared_ptr<Wardrobe> wardrobe;
  std::vector<Tile> tiles;
  Ref<Object> buy_panel, rewarded_panel, not_enough_coins;
  Ref<Object> start_btn;  ///< Makes way for those first two.
  Ref<Label> coin_text, price_text;
  Signal<> sold;  ///< Something has been paid for, with coins or with a video.

  // The offers picked last.
  int coin_item = 1;
  int rewarded_item = 1;

  static bool Owns(ShopItem item);
  /// Makes the item the player's, and stores it as the choice for the car on show.
  void Grant(ShopItem item);

  void AddCoins(int coins);
  /// False, with nothing taken, when there are too few.
  bool Pay(int coins);

  // Picking what is free or owned.
  void color_selction(int colorr) { Pick({ShopTab::kPaint, colorr}); }
  void rim_selction(int rims) { Pick({ShopTab::kRims, rims}); }
  void sticker_selction(int sticker) { Pick({ShopTab::kStickers, sticker}); }
  // Trying on what is not.
  void coin_item_no(int coin_no);
  void rewarded_item_no(int item_no);

  /// The buttons of the two item panels.
  void btn(std::string_view command);
  /// The video for `rewarded_item` has been watched.
  void rewarded_result();

  // Each puts on what is stored, if it is owned.
  void ColorFunction();
  void rimfunction();
  void stickerfunction();
  void WearStored();
  /// Gives the car on show its own look back.
  void new_check_color();
  /// Marks what is owned, and what the car on show wears.
  void purchased_items();

  void buy_panel_of();
  void rewarded_panel_of();
  void CloseItemPanels();

  void OnFirstFrame() override;

 private:
  void Pick(ShopItem item);
  void Wear(int car, ShopItem item);
  void Preview(const ShopOffer& offer, const Ref<Object>& panel);
  void coin_purchase();
};

}  // namespace kb::Parking
