/*
 * Makes the roof deck in three parts: the fittings, a translucent floor and the distant town. All
 * three share one frame, with the turntable at the origin, the deck at height 0 and the parapet at
 * kBack. Masts and painted bay lines follow the same 3 m spacing, so a change to kBayWidth moves
 * both. The floor's layers are stacked 2 mm apart to keep them from flickering.
 */
#include "art/menu/roof_deck.h"

#include "art/parking/pieces.h"
#include "art/props.h"
#include "art/shapes.h"

namespace kb {
namespace {

using parking_art::AddBlock;
using shape::Place;

constexpr float kHalfWidth = 30, kBack = 9, kFront = -16;
constexpr float kBayWidth = 3;
constexpr Color kConcrete = Color::Hex(0xC9C4BE);
constexpr Color kAmber = Color::Hex(0xFFB627);

/// A string of bulbs that sags between two masts.
void AddFestoon(ShowroomModel& deck, float fromX, float toX) {
  constexpr int kBulbs = 12;
  constexpr float kMastHeight = 3.6f, kSag = 0.6f;
  AddBlock(deck.solid, {0.1f, kMastHeight, 0.1f}, {fromX, 0, kBack - 0.3f}, Color::Hex(0x2A3348));
  for (int i = 0; i < kBulbs; ++i) {
    const float along = (i + 0.5f) / kBulbs;
    // The parabola is 0 at both ends and kSag in the middle. The first bulb, at along = 0.04,
    // hangs about 0.1 below the masthead, and the sixth about 0.6.
    const Vec3 at{Lerp(fromX, toX, along), kMastHeight - 4 * kSag * along * (1 - along), kBack - 0.3f};
    deck.glowing.Append(shape::Sphere(6), Place(at, Vec3(0), Vec3(0.07f)), Color::Hex(0xFFF0C2));
  }
}

}  // namespace

ShowroomModel MakeRoofDeck() {
  ShowroomModel deck;
  Random random(5);
  AddBlock(deck.solid, {2 * kHalfWidth, 0.9f, 0.4f}, {0, 0, kBack}, kConcrete);
  AddBlock(deck.solid, {2 * kHalfWidth, 0.12f, 0.56f}, {0, 0.9f, kBack}, Color::Hex(0x1F6FE0));
  for (int i = 0; i < 2 * kHalfWidth; ++i)
    AddBlock(deck.solid, {1, 0.2f, 0.3f}, {i - kHalfWidth, 0, kBack - 0.35f},
             i % 2 ? kAmber : Color::Hex(0x232A3A));
  for (float x = -22.5f; x < 22; x += 3 * kBayWidth) {
    AddFestoon(deck, x, x + 3 * kBayWidth);
    deck.solid.Append(MakePlanter(random), Place({x + 1.5f, 0, kBack - 1}));
  }
  return deck;
}

MeshData MakeRoofDeckFloor() {
  constexpr float kStand = 2.9f;
  MeshData floor;
  const auto paint = [&floor](const MeshData& mark, Color colour) { floor.Append(mark, Mat4(1), colour); };
  // It reaches on behind the parapet, so that its middle lies beyond the cars and it is drawn before their
  // shadows.
  paint(shape::Floor({-kHalfWidth, kFront}, {kHalfWidth, kBack}, 0), Color::Hex(0x39425C, 0.84f));
  // This invisible sliver stretches the floor's extent from z = 9 to 30.1, which moves its middle
  // from -3.5 to about 7.
  paint(shape::Floor({-0.1f, 30}, {0.1f, 30.1f}, 0), kClear);
  // Starting half a bay off puts lines at x = -1.5 and 1.5, with the turntable between them. They
  // begin at z = 3.8, clear of its disc, which lies at the same height.
  for (float x = -7.5f * kBayWidth; x < kHalfWidth; x += kBayWidth)
    paint(shape::Floor({x - 0.06f, 3.8f}, {x + 0.06f, kBack}, 0.002f), kWhite.WithAlpha(0.7f));
  paint(shape::Lathe({{kStand, 0.002f}, {0, 0.002f}}, 72), Color::Hex(0x9FB0CC, 0.3f));
  paint(shape::Lathe({{kStand + 0.1f, 0.004f}, {kStand, 0.004f}}, 72), kAmber);
  return floor;
}

MeshData MakeRoofDeckSkyline() {
  constexpr Color kWalls[] = {kWhite, Color::Hex(0xFFD9BF), Color::Hex(0xC4D8FF), Color::Hex(0xE6CCF0)};
  MeshData town;
  Random random(8);
  // Odd towers stand in a near row and even ones in a far row, so the far ones show through the
  // gaps.
  for (int i = 0; i < 22; ++i) {
    const Vec3 at{(i - 10) * 17 + random.Range(-4, 4), -16,
                  i % 2 ? random.Range(150, 190) : random.Range(220, 280)};
    town.Append(parking_art::MakePiece("tower", random.Int(0, 3)).solid,
                Place(at, {0, random.Range(10, 50), 0}), kWalls[random.Int(0, std::size(kWalls))]);
  }
  // Under the deck, where it hides what is not the reflection.
  AddBlock(town, {2 * kHalfWidth, 12, 0.2f}, {0, -12, kBack + 0.2f}, Color::Hex(0x8FA0C8));
  return town;
}

}  // namespace kb
