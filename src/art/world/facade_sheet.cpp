/*
 * Paints the facade picture and a half-size one of its lights, and works out which part of them a
 * wall shows. MakeFacadeSheets hands a Cell to the function that paints its style; these functions
 * draw in fractions of the cell, with y running down, so the same numbers fit both sheets. Later
 * strokes cover earlier ones, so glass comes before the bars and shadows on it. StoreyCells and
 * FrontageCells find the cells again through the same constants and the order of the enums, which
 * must match the order of painting.
 */
#include "art/world/facade_sheet.h"

#include "art/world/painter.h"
#include "art/world/prop.h"
#include "engine/math/random.h"
#include "engine/text/fonts.h"

namespace kb::outdoors {
namespace {

constexpr ivec2 kSheetPixels{1024, 2048};
constexpr int kStoreyStyles = 5;
// The 20 rows of storeys fill 20/24 of the height, and three rows of frontages share the last
// 4/24. This height and a twelfth of the width both come to about 85 pixels, so a storey's cell is
// square.
constexpr float kStoreyHeight = 1.f / 24;  // Of the sheet.
constexpr float kFrontageTop = kStoreyStyles * kStoreysInBand * kStoreyHeight;
constexpr float kFrontageHeight = (1 - kFrontageTop) / 3;

constexpr Color kWall = Color::Hex(0xE9E7E2);
constexpr Color kShade = kBlack.WithAlpha(0.22f);
constexpr Color kSkyGlass = Color::Hex(0x79B4E6);
constexpr Color kDeepGlass = Color::Hex(0x27466E);
constexpr Color kDarkFrame = Color::Hex(0x2B3140);
constexpr Color kLampLights[] = {Color::Hex(0xF2BE6E), Color::Hex(0xE8A552), Color::Hex(0xF5D9A0),
                                 Color::Hex(0xA9CBE0)};

/// One cell of both sheets.
struct Cell {
  Painter day, night;
  Random& random;

  /// A pane that mirrors the sky by day, and may be lit at night.
  void Glaze(Vec2 min, Vec2 max, float litChance, Color top = kSkyGlass, Color bottom = kDeepGlass) const {
    const float tone = random.Range(0.88f, 1.08f);
    day.Grade(min, max, Shaded(top, tone), Shaded(bottom, tone));
    day.Within(min, max).Polygon({{0.45f, 0}, {0.75f, 0}, {0.3f, 1}, {0, 1}}, kWhite.WithAlpha(0.09f));
    // An unlit pane leaves the lights sheet black here. Shops and lobbies pass 1 to be lit
    // throughout.
    if (!random.Chance(litChance)) return;
    const Color light = Shaded(kLampLights[random.Int(0, std::size(kLampLights))], random.Range(0.6f, 1));
    night.Grade(min, max, light, Shaded(light, 0.66f));
  }

