// The car shop: a grid of pictures beside the turntable, and the two ways to unlock a car.

#include "content/common/money_chips.h"
#include "content/menu/menu_screens.h"
#include "core/menu/menu_items.h"

namespace kb::menu {
namespace {

using theme::kGap;

constexpr int kColumns = 3;
// Three tiles of 176 take 528 of this width. The remaining 48 goes to two gaps of kGap and a
// padding of 2 * kGap on either side, so a change to the columns, tile width or gap means working
// it out again.
constexpr float kGridWidth = 576;

// The picture starts without a texture, and the item gets the Image so that it can be filled
// later. "Picture" and "Lock" are looked up by name when the tile is made, so those names must
// match the children above.
kit::Element CarTile(int id, const CatalogueCar& car) {
  constexpr Color kTop = Color::Hex(0x4A5A7A);
  return kit::Tile(
             {kit::Picture(nullptr).Size(160, 90),
              kit::Text(car.name, {.size = 18, .weight = FontWeight::kSemiBold}),
              kit::Icon(icons::kLock, 20).Name("Lock").Floating().At(anchor::kTopRight, {-kGap, -kGap})})
      .Name(car.name)
      .Size(176, 132)
      .Tint(kTop)
      .Padding(kGap)
      .Gap(0)
      .With([id](Button& tile) {
        auto& item = tile.Owner().Add<Item_Shop>();
        item.id = id;
        item.img = tile;
        item.img_Car = tile.Owner().Find("Picture")->Get<Image>();
        item.obj_lock = tile.Owner().Find("Lock");
        tile.onClick.Add(fmt::format("Item_Shop.Click({})", id), Calling(Ref(&item), &Item_Shop::Click));
      })
      .OnClick("Audio_Control.PLaySoundButton", PlayClick);
}

// Both buttons sit in one row bound to `shopOffers`, so they are shown or hidden together. Their
// price labels start empty and are bound for the menu's rules to fill. Shortfall is a child of the
// coin button only, as videos cost no coins.
kit::Element Offers(Menu_Control& menu, const Cars& cars) {
  auto coins = kit::PrimaryButton("Buy").Children(
      {CoinIcon(30), kit::Text("", theme::kFigures).Tint(theme::kInk).Bind(menu.txt_shopPrice),
       Shortfall(menu, cars)});
  auto videos = kit::Button("Watch", icons::kVideo)
                    .Children({kit::Text("", theme::kFigures).Tint(theme::kCyan).Bind(menu.txt_shopVideos)});
  return kit::Row({Bound(coins.Size(248, 72), menu, "BTN_UnlockCarCoin", &Menu_Control::BTN_UnlockCarCoin),
                   kit::Text("or", theme::kButton).Set(&Label::shadow, true),
                   Bound(videos.Size(248, 72), menu, "BTN_UnlockCarAds", &Menu_Control::BTN_UnlockCarAds)})
      .At(anchor::kBottom, kOverBanner)
      .Bind(menu.shopOffers);
}

}  // namespace

kit::Element Shop(Menu_Control& menu, const Cars& cars) {
  kit::Elements tiles;
  // The id is the car's place in the catalogue. BuildShowroom adds its stands in that same order,
  // so the two must not be sorted apart.
  for (int id = 0; id < std::ssize(cars); ++id) tiles.push_back(CarTile(id, cars[id]));
  auto grid =
      kit::Panel({kit::ScrollColumn({kit::Grid(kColumns, std::move(tiles)).Gap(kGap)}).Padding(2 * kGap)})
          .Size(kGridWidth, 584)
          .Padding(0)
          .Offset(0, -36)
          .SlideIn({64, 0});
  // This chip has the same anchor and offset as the offers, so only one of the two should be
  // visible at a time.
  auto owned = kit::Chip({kit::Icon(icons::kCheck).Tint(theme::kGood), kit::Text("Selected", theme::kButton)})
                   .Height(56)
                   .Padding(3 * kGap, 0)
                   .At(anchor::kBottom, kOverBanner)
                   .Bind(menu.shopOwned);
  // The stage takes the width that the grid leaves, so the name and offers are centred on the free
  // part of the screen and not on the whole of it.
  auto stage =
      kit::Stack({CarName(menu, cars).At(anchor::kCentre, {0, 176}), Offers(menu, cars), owned}).Fill();
  return Page("Shop", {kit::Row({stage, grid}).Fill(),
                       Bound(kit::BackButton(), menu, "Back_Shop", &Menu_Control::Back_Shop)})
      .Bind(menu.pn_shop)
      .Hidden();
}

}  // namespace kb::menu
