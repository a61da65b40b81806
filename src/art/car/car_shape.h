// The numbers that make one car's body its own, as kept in assets/cars/. Lengths are metres; the origin is
// on the ground under the middle of the car, which faces +z. Only the right half is described.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace kb {

class AssetValue;

struct CarShape {
  struct Wheels {
    float radius = 0;
    float frontZ = 0;
    float rearZ = 0;
    float gap = 0;  ///< Between a tyre and its arch.
    std::string rim;
    std::string tyre;
  };

  /// The nose or the tail: all that lies beyond a wheel arch.
  struct End {
    float squareness = 0;  ///< Seen from above: 2 is an ellipse, 6 nearly a box.
    float taper = 0;       ///< How much each side draws in.
    float rake = 0;        ///< How far the top edge leans back.
    float bumper = 0;      ///< How far the bumper stands out.
    float chin = 0;        ///< How far the bottom edge is tucked under.
    float lift = 0;        ///< How far the bottom edge rises above the sills.
    float plateHeight = 0;
  };

  /// An outline seen from above.
  struct Plan {
    float frontZ = 0;
    float rearZ = 0;
    float width = 0;
  };

  /// The glasshouse, from its foot on the body up to its roof.
  struct Cabin {
    Plan foot;
    Plan roof;
    float height = 0;
    Vec2 sag{0};               ///< How far the roof falls towards its front and its rear.
    float bow = 0;             ///< How far the windscreen wraps round.
    std::vector<float> posts;  ///< The z of each post between side windows, from the front.
    Vec2 glassEnd{0};          ///< The z at which the side windows end: at their foot, at their top.
  };

  struct Spoiler {
    float height = 0;
    float z = 0;
    float span = 0;
    float chord = 0;
    Degrees tilt = 0;  ///< Trailing edge up.
    float legs = 0;    ///< Their length. With legs it is a wing, and has end plates.
  };

  /// An air intake on the roof or the hood; a narrow one is an aerial fin.
  struct Scoop {
    float z = 0;  ///< Of its mouth.
    Vec3 size{0};
  };

  /// The mesh of a CarModel that a detail belongs to.
  enum class Finish { kPaint, kTrim, kChrome, kHeadLamp, kBrakeLamp, kReverseLamp, kIndicator };
  enum class Side { kFront, kRear, kFlank, kTop };
  /// Convex. Its points are (x, y) on the front and the rear, (z, y) on the flank and (x, z) on the top.
  using Outline = std::vector<Vec2>;

  /// A lamp, a grille or a stripe that follows the bodywork. Later ones lie on earlier ones.
  struct Mark {
    Side side = Side::kFront;
    Finish finish = Finish::kTrim;
    Color colour;
    Outline outline;
    float round = 0;  ///< How far its corners are cut back.
    float bezel = 0;  ///< The width of a border round it.
    Color bezelColour;
    float hollow = 0;  ///< Above 0, only a band this wide is left round a dark middle.
    int lenses = 0;    ///< Round lamps in that middle.
    ivec2 bars{0};     ///< Upright and level bars across it.
    Color barColour;
    bool bold = false;  ///< Shown on the simple car too.
  };

  /// A box fixed to the car: a rail, a step, a mud flap, a lorry's load. One at x = 0 lies across the middle.
  struct Block {
    Finish finish = Finish::kTrim;
    Color colour;
    Vec3 centre{0};
    Vec3 size{0};
    Vec3 euler{0};
    float bevel = 0;
    bool bold = false;  ///< Shown on the simple car too.
  };

  float length = 0;
  float width = 0;
  float sillHeight = 0;
  float roundness = 0;  ///< Of the flanks and shoulders: 0.4 is slab-sided, 1.5 voluptuous.
  float flare = 0;      ///< How far the body swells round each wheel.
  bool clad = false;    ///< Black plastic arches and sills.
  /// The top of the body from tail to nose: (z, height along the middle, height at the shoulder).
  std::vector<Vec3> profile;
  Wheels wheels;
  End nose;
  End tail;
  Cabin cabin;
  bool hasBed = false;       ///< An open load bed behind the cabin.
  std::vector<float> doors;  ///< The z of the doors' edges, from the front.
  std::optional<Spoiler> spoiler;
  std::optional<Scoop> roofScoop;
  std::optional<Scoop> hoodScoop;
  std::optional<float> spareWheelHeight;  ///< It hangs on the tail.
  std::vector<Vec3> exhausts;             ///< (x, y, radius)
  std::string plate;                      ///< In kPlateCharacters.
  std::vector<Mark> marks;
  std::vector<Block> blocks;

  float ArchRadius() const { return wheels.radius + wheels.gap; }
};

/// What can be written with seven strokes.
inline constexpr std::string_view kPlateCharacters = "0123456789ACEFHLPU ";

/// A bad value throws an AssetError that names the file and the field.
CarShape ReadCarShape(const AssetValue& file);
/// Reads assets/cars/<id>.json.
CarShape LoadCarShape(std::string_view id);

}  // namespace kb
