/*
 * Reads the list of piece kinds once, on the first call to Kit, and turns the "put" entries of
 * asset files into placed pieces. The pieces point into that one list, which does not change once
 * it has been read, so their pointers stay valid. ReadPieces builds the first piece of an entry in
 * the caller's frame, then copies it along a row.
 */
#include "parking/level/kit.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/assets.h"

namespace kb::Parking {
namespace {

constexpr int kLongestRow = 100;

// No return follows Fail, so this relies on Fail not returning.
Role ReadRole(const AssetValue& value) {
  constexpr std::pair<std::string_view, Role> kRoles[] = {{"scenery", Role::kScenery},
                                                          {"paint", Role::kPaint},
                                                          {"obstacle", Role::kObstacle},
                                                          {"car", Role::kCar},
                                                          {"hurdle", Role::kHurdle},
                                                          {"loose", Role::kLoose},
                                                          {"deck", Role::kDeck},
                                                          {"lift", Role::kLift},
                                                          {"mine", Role::kMine},
                                                          {"sign", Role::kSign},
                                                          {"cue", Role::kCue},
                                                          {"torque", Role::kTorqueZone},
                                                          {"checkpoint", Role::kCheckpoint}};
  for (const auto& [name, role] : kRoles) {
    if (name == value.Text()) return role;
  }
  value.Fail("is not a role");
}

std::vector<PieceKind> ReadKit() {
  std::vector<PieceKind> kit;
  for (const AssetValue& entry : AssetValue::Load("parking/kit.json").Items()) {
    const auto list = [&entry](const char* key) {
      return entry.Has(key) ? entry[key].Items() : std::vector<AssetValue>();
    };
    // The reference holds only until the next emplace_back, which may move the whole vector.
    PieceKind& kind = kit.emplace_back();
    kind.name = entry["name"].Text();
    kind.size = entry["size"].AsVec3();
    if (entry.Has("role")) kind.role = ReadRole(entry["role"]);
    // The range starts at 0.2, so the way to get a pitch of 0 is to leave the key out.
    if (entry.Has("pitch")) kind.pitch = entry["pitch"].Float(0.2f, 20);
    if (entry.Has("variants")) kind.variants = static_cast<int>(entry["variants"].Float(1, 16));
    for (const AssetValue& color : list("colors")) kind.colors.push_back(color.AsColor());
    for (const AssetValue& id : list("cars")) kind.cars.push_back(id.Text());
    if (entry.Has("under")) kind.under = entry["under"].Text();
    if (entry.Has("slide")) kind.slide = entry["slide"].AsVec3();
    if (entry.Has("swing")) kind.swing = entry["swing"].AsVec3();
    if (entry.Has("hinge")) kind.hinge = entry["hinge"].AsVec3();
  }
  return kit;
}

// Null if there is no such kind; if two share a name, the first one listed wins.
const PieceKind* FindKind(std::string_view name) {
  const auto found = std::ranges::find(Kit(), name, &PieceKind::name);
  return found == Kit().end() ? nullptr : &*found;
}

Piece ReadFirstPiece(const AssetValue& entry, const Frame& frame) {
  Piece piece{.kind = &ReadKind(entry["put"])};
  piece.position = frame.At(entry.Has("at") ? entry["at"].AsVec2() : Vec2(0));
  if (entry.Has("up")) piece.position.y += entry["up"].Float();
  piece.rotation = FromEuler({0, frame.yaw + (entry.Has("yaw") ? entry["yaw"].Float() : 0), 0});
  if (entry.Has("scale")) piece.scale = Vec3(entry["scale"].Float(0.1f, 10));
  // Replaces the ground part of "scale" but keeps its height. A kind 2 wide and 4 long with a size
  // of [6, 10] gets a scale of 3 across and 2.5 along.
  if (entry.Has("size")) {
    const Vec2 size = entry["size"].AsVec2();
    if (size.x <= 0 || size.y <= 0) entry["size"].Fail("must be above 0");
    piece.scale = {size.x / piece.kind->size.x, piece.scale.y, size.y / piece.kind->size.z};
  }
  if (entry.Has("phase")) piece.phase = entry["phase"].Float(0, 60);
  if (entry.Has("name")) piece.name = entry["name"].Text();
  return piece;
}

}  // namespace

// Adds up how far the turned width and length each reach along x and z. A piece 2 by 4 covers 4 by
// 2 after a quarter turn, and about 4.24 each way at 45 degrees.
Rect Piece::Footprint() const {
  const Vec2 across = glm::abs(OnGround(rotation * kRight)), along = glm::abs(OnGround(rotation * kForward));
  return Rect::FromCentre(OnGround(position), across * Size().x + along * Size().z);
}

// If reading throws, the static stays unset and the next call tries again.
const std::vector<PieceKind>& Kit() {
  static const std::vector<PieceKind> kit = ReadKit();
  return kit;
}

const PieceKind& KindNamed(std::string_view name) {
  if (const PieceKind* kind = FindKind(name)) return *kind;
  throw AssetError(fmt::format("parking/kit.json: there is no piece \"{}\"", name));
}

// Unlike KindNamed, this has the asset value at hand, so the failure is raised on the entry that
// holds the wrong name.
const PieceKind& ReadKind(const AssetValue& name) {
  if (const PieceKind* kind = FindKind(name.Text())) return *kind;
  name.Fail("is not a piece of the kit");
}

std::vector<Piece> ReadPieces(const AssetValue& entry, const Frame& frame) {
  const Piece first = ReadFirstPiece(entry, frame);
  const float count = entry.Has("count") ? entry["count"].Float(1, kLongestRow) : 1;
  // Taking the position off again leaves just the offset, turned to the frame's heading. The
  // entry's own yaw turns the pieces but not the direction of the row. "every" is not read for a
  // single piece.
  const Vec3 step = count > 1 ? frame.At(entry["every"].AsVec2()) - frame.position : Vec3(0);
  std::set<int> gaps;
  // Places count from 0, and one beyond the row has no effect.
  if (entry.Has("skip")) {
    for (const AssetValue& place : entry["skip"].Items()) gaps.insert(place.Int());
  }

  std::vector<Piece> row;
  for (int place = 0; place < count; ++place) {
    Piece piece = first;
    piece.position += step * static_cast<float>(place);
    if (!gaps.contains(place)) row.push_back(piece);
    // Stands outside the test for gaps, so a count of 4 with place 1 skipped gives three pieces
    // and four painted ones beneath. The copy keeps the position, rotation, scale and name; only
    // its kind differs.
    if (!piece.kind->under.empty()) row.emplace_back(piece).kind = &KindNamed(piece.kind->under);
  }
  return row;
}

}  // namespace kb::Parking
