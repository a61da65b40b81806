#include "engine/render/sky.h"

#include <algorithm>
#include <cmath>

namespace kb {
namespace {

constexpr float kSunrise = 6;
constexpr float kSunset = 19;
constexpr float kNoonElevation = 62;   // Degrees.
constexpr float kLowestElevation = 5;  // Degrees. A lower sun would stretch shadows past their map.
constexpr float kMoonElevation = 38;   // Degrees.

/// The colours of the sky when the sun is at a certain height.
struct Palette {
  float elevation;  // Degrees.
  Vec3 sun, skyAmbient, groundAmbient, zenith, horizon, cloud;
};

// The direct light is nothing at -4 degrees, where it passes unseen from the sun to the moon.
constexpr float kMoonTakesOver = -4;
// clang-format off
const Palette kPalettes[] = {
  // elevation    sun                   sky ambient              ground ambient           zenith                   horizon                  cloud
  {-14,            {.07f, .10f, .19f},   {.050f, .080f, .190f},   {.025f, .035f, .070f},   {.003f, .009f, .045f},   {.022f, .050f, .150f},   {.035f, .06f, .14f}},
  {kMoonTakesOver, {0, 0, 0},            {.150f, .170f, .330f},   {.070f, .065f, .110f},   {.020f, .045f, .190f},   {.300f, .200f, .300f},   {.30f, .17f, .26f}},
  {2,              {1.1f, .42f, .14f},   {.260f, .250f, .400f},   {.170f, .120f, .120f},   {.070f, .130f, .380f},   {1.05f, .450f, .260f},   {1.3f, .48f, .30f}},
  {14,             {1.7f, .98f, .42f},   {.300f, .330f, .480f},   {.250f, .190f, .150f},   {.090f, .240f, .620f},   {1.20f, .760f, .440f},   {1.9f, 1.1f, .66f}},
  {32,             {1.25f, 1.08f, .80f}, {.290f, .380f, .560f},   {.270f, .250f, .220f},   {.055f, .240f, .880f},   {.600f, .900f, 1.35f},   {2.2f, 2.1f, 2.0f}},
  {kNoonElevation, {1.1f, 1.0f, .82f},   {.290f, .390f, .570f},   {.290f, .280f, .250f},   {.050f, .230f, .900f},   {.560f, .900f, 1.40f},   {2.3f, 2.3f, 2.3f}},
};
// clang-format on

Vec3 Direction(float heading, float elevation) { return FromEuler({-elevation, heading, 0}) * kForward; }

}  // namespace

Daylight DaylightAt(float hour, float noonHeading) {
  // Half a turn from sunrise to sunset, with noon at zero.
  const float fromNoon = std::remainder(hour - (kSunrise + kSunset) / 2, 24.0f);
  const float turn = 180 * fromNoon / (kSunset - kSunrise);
  const float elevation = kNoonElevation * std::cos(glm::radians(std::clamp(turn, -180.0f, 180.0f)));

  const Palette* high = std::find_if(std::begin(kPalettes) + 1, std::end(kPalettes) - 1,
                                     [&](const Palette& palette) { return palette.elevation >= elevation; });
  const Palette* low = high - 1;
  const float share =
      std::clamp((elevation - low->elevation) / (high->elevation - low->elevation), 0.0f, 1.0f);
  const auto blend = [&](Vec3 Palette::*color) { return glm::mix(low->*color, high->*color, share); };

  return {.toSun = elevation < kMoonTakesOver
                       ? Direction(noonHeading, kMoonElevation)
                       : Direction(noonHeading + turn, std::max(elevation, kLowestElevation)),
          .sun = blend(&Palette::sun),
          .skyAmbient = blend(&Palette::skyAmbient),
          .groundAmbient = blend(&Palette::groundAmbient),
          .zenith = blend(&Palette::zenith),
          .horizon = blend(&Palette::horizon),
          .cloud = blend(&Palette::cloud),
          .night = glm::smoothstep(0.0f, 10.0f, -elevation)};
}

Daylight Sky::Lighting() const {
  Daylight light = DaylightAt(hour, noonHeading);
  light.sun *= sunStrength;
  light.skyAmbient *= ambientStrength;
  light.groundAmbient *= ambientStrength;
  return light;
}

}  // namespace kb
