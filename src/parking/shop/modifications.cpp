/*
 * Handles choosing, previewing and buying car looks. Choices and ownership go to the preference
 * store, while the wardrobe applies them to the cars. A preview changes only what is visible; a
 * purchase records ownership, stores the choice and then wears the item. Wear is the common gate:
 * it refuses unowned items and cars out of range, then refreshes the tiles.
 */
#include "parking/shop/modifications.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/prefs.h"

namespace kb::Parking {
namespace {

constexpr Seconds kDressingDelay = 0.2f;

enum class List { kCoins, kVideos };

// The two lists reuse numbers, so the price tells them apart: coin offer 3 is rim 2, while video
// offer 3 is rim 3. A number missing from the list, such as video 9, gives null.
const ShopOffer* FindOffer(List list, int number) {
  for (const ShopOffer& offer : kShopOffers) {
    if (offer.number == number && (offer.price > 0) == (list == List::kCoins)) return &offer;
  }
  return nullptr;
}

std::string OwnershipKey(const ShopOffer& offer) { return fmt::format("sold{}", offer.sold); }

const char* ChoiceKey(ShopTab kind) {
  return kind == ShopTab::kPaint ? "color" : kind == ShopTab::kRims ? "rim" : "sticker";
}

ShopItem StoredChoice(ShopTab kind) { return {kind, Service<Prefs>().GetInt(ChoiceKey(kind))}; }

// Paint 7 for car 2 is stored as color 7 and garicolor 9; ColorFunction finds the car again as 9 -
// 7 = 2.
void StoreChoice(ShopItem item) {
  Service<Prefs>().SetInt(ChoiceKey(item.kind), item.index);
  // The difference between the two keys says which car the paint is for.
  if (item.kind == ShopTab::kPaint) Service<Prefs>().SetInt("garicolor", item.index + MainMenu::car_index);
}

}  // namespace

void Modifications::OnFirstFrame() {
  const std::pair<const char*, void (Modifications::*)()> steps[] = {
      {"ColorFunction", &Modifications::ColorFunction},
      {"rimfunction", &Modifications::rimfunction},
      {"stickerfunction", &Modifications::stickerfunction},
      {"purchased_items", &Modifications::purchased_items}};
  // The steps are exposed by name because Invoke finds them by it.
  for (const auto& [name, step] : steps) {
    Expose(name, std::bind(step, this));
    Invoke(name, kDressingDelay);
  }
  SetText(coin_text, std::to_string(Service<Prefs>().GetInt("coins")));
}

// Coins and ownership.

void Modifications::AddCoins(int coins) { SetText(coin_text, std::to_string(MainMenu::AddCoins(coins))); }

// The balance is checked before anything is taken, so a purchase cannot make it negative.
bool Modifications::Pay(int coins) {
  if (Service<Prefs>().GetInt("coins") < coins) return false;
  AddCoins(-coins);
  sold.Emit();
  return true;
}

bool Modifications::Owns(ShopItem item) {
  // Stored choices also pass through here, so an index out of range is refused before it can reach
  // the wardrobe's arrays.
  if (item.index < 0 || item.index >= CountOf(item.kind)) return false;
  const ShopOffer* offer = OfferOf(item);
  // Paint 3 has the sold number 6, so it is owned only while the key sold6 holds 6. An item
  // without an offer is owned from the start.
  return !offer || Service<Prefs>().GetInt(OwnershipKey(*offer)) == offer->sold;
}

void Modifications::Grant(ShopItem item) {
  // Ownership must be written before Wear, which would otherwise refuse the item.
  if (const ShopOffer* offer = OfferOf(item)) Service<Prefs>().SetInt(OwnershipKey(*offer), offer->sold);
  // A paint is stored for the car on show, as when chosen, or the next start would paint another car or none.
  StoreChoice(item);
  Wear(MainMenu::car_index, item);
}

void Modifications::purchased_items() {
  for (const Tile& tile : tiles) {
    tile.pick->selected = wardrobe->Wears(MainMenu::car_index, tile.item);
    if (!tile.offer) continue;
    Show(tile.offer, !Owns(tile.item));
    Show(tile.owned, Owns(tile.item));
  }
}

// What the cars wear.

void Modifications::Wear(int car, ShopItem item) {
  // The car can come from stored numbers and may not exist. The tiles are refreshed even when
  // nothing is put on.
  if (car >= 0 && car < kShopCarCount && Owns(item)) wardrobe->Wear(car, item);
  purchased_items();
}

// An unowned paint leaves the cars as they are. Owns also bounds the index to 0..20 before it is
// subtracted.
void Modifications::ColorFunction() {
  const ShopItem paint = StoredChoice(ShopTab::kPaint);
  // Any stored number below 0 names no car, and is held there so that taking the index cannot overflow.
  if (Owns(paint)) Wear(std::max(Service<Prefs>().GetInt("garicolor"), -1) - paint.index, paint);
}

void Modifications::rimfunction() { Wear(MainMenu::car_index, StoredChoice(ShopTab::kRims)); }

// Stickers go on car 0, whichever car is on show.
void Modifications::stickerfunction() { Wear(0, StoredChoice(ShopTab::kStickers)); }

void Modifications::WearStored() {
  ColorFunction();
  rimfunction();
  stickerfunction();
}

void Modifications::new_check_color() { wardrobe->Restore(MainMenu::car_index); }

void Modifications::Pick(ShopItem item) {
  // The choice is stored without an ownership check; Wear makes that check when putting it on, now
  // or at a later start.
  StoreChoice(item);
  Wear(MainMenu::car_index, item);
  CloseItemPanels();
  MainMenu::menu->btn_sound();
}

// Offers.

void Modifications::coin_item_no(int coin_no) {
  // The number is kept even if it matches no offer; coin_purchase then looks it up again and does
  // nothing.
  coin_item = coin_no;
  if (const ShopOffer* offer = FindOffer(List::kCoins, coin_item)) {
    Preview(*offer, buy_panel);
    SetText(price_text, std::to_string(offer->price));
  }
  MainMenu::menu->btn_sound();
}

void Modifications::rewarded_item_no(int item_no) {
  rewarded_item = item_no;
  if (const ShopOffer* offer = FindOffer(List::kVideos, rewarded_item)) Preview(*offer, rewarded_panel);
  MainMenu::menu->btn_sound();
}

void Modifications::Preview(const ShopOffer& offer, const Ref<Object>& panel) {
  // Must come first: it takes off the previous preview and shows the start button, which would
  // undo the steps below.
  CloseItemPanels();
  wardrobe->TryOn(MainMenu::car_index, offer.item);
  for (const Tile& tile : tiles) {
    if (tile.offer) tile.offer->selected = tile.item == offer.item;
  }
  Show(panel);
  Hide(start_btn);
}

void Modifications::btn(std::string_view command) {
  if (command == "no") CloseItemPanels();
  if (command == "coines") coin_purchase();
  MainMenu::menu->btn_sound();
}

void Modifications::coin_purchase() {
  const ShopOffer* offer = FindOffer(List::kCoins, coin_item);
  if (!offer) return;
  // With too few coins, the panel and the preview stay as they are.
  if (!Pay(offer->price)) return Show(not_enough_coins);
  Grant(offer->item);
  // Only the panel is closed, since Grant has already made the previewed item the car's own.
  buy_panel_of();
}

void Modifications::rewarded_result() {
  // The item granted is the one rewarded_item names when the result arrives, so the number must
  // not change while the video plays.
  const ShopOffer* offer = FindOffer(List::kVideos, rewarded_item);
  if (!offer) return;
  Grant(offer->item);
  sold.Emit();
  rewarded_panel_of();
}

void Modifications::buy_panel_of() {
  Hide(buy_panel);
  Show(start_btn);
}

void Modifications::rewarded_panel_of() {
  Hide(rewarded_panel);
  Show(start_btn);
}

void Modifications::CloseItemPanels() {
  buy_panel_of();
  rewarded_panel_of();
  new_check_color();  // Or whatever was tried on would be kept for nothing.
  for (const Tile& tile : tiles) {
    if (tile.offer) tile.offer->selected = false;
  }
}

}  // namespace kb::Parking
