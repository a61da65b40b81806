/*
 * Paints two grey tiles, bricks and concrete, that take their colour from the walls and floor they
 * cover, and one sheet that holds all the wall pictures. For the sheet, kPictures ties a name to a
 * patch of pixels and a function; each function draws through a Painter for its patch, in shares
 * from 0 at the top left to 1. Later shapes cover earlier ones, so the order of the drawing calls
 * matters. WallPictureCell hands out the same patches as texture coordinates.
 */
#include "art/garage/workshop_textures.h"

#include <stb_perlin.h>

#include "art/world/painter.h"
#include "engine/math/random.h"
#include "engine/text/fonts.h"

namespace kb::workshop {
namespace {

using outdoors::Painter;

constexpr int kTilePixels = 256;
constexpr Vec2 kSheetPixels{1024, 512};
constexpr Color kInk = Color::Hex(0x141A26), kPaper = Color::Hex(0xFBF3E0), kAmber = Color::Hex(0xFFB627);
constexpr Color kCyan = Color::Hex(0x5FD8FF), kRed = Color::Hex(0xF0483E), kSteel = Color::Hex(0xDDE3EE);

Color Grey(float value) { return {value, value, value, 1}; }

/// About -1..1, with `cells` bumps across a tile.
float Mottle(int x, int y, int cells) {
  const float scale = static_cast<float>(cells) / kTilePixels;
  // The noise wraps after `cells`, so x = 256 would match x = 0 and the tile repeats across
  // without a seam. stb_perlin needs a power of two here. The 0.5 keeps clear of the whole-number
  // points, where this noise is zero.
  return stb_perlin_noise3(x * scale, y * scale, 0.5f, cells, cells, 0);
}

void PaintChequers(const Painter& strip, int columns, int rows) {
  const Vec2 square = 1.f / Vec2(columns, rows);
  for (int i = 0; i < columns * rows; ++i) {
    const ivec2 at{i % columns, i / columns};
    strip.Fill(Vec2(at) * square, Vec2(at + 1) * square, (at.x + at.y) % 2 ? kInk : kPaper);
  }
}

void PaintSign(const Painter& sign) {
  sign.Fill(kCyan);
  // These shares leave a border of about 6 pixels on each side of the 768 by 192 patch.
  sign.Fill({0.008f, 0.035f}, {0.992f, 0.965f}, kInk);
  sign.Text("KERBSIDE", {0.15f, 0.08f}, {0.85f, 0.7f}, kAmber);
  sign.Text("P A I N T  ·  W H E E L S  ·  T U N I N G", {0.17f, 0.7f}, {0.83f, 0.87f}, kCyan);
  for (const float x : {0.035f, 0.865f}) PaintChequers(sign.Within({x, 0.22f}, {x + 0.1f, 0.78f}), 3, 4);
}

void PaintWindow(const Painter& pane) {
  pane.Grade({0, 0}, {1, 1}, Color::Hex(0x5DB2F5), Color::Hex(0xE9F6FF));
  for (const Vec3& puff : {Vec3(0.2f, 0.3f, 0.06f), Vec3(0.27f, 0.27f, 0.085f), Vec3(0.35f, 0.3f, 0.06f),
                           Vec3(0.74f, 0.46f, 0.05f), Vec3(0.8f, 0.44f, 0.065f)})
    pane.Disc(Vec2(puff), puff.z, kWhite);
  Random random(2);
  for (float x = 0; x < 1; x += 0.11f)
    pane.Fill({x, random.Range(0.58f, 0.8f)}, {x + 0.1f, 1}, Color::Hex(0xB4D0EA));
  for (float x = 0; x < 1.1f; x += 0.13f) pane.Disc({x, 1}, random.Range(0.08f, 0.19f), Color::Hex(0x86C486));
  for (int bar = 0; bar <= 4; ++bar) {
    const float at = bar / 4.f, half = bar % 4 == 0 ? 0.025f : 0.008f;
    pane.Fill({at - half, 0}, {at + half, 1}, kInk);
    pane.Fill({0, at - half}, {1, at + half}, kInk);
  }
}

void PaintToolBoard(const Painter& board) {
  board.Fill(Color::Hex(0x33435F));
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 40; ++column)
      board.Disc({(column + 0.5f) / 40, (row + 0.5f) / 12}, 0.008f, kInk);
  }
  for (int i = 0; i < 8; ++i) {  // Spanners, from the longest down.
    const float x = 0.05f + 0.042f * i, end = 0.84f - 0.05f * i, jaw = 0.056f - 0.003f * i;
    board.Fill({x - 0.006f, 0.2f}, {x + 0.006f, end}, kSteel);
    for (const float y : {0.2f, end}) board.Disc({x, y}, jaw, kSteel);
    // Jaws and rings are not cut out but painted over in the board's colour, so this must match
    // the fill above.
    board.Fill({x - 0.006f, 0.12f}, {x + 0.006f, 0.21f}, Color::Hex(0x33435F));
    board.Disc({x, end}, jaw / 2, Color::Hex(0x33435F));
  }
  for (int i = 0; i < 6; ++i) {  // Screwdrivers.
    const float x = 0.42f + 0.035f * i;
    board.Fill({x - 0.003f, 0.3f}, {x + 0.003f, 0.6f + 0.04f * i}, kSteel);
    board.Fill({x - 0.009f, 0.15f}, {x + 0.009f, 0.4f}, i % 2 ? kRed : kAmber);
  }
  for (const float x : {0.68f, 0.77f}) {  // Hammers.
    // The handle ends at y = x, so the hammer further right is the longer one.
    board.Fill({x - 0.007f, 0.2f}, {x + 0.007f, x}, Color::Hex(0xE0AE6E));
    board.Fill({x - 0.03f, 0.15f}, {x + 0.03f, 0.27f}, kSteel);
  }
  // The larger ring comes first, because its inner disc would wipe out the smaller.
  for (const float radius : {0.27f, 0.2f}) {  // A coil of air hose.
    board.Disc({0.9f, 0.48f}, radius, kAmber);
    board.Disc({0.9f, 0.48f}, radius - 0.045f, Color::Hex(0x33435F));
  }
}

