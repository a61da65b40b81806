// The sky of a scene, and the sunlight, ambient light and fog that follow from its hour.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kb {

/// The light of one moment. Colours are linear and may exceed 1.
struct Daylight {
  Vec3 toSun;  ///< Unit vector to the sun, or to the moon at night.
  Vec3 sun;
  Vec3 skyAmbient;     ///< Falls on faces that look up.
  Vec3 groundAmbient;  ///< Falls on faces that look down.
  Vec3 zenith;
  Vec3 horizon;  ///< Also the fog's colour.
  Vec3 cloud;
  float night;  ///< 0 by day, 1 in the dark.
};

/// The sun rises at 6 and sets at 19; the golden hour is about 18. Hours wrap round at 24.
/// `noonHeading` is the yaw, in degrees, at which the sun stands highest.
Daylight DaylightAt(float hour, float noonHeading);

/// A scene has one. Without it the scene is lit as by a default Sky, with no fog and no sky to be seen.
class Sky : public Component {
 public:
  float hour = 15;
  float noonHeading = 180;   ///< Yaw in degrees; the sun moves to the right by 14 an hour.
  float cloudCover = 0.45f;  ///< 0 is clear, 1 overcast.
  float fogStart = 60;       ///< Metres.
  float fogEnd = 450;        ///< Metres; the camera's far clip if that is nearer.
  /// Metres to which hills and skylines are seen, where that is beyond the camera's far clip. The fog may
  /// then end as far away, and the far clip binds only renderers that have no draw distance of their own.
  float vistaDistance = 0;
  float shadowDistance = 60;  ///< Metres ahead of the camera. Shorter is sharper; 0 is no shadows.
  float sunStrength = 1;      ///< Turn these two down for a room lit by lamps.
  float ambientStrength = 1;

  Daylight Lighting() const;
  bool IsNight() const { return Lighting().night > 0.5f; }
};

}  // namespace kb