  /// Something in front of the glass, which hides its light.
  void Bar(Vec2 min, Vec2 max, Color color) const {
    day.Fill(min, max, color);
    // Dims rather than blots out: an opaque bar lets a fifth of the light through, and goods with
    // an alpha of 0.75 let through two fifths. It must follow Glaze, which would paint over it.
    night.Fill(min, max, kBlack.WithAlpha(0.8f * color.a));
  }
};

// The upright bar is fixed at the middle of the cell, so `left` and `right` must lie evenly about
// 0.5.
void PaintSashWindow(const Cell& cell, float left, float right) {
  cell.day.Fill({left - 0.04f, 0.16f}, {right + 0.04f, 0.8f}, kWhite);
  cell.Glaze({left, 0.2f}, {right, 0.77f}, 0.45f);
  // A blind, painted on the day sheet alone, so it takes nothing from the light of a lit window.
  if (cell.random.Chance(0.35f))
    cell.day.Fill({left, 0.2f}, {right, cell.random.Range(0.32f, 0.55f)}, Color::Hex(0xF1E4C8));
  cell.day.Fill({left, 0.2f}, {right, 0.24f}, kShade);
  cell.Bar({0.485f, 0.2f}, {0.515f, 0.77f}, kWhite);
  cell.Bar({left, 0.39f}, {right, 0.415f}, kWhite);
  cell.day.Fill({left - 0.07f, 0.78f}, {right + 0.07f, 0.825f}, kWhite);
  cell.day.Grade({left - 0.06f, 0.825f}, {right + 0.06f, 0.88f}, kShade, kClear);
}

void PaintShuttered(const Cell& cell) {
  cell.day.Fill({0, 0.96f}, {1, 1}, kWhite);
  // Reads as the shadow of the white ledge with which the storey above ends.
  cell.day.Grade({0, 0}, {1, 0.05f}, kShade, kClear);
  // The shutters leave 0.29 to 0.71 free, which the window's frame fills exactly: its glass runs
  // from 0.33 to 0.67 and the frame adds 0.04 on either side.
  for (const float x : {0.14f, 0.71f}) {
    cell.day.Fill({x, 0.19f}, {x + 0.15f, 0.78f}, Color::Hex(0x5E9A9C));
    for (float y = 0.23f; y < 0.75f; y += 0.06f)
      cell.day.Fill({x + 0.02f, y}, {x + 0.13f, y + 0.02f}, kShade);
  }
  PaintSashWindow(cell, 0.33f, 0.67f);
  if (!cell.random.Chance(0.3f)) return;
  for (float x = 0.33f; x < 0.7f; x += 0.055f) {
    cell.day.Disc({x, 0.75f}, 0.045f, Color::Hex(0x4E9A48));
    cell.day.Disc({x, cell.random.Range(0.7f, 0.75f)}, 0.022f, Color::Hex(0xFF5F7E));
  }
}

void PaintBrick(const Cell& cell) {
  constexpr int kCourses = 14, kBricks = 6;
  for (int course = 0; course < kCourses; ++course) {
    // One brick more than fits, because odd courses start half a brick to the left; their seventh
    // begins at 5.5/6 and fills the gap at the right. The even number of courses keeps the bond
    // going from one storey to the next.
    for (int brick = 0; brick <= kBricks; ++brick) {
      const Vec2 corner((brick - course % 2 * 0.5f) / kBricks, course / float{kCourses});
      cell.day.Fill(corner, corner + Vec2(0.92f / kBricks, 0.84f / kCourses),
                    kBlack.WithAlpha(cell.random.Range(0.1f, 0.22f)));
    }
  }
  cell.day.Polygon({{0.19f, 0.08f}, {0.81f, 0.08f}, {0.77f, 0.17f}, {0.23f, 0.17f}}, kWhite);
  PaintSashWindow(cell, 0.28f, 0.72f);
}

void PaintBalcony(const Cell& cell) {
  cell.day.Fill({0.09f, 0.12f}, {0.91f, 0.9f}, Color::Hex(0x8D8F96));
  cell.Glaze({0.16f, 0.18f}, {0.84f, 0.88f}, 0.45f);
  cell.Bar({0.485f, 0.18f}, {0.515f, 0.88f}, kWall);
  cell.day.Grade({0.09f, 0.12f}, {0.91f, 0.34f}, kBlack.WithAlpha(0.4f), kClear);
  // The railing goes over the glass on both sheets, so it stands out dark against a lit room.
  cell.Bar({0.05f, 0.6f}, {0.95f, 0.63f}, kWhite);
  for (float x = 0.05f; x < 0.95f; x += 0.08f) cell.Bar({x, 0.6f}, {x + 0.022f, 0.88f}, kWhite);
  cell.Bar({0.03f, 0.87f}, {0.97f, 0.95f}, kWhite);
  cell.day.Grade({0.03f, 0.95f}, {0.97f, 1}, kShade, kClear);
}

void PaintRibbon(const Cell& cell) {
  cell.Glaze({0, 0.2f}, {1, 0.74f}, 0.5f, Color::Hex(0x5E9FD6));
  // There is no post at the right edge, since the next bay's left post closes this one and the
  // glass runs on as a strip.
  for (const float x : {0.f, 0.5f}) cell.Bar({x, 0.2f}, {x + 0.025f, 0.74f}, kDarkFrame);
  cell.day.Fill({0, 0.2f}, {1, 0.25f}, kShade);
  cell.day.Fill({0, 0.74f}, {1, 0.78f}, kWhite);
}

void PaintCurtain(const Cell& cell) {
  cell.day.Fill(Color::Hex(0x5585B0));
  cell.Glaze({0, 0.04f}, {1, 0.76f}, 0.42f, Color::Hex(0x9BD0F2), Color::Hex(0x6BA6D8));
  cell.Bar({0, 0}, {0.06f, 1}, kWall);
  cell.Bar({0.52f, 0}, {0.54f, 1}, Color::Hex(0x4A7196));
}

struct Shop {
  const char* name;
  Color color;
};
// Must fill exactly two rows of six. The painting loop gives the cells after the last shop to
// lobbies, so a thirteenth shop would land in the row that FrontageCells takes for kLobby.
constexpr Shop kShops[] = {
    {"BAKERY", Color::Hex(0xC9553F)},    {"BOOKS", Color::Hex(0x2F6F5E)},   {"CAFE", Color::Hex(0x6B4632)},
    {"SURF SHOP", Color::Hex(0x1E9BC4)}, {"PIZZA", Color::Hex(0xD63C3C)},   {"FLOWERS", Color::Hex(0xD9679B)},
    {"MARKET", Color::Hex(0x4A9B48)},    {"RECORDS", Color::Hex(0x5A46A0)}, {"NOODLES", Color::Hex(0xE08A22)},
    {"HOTEL", Color::Hex(0x27406E)},     {"GELATO", Color::Hex(0x3DB5A6)},  {"TOYS", Color::Hex(0xE2583A)}};

void PaintShop(const Cell& cell, const Shop& shop) {
  cell.day.Fill({0.04f, 0.06f}, {0.96f, 1}, shop.color);
  cell.night.Fill({0.04f, 0.06f}, {0.96f, 0.27f}, Shaded(shop.color, 0.55f));
  for (const Painter& sheet : {cell.day, cell.night})
    sheet.Text(shop.name, {0.12f, 0.07f}, {0.88f, 0.26f}, kWhite);
  cell.day.Fill({0.04f, 0.27f}, {0.96f, 1}, kShade);
  cell.Glaze({0.08f, 0.33f}, {0.68f, 0.86f}, 1, Color::Hex(0x6C9FC8));
  cell.Glaze({0.73f, 0.33f}, {0.92f, 0.95f}, 1, Color::Hex(0x6C9FC8));
  cell.Bar({0.73f, 0.44f}, {0.92f, 0.46f}, shop.color);
  cell.Bar({0.745f, 0.64f}, {0.76f, 0.76f}, kWhite);
  for (const float shelf : {0.64f, 0.83f}) {
    // Stopping at 0.62 keeps the last goods, 0.045 wide, on the shelf and inside the window, which
    // ends at 0.68.
    for (float x = 0.11f; x < 0.62f; x += cell.random.Range(0.06f, 0.09f)) {
      const Color goods = Lerp(kShops[cell.random.Int(0, std::size(kShops))].color, kWhite, 0.4f);
      cell.Bar({x, shelf - cell.random.Range(0.05f, 0.11f)}, {x + 0.045f, shelf}, goods.WithAlpha(0.75f));
    }
    cell.Bar({0.09f, shelf}, {0.67f, shelf + 0.014f}, Color::Hex(0xD9C4A0));
  }
}

void PaintLobby(const Cell& cell) {
  cell.day.Fill({0.06f, 0.16f}, {0.94f, 1}, kDarkFrame);
  cell.Glaze({0.075f, 0.19f}, {0.925f, 0.96f}, 1);
  for (const float x : {0.28f, 0.49f, 0.7f}) cell.Bar({x, 0.19f}, {x + 0.015f, 0.96f}, kDarkFrame);
  cell.Bar({0.06f, 0.38f}, {0.94f, 0.4f}, kDarkFrame);
}

// Bays past the twelfth give an x above 1, which relies on the picture repeating: 5 bays from bay
// 10 run from 0.83 to 1.25.
Rect Cells(float top, float height, int firstBay, int bays) {
  constexpr float kInset = 1.f / kSheetPixels.y;  // Keeps the next band from bleeding in.
  return {{firstBay / float{kBaysAcrossSheet}, top + kInset},
          {(firstBay + bays) / float{kBaysAcrossSheet}, top + height - kInset}};
}

}  // namespace

// `count` must not exceed kStoreysInBand, or the cells run on into the next style's rows.
// AddStoreys splits its walls to keep to this.
Rect StoreyCells(Storeys style, int count, int firstBay, int bays) {
  return Cells(static_cast<int>(style) * kStoreysInBand * kStoreyHeight, count * kStoreyHeight, firstBay,
               bays);
}

Rect FrontageCells(Frontage style, int firstBay, int bays) {
  return Cells(kFrontageTop + static_cast<int>(style) * kFrontageHeight, kFrontageHeight, firstBay, bays);
}

FacadeSheets MakeFacadeSheets() {
  FacadeSheets sheets{Bitmap(kSheetPixels.x, kSheetPixels.y, kWall),
                      Bitmap(kSheetPixels.x / 2, kSheetPixels.y / 2, kBlack)};
  Fonts fonts;
  Random random;
  const auto cellAt = [&](Vec2 corner, Vec2 size) {
    return Cell{Painter(sheets.day, fonts).Within(corner, corner + size),
                Painter(sheets.lights, fonts).Within(corner, corner + size), random};
  };

  // In the order of Storeys, because StoreyCells turns the enum into rows. Row 9 gives 9 / 4 = 2,
  // a balcony.
  constexpr void (*kStyles[kStoreyStyles])(const Cell&) = {PaintShuttered, PaintBrick, PaintBalcony,
                                                           PaintRibbon, PaintCurtain};
  const Vec2 bay(1.f / kBaysAcrossSheet, kStoreyHeight);
  for (int row = 0; row < kStoreyStyles * kStoreysInBand; ++row) {
    for (int column = 0; column < kBaysAcrossSheet; ++column)
      kStyles[row / kStoreysInBand](cellAt(Vec2(column, row) * bay, bay));
  }

  constexpr int kShopsAcross = kBaysAcrossSheet / kBaysInShop;
  const Vec2 front(1.f / kShopsAcross, kFrontageHeight);
  // Cells 0 to 5 make the row for kShops, 6 to 11 that for kMoreShops, and 12 to 17 that for
  // kLobby.
  for (int i = 0; i < 3 * kShopsAcross; ++i) {
    const Cell cell = cellAt(Vec2(0, kFrontageTop) + Vec2(i % kShopsAcross, i / kShopsAcross) * front, front);
    i < std::ssize(kShops) ? PaintShop(cell, kShops[i]) : PaintLobby(cell);
    cell.day.Grade({0, 0.85f}, {1, 1}, kClear, kShade);
  }
  return sheets;
}

}  // namespace kb::outdoors