void PaintRacePoster(const Painter& poster) {
  poster.Fill(kPaper);
  const Painter print = poster.Within({0.05f, 0.035f}, {0.95f, 0.965f});
  print.Grade({0, 0}, {1, 0.6f}, Color::Hex(0x7A3FD0), Color::Hex(0xFF8A4C));
  print.Disc({0.5f, 0.55f}, 0.19f, Color::Hex(0xFFE07A));
  print.Fill({0, 0.6f}, {1, 1}, kInk);
  print.Polygon({{0.47f, 0.6f}, {0.53f, 0.6f}, {0.95f, 1}, {0.05f, 1}}, Color::Hex(0x47557A));
  print.Polygon({{0.497f, 0.62f}, {0.503f, 0.62f}, {0.53f, 1}, {0.47f, 1}}, kAmber);
  print.Text("COAST", {0.08f, 0.04f}, {0.92f, 0.2f}, kPaper);
  print.Text("RUN", {0.08f, 0.18f}, {0.92f, 0.32f}, kPaper);
}

void PaintTyrePoster(const Painter& poster) {
  poster.Fill(kPaper);
  const Painter print = poster.Within({0.05f, 0.035f}, {0.95f, 0.965f});
  print.Fill(kAmber);
  print.Disc({0.5f, 0.5f}, 0.27f, kInk);
  print.Disc({0.5f, 0.5f}, 0.17f, kSteel);
  for (int hole = 0; hole < 5; ++hole) {
    const float angle = hole * 2 * kPi / 5;
    // The print is taller than wide, so 0.15 across and 0.1 down are both about 24 pixels and the
    // holes form a circle.
    print.Disc({0.5f + 0.15f * std::sin(angle), 0.5f - 0.1f * std::cos(angle)}, 0.042f, kInk);
  }
  print.Text("GRIP", {0.08f, 0.03f}, {0.92f, 0.21f}, kInk);
  PaintChequers(print.Within({0, 0.84f}, {1, 1}), 8, 2);
}

