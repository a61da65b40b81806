// What the parking shop sells, and how each thing is come by. Whatever is not listed is free.
#pragma once

#include "parking/menu/main_menu.h"

namespace kb::Parking {

inline constexpr int kPaintCount = 21, kRimCount = 5, kStickerCount = 8;

struct ShopItem {
  ShopTab kind;
  int index;  ///< Among the paints, the rims or the stickers.

  bool operator==(const ShopItem&) const = default;
};

struct ShopOffer {
  int number;  ///< In the coin list, or in the video list.
  ShopItem item;
  int sold;       ///< The item is owned while the key "sold" + this number holds this number.
  int price = 0;  ///< Coins; 0 for a video.
};

inline constexpr ShopOffer kShopOffers[] = {
    {1, {ShopTab::kPaint, 3}, 6, 100},     {2, {ShopTab::kPaint, 4}, 7, 200},
    {3, {ShopTab::kRims, 2}, 8, 300},      {4, {ShopTab::kStickers, 4}, 9, 400},
    {5, {ShopTab::kStickers, 5}, 10, 500}, {6, {ShopTab::kPaint, 8}, 15, 500},
    {7, {ShopTab::kPaint, 9}, 16, 600},    {8, {ShopTab::kPaint, 10}, 17, 700},
    {9, {ShopTab::kPaint, 11}, 18, 800},   {10, {ShopTab::kPaint, 12}, 19, 900},

    {1, {ShopTab::kPaint, 5}, 1},          {2, {ShopTab::kPaint, 7}, 2},
    {3, {ShopTab::kRims, 3}, 3},           {4, {ShopTab::kStickers, 6}, 4},
    {5, {ShopTab::kStickers, 7}, 5},       {6, {ShopTab::kPaint, 13}, 20},
    {7, {ShopTab::kPaint, 14}, 21},        {8, {ShopTab::kPaint, 15}, 22},
    {10, {ShopTab::kPaint, 17}, 23},       {11, {ShopTab::kPaint, 18}, 24},
};

constexpr int CountOf(ShopTab kind) {
  return kind == ShopTab::kPaint ? kPaintCount : kind == ShopTab::kRims ? kRimCount : kStickerCount;
}

/// Null for a free item.
constexpr const ShopOffer* OfferOf(ShopItem item) {
  for (const ShopOffer& offer : kShopOffers) {
    if (offer.item == item) return &offer;
  }
  return nullptr;
}

}  // namespace kb::Parking
