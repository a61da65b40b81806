/*
 * Paints a grid of 4 by 8 cells into one bitmap and tells callers which part of it to map onto a
 * surface. Patterns take the first cells by their enum value, signs follow in the order of their
 * file, and the last cell stays white. Painting and lookups both number the cells through CellAt
 * and share the list that Signs loads, which keeps a name and its picture together. The painters
 * work in fractions of a cell, with (0, 0) at the top left, so they need not know where on the
 * sheet they land.
 */
#include "art/world/picture_sheet.h"

#include "art/world/painter.h"
#include "art/world/prop.h"
#include "engine/assets/assets.h"
#include "engine/text/fonts.h"

namespace kb::outdoors {
namespace {

constexpr ivec2 kCells{4, 8};
constexpr ivec2 kCellPixels{256, 128};
// The last of the 32 cells, number 31. Nothing paints it, so it keeps the white that the sheet
// starts with, and WhiteSpot relies on that.
constexpr int kWhiteCell = kCells.x * kCells.y - 1;
constexpr Color kInk = Color::Hex(0x1B2233);
constexpr Color kAmber = Color::Hex(0xFFB627);
constexpr Color kShade = kBlack.WithAlpha(0.2f);

void PaintRibs(const Painter& cell) {
  constexpr int kRibs = 28;
  cell.Grade({0, 0}, {1, 1}, Color::Hex(0xF4F4F4), Color::Hex(0xDADADA));
  // Counting from 0.4 to 27.4 puts the last rib's right edge at 27.75 of 28, so no rib crosses the
  // cell's edge.
  for (float rib = 0.4f; rib < kRibs; ++rib)
    cell.Fill({rib / kRibs, 0.05f}, {(rib + 0.35f) / kRibs, 0.94f}, kShade);
}

void PaintContainer(const Painter& cell) {
  PaintRibs(cell);
  cell.Fill({0, 0.94f}, {1, 1}, kBlack.WithAlpha(0.4f));
  for (const float x : {0.f, 0.975f}) cell.Fill({x, 0}, {x + 0.025f, 1}, kShade);
  cell.Text("TIDE", {0.38f, 0.28f}, {0.62f, 0.7f}, kInk.WithAlpha(0.6f));
}

void PaintPlanks(const Painter& cell) {
  cell.Fill(Color::Hex(0xEDEDED));
  for (int plank = 0; plank < 20; ++plank) {
    // The remainder runs 0, 2, 4, 1, 3 and repeats, so neighbouring planks differ in shade: plank
    // 2 gets an alpha of 4 * 0.022 = 0.088.
    cell.Fill({plank / 20.f, 0}, {(plank + 1) / 20.f, 1}, kBlack.WithAlpha(plank * 7 % 5 * 0.022f));
    cell.Fill({plank / 20.f, 0}, {plank / 20.f + 0.005f, 1}, kShade);
  }
}

void PaintStripes(const Painter& cell) {
  cell.Fill(kWhite);
  for (int stripe = 0; stripe < 13; stripe += 2)
    cell.Fill({stripe / 13.f, 0}, {(stripe + 1) / 13.f, 1}, kBlack.WithAlpha(0.3f));
}

void PaintFramedBoards(const Painter& cell, Color boards, Color frame) {
  cell.Fill(frame);
  cell.Fill({0.1f, 0.11f}, {0.9f, 0.89f}, boards);
  for (const float y : {0.11f, 0.3f, 0.5f, 0.7f}) cell.Fill({0.1f, y}, {0.9f, y + 0.018f}, kShade);
}

void PaintCrate(const Painter& cell) {
  PaintFramedBoards(cell, Color::Hex(0xC08A4C), Color::Hex(0xE0B273));
  cell.Polygon({{0.8f, 0.1f}, {0.92f, 0.18f}, {0.2f, 0.9f}, {0.08f, 0.82f}}, Color::Hex(0xE0B273));
}

void PaintExplosive(const Painter& cell) {
  PaintFramedBoards(cell, Color::Hex(0xE0392F), Color::Hex(0xA3241F));
  cell.Fill({0.1f, 0.28f}, {0.9f, 0.72f}, Color::Hex(0xFFF4DC));
  cell.Text("T N T", {0.16f, 0.28f}, {0.84f, 0.72f}, kInk);
}

void PaintHazard(const Painter& cell) {
  cell.Fill(kWhite);
  for (float x = -0.25f; x < 1; x += 0.25f)
    cell.Polygon({{x + 0.1f, 0}, {x + 0.225f, 0}, {x + 0.125f, 1}, {x, 1}}, Color::Hex(0xE8453C));
}

void PaintChevrons(const Painter& cell) {
  cell.Fill(Color::Hex(0xE8453C));
  for (const float x : {0.1f, 0.38f, 0.66f}) {
    cell.Polygon({{x, 0.12f}, {x + 0.12f, 0.12f}, {x + 0.26f, 0.505f}, {x + 0.14f, 0.505f}}, kWhite);
    // The two halves overlap between 0.495 and 0.505, which keeps a seam from showing at the
    // chevron's point.
    cell.Polygon({{x + 0.14f, 0.495f}, {x + 0.26f, 0.495f}, {x + 0.12f, 0.88f}, {x, 0.88f}}, kWhite);
  }
}

/// A white arrowhead on a dark deck, pointing up.
void PaintArrow(const Painter& cell) {
  cell.Fill(Color::Hex(0x3A3F4C));
  for (const float x : {0.f, 0.94f}) cell.Fill({x, 0}, {x + 0.06f, 1}, kWhite);
  cell.Polygon({{0.503f, 0.08f}, {0.503f, 0.48f}, {0.16f, 0.92f}, {0.16f, 0.52f}}, kWhite);
  cell.Polygon({{0.497f, 0.08f}, {0.84f, 0.52f}, {0.84f, 0.92f}, {0.497f, 0.48f}}, kWhite);
}

void PaintBanknote(const Painter& cell) {
  cell.Fill(Color::Hex(0xD5F7C8));
  cell.Fill({0.05f, 0.1f}, {0.95f, 0.9f}, Color::Hex(0x35B85F));
  for (const float x : {0.17f, 0.83f}) cell.Disc({x, 0.5f}, 0.09f, Color::Hex(0xA6EBA4));
  cell.Disc({0.5f, 0.5f}, 0.34f, Color::Hex(0xD5F7C8));
  cell.Text("$", {0.3f, 0.22f}, {0.7f, 0.78f}, Color::Hex(0x1F8A45));
}

void PaintMap(const Painter& cell) {
  cell.Fill(Color::Hex(0xFBEBC0));
  cell.Fill({0.04f, 0.08f}, {0.96f, 0.92f}, Color::Hex(0x7CCBE8));
  for (const Vec2& isle : {Vec2(0.28f, 0.55f), Vec2(0.48f, 0.45f), Vec2(0.7f, 0.5f)})
    cell.Disc(isle, 0.3f, Color::Hex(0x9BD46C));
  for (float x = 0.22f; x < 0.62f; x += 0.06f) cell.Disc({x, 0.52f + 0.12f * std::sin(x * 16)}, 0.025f, kInk);
  cell.Text("X", {0.6f, 0.28f}, {0.82f, 0.72f}, Color::Hex(0xE8453C));
}

/// In Pattern's order.
constexpr void (*kPatterns[])(const Painter&) = {PaintRibs,  PaintContainer, PaintPlanks, PaintStripes,
                                                 PaintCrate, PaintExplosive, PaintHazard, PaintChevrons,
                                                 PaintArrow, PaintBanknote,  PaintMap};
// The number of the first sign's cell. Each pattern added takes a cell from the signs: 11 patterns
// leave 31 - 11 = 20.
constexpr int kPatternCount = std::size(kPatterns);

/// A poster has a sun over waves behind its words; a plain sign has a border.
void PaintSign(const Painter& cell, const AssetValue& sign) {
  const Color color = sign["color"].AsColor();
  if (sign.Has("poster")) {
    cell.Grade({0, 0}, {1, 1}, color, sign["poster"].AsColor());
    cell.Disc({0.84f, 0.74f}, 0.42f, kAmber.WithAlpha(0.75f));
    for (float x = 0; x < 1.1f; x += 0.125f) cell.Disc({x, 1.08f}, 0.22f, kWhite);
  } else {
    cell.Fill(color);
    cell.Fill({0.025f, 0.05f}, {0.975f, 0.95f}, kWhite);
    cell.Fill({0.04f, 0.08f}, {0.96f, 0.92f}, color);
  }
  const std::vector<AssetValue> lines = sign["lines"].Items();
  // The lines share 0.72 of the cell's height. Two lines get a pitch of 0.36 and boxes from 0.14
  // to 0.478 and from 0.5 to 0.838. With no lines the loop is skipped and the pitch goes unused.
  const float pitch = 0.72f / lines.size();
  float top = 0.14f;
  for (const AssetValue& line : lines) {
    cell.Text(line.Text(), {0.09f, top}, {0.91f, top + pitch * 0.94f}, kWhite);
    top += pitch;
  }
}

const std::vector<AssetValue>& Signs() {
  // Loaded on the first call and then kept, so SignCell and MakePictureSheet see the same signs in
  // the same order.
  static const std::vector<AssetValue> signs = [] {
    const AssetValue list = AssetValue::Load("world/signs.json")["signs"];
    if (std::ssize(list.Items()) > kWhiteCell - kPatternCount)
      list.Fail("has more signs than the sheet has cells");
    return list.Items();
  }();
  return signs;
}

Rect CellAt(int index, float insetPixels) {
  // Cells are numbered along the rows. Index 6 is column 2, row 1, which covers pixels 512 to 768
  // by 128 to 256; an inset of 2 narrows that to 514 to 766 by 130 to 254, given as shares of the
  // sheet.
  const Vec2 cell(index % kCells.x, index / kCells.x), inset = insetPixels / Vec2(kCellPixels);
  return {(cell + inset) / Vec2(kCells), (cell + 1.f - inset) / Vec2(kCells)};
}

constexpr float kBleed =
    2;  // Pixels left unused at a cell's edge, where its neighbours show in the distance.

}  // namespace

Rect PatternCell(Pattern pattern) { return CellAt(static_cast<int>(pattern), kBleed); }

Vec2 WhiteSpot() { return CellAt(kWhiteCell, 0).Centre(); }

Rect SignCell(const AssetValue& name) {
  // The first match wins if two signs have the same name.
  const auto found =
      std::ranges::find(Signs(), name.Text(), [](const AssetValue& sign) { return sign["name"].Text(); });
  if (found == Signs().end()) name.Fail("is not a sign");
  return CellAt(kPatternCount + static_cast<int>(found - Signs().begin()), kBleed);
}

Bitmap MakePictureSheet() {
  Bitmap sheet(kCells.x * kCellPixels.x, kCells.y * kCellPixels.y, kWhite);
  Fonts fonts;
  for (int i = 0; i < kPatternCount + std::ssize(Signs()); ++i) {
    const Rect part = CellAt(i, 0);
    // Paints the full cell, without the inset that PatternCell and SignCell apply, so the strip
    // they leave out holds the cell's own picture and not white.
    const Painter cell = Painter(sheet, fonts).Within(part.min, part.max);
    i < kPatternCount ? kPatterns[i](cell) : PaintSign(cell, Signs()[i - kPatternCount]);
  }
  return sheet;
}

}  // namespace kb::outdoors