struct WallPicture {
  std::string_view name;
  Rect pixels;
  void (*paint)(const Painter&);
};

// The patches must not overlap. At least 8 pixels lie between them, which helps to keep a filtered
// picture's edge from taking up its neighbour's colours.
const WallPicture kPictures[]{
    {"sign", {{0, 0}, {768, 192}}, PaintSign},
    {"window", {{776, 0}, {1024, 248}}, PaintWindow},
    {"toolBoard", {{0, 200}, {640, 392}}, PaintToolBoard},
    {"chequers", {{0, 400}, {640, 480}}, [](const Painter& strip) { PaintChequers(strip, 16, 2); }},
    {"racePoster", {{656, 256}, {832, 512}}, PaintRacePoster},
    {"tyrePoster", {{848, 256}, {1024, 512}}, PaintTyrePoster},
};

}  // namespace

Bitmap MakeBricks() {
  constexpr ivec2 kBrick{64, 21};
  constexpr int kCourses = 12;
  Bitmap bricks(kTilePixels, kCourses * kBrick.y);
  for (int y = 0; y < bricks.height; ++y) {
    for (int x = 0; x < bricks.width; ++x) {
      // Odd courses shift by half a brick, 32 pixels, and wrap: at x = 240 and x = 0 `along` is 16
      // and 32, both in brick 0, so that brick runs on over the tile's edge.
      const int course = y / kBrick.y, along = (x + course % 2 * kBrick.x / 2) % kTilePixels;
      const bool mortar = y % kBrick.y < 2 || along % kBrick.x < 2;
      // Seeding with the brick's number gives all its pixels one tone. With four bricks to a
      // course, course * 16 + index never repeats.
      const float firing = Random(course * 16 + along / kBrick.x).Range(0.8f, 0.98f);
      bricks.Set(x, y, Grey(mortar ? 0.66f : firing + 0.03f * Mottle(x, y, 32)));
    }
  }
  return bricks;
}

Bitmap MakeConcrete() {
  Bitmap slab(kTilePixels, kTilePixels);
  Random random(6);
  for (int y = 0; y < kTilePixels; ++y) {
    for (int x = 0; x < kTilePixels; ++x) {
      const float tone =
          0.92f + 0.04f * Mottle(x, y, 4) + 0.025f * Mottle(x, y, 16) + random.Range(-0.02f, 0.02f);
      // Only the left and top edges get a joint, since the neighbouring tiles bring the other two.
      slab.Set(x, y, Grey(x < 2 || y < 2 ? 0.7f : tone));
    }
  }
  return slab;
}

Bitmap MakeWallPictures() {
  Bitmap sheet(static_cast<int>(kSheetPixels.x), static_cast<int>(kSheetPixels.y), kInk);
  Fonts fonts;
  for (const WallPicture& picture : kPictures)
    picture.paint(
        Painter(sheet, fonts).Within(picture.pixels.min / kSheetPixels, picture.pixels.max / kSheetPixels));
  return sheet;
}

// Divides just as the painting does, so both mean the same patch. The window's 776 to 1024 across
// becomes about 0.758 to 1.
std::optional<Rect> WallPictureCell(std::string_view name) {
  for (const WallPicture& picture : kPictures) {
    if (picture.name == name)
      return Rect{picture.pixels.min / kSheetPixels, picture.pixels.max / kSheetPixels};
  }
  return std::nullopt;
}

}  // namespace kb::workshop
