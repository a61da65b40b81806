// The pieces that parking levels are put together from, as listed in assets/parking/kit.json.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace kb {
class AssetValue;
}

namespace kb::Parking {

/// What a piece does to the car.
enum class Role {
  kScenery,     ///< Nothing.
  kSign,        ///< Nothing: it hangs in the air and faces the camera.
  kPaint,       ///< Nothing: it lies flat on the road.
  kObstacle,    ///< Touching it is a crash.
  kCar,         ///< The same, for a parked car.
  kHurdle,      ///< An obstacle that keeps getting out of the way and coming back.
  kLoose,       ///< Is knocked aside.
  kDeck,        ///< Carries it: a flat roof whose top is at the piece's height.
  kLift,        ///< Takes it up or down.
  kMine,        ///< Blows it up.
  kCheckpoint,  ///< Is where it is put back to.
  kCue,         ///< Sets something off as it passes.
  kTorqueZone,  ///< Gives it the strength to climb.
};

struct PieceKind {
  std::string name;
  Role role = Role::kObstacle;
  Vec3 size{1};                   ///< Metres across, up and along. It stands on its origin.
  float pitch = 0;                ///< Metres between posts along a lane's edge; 0 for lengths that join up.
  int variants = 1;               ///< How many different models there are of it.
  std::vector<Color> colors;      ///< Tints, taken in turn.
  std::vector<std::string> cars;  ///< If it is a vehicle, the ids of those it may be.
  std::string under;              ///< What is painted beneath it, in the gaps of a row too.

  // How a hurdle gets out of the way: by sliding so many metres, and by swinging so many degrees.
  Vec3 slide{0}, swing{0}, hinge{0};
};

struct Piece {
  const PieceKind* kind = nullptr;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  float travel = 0;   ///< Metres that a lift rises.
  Seconds phase = 0;  ///< How far into its cycle a hurdle starts.
  std::string name;   ///< Of its object, if the scene has to find it.

  Vec3 Size() const { return kind->size * scale; }
  /// The upright rectangle round it, in (x, z).
  Rect Footprint() const;
};

/// A place and a heading from which pieces are measured.
struct Frame {
  Vec3 position{0};
  Degrees yaw = 0;

  Quat Rotation() const { return FromEuler({0, yaw, 0}); }
  /// The point so many metres to the right and ahead.
  Vec3 At(Vec2 offset) const { return position + Rotation() * Vec3(offset.x, 0, offset.y); }
};

inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

const std::vector<PieceKind>& Kit();
/// Throws an AssetError if the kit has no such piece.
const PieceKind& KindNamed(std::string_view name);
const PieceKind& ReadKind(const AssetValue& name);

/// The pieces of one "put" entry, which docs/parking.md describes.
std::vector<Piece> ReadPieces(const AssetValue& entry, const Frame& frame);

}  // namespace kb::Parking
