/*
 * Checks the light computed for an hour of the day and the shadow volume fitted to a view. Both
 * are plain calculations that need no graphics context, so the tests call them directly and
 * compare numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/sky.h"
#include "engine/render/view.h"

namespace kb {
namespace {

TEST(Daylight, IsWarmInTheEveningAndBlueButNotBlackAtNight) {
  const Daylight noon = DaylightAt(12.5f, 90), evening = DaylightAt(18, 90), midnight = DaylightAt(0, 90);
  EXPECT_GT(noon.toSun.x, 0.4f);
  EXPECT_LT(evening.toSun.y, noon.toSun.y / 2);
  EXPECT_GT(evening.sun.r, 2 * evening.sun.b);
  EXPECT_EQ(evening.night, 0);
  EXPECT_EQ(midnight.night, 1);
  EXPECT_GT(midnight.skyAmbient.b, 2 * midnight.skyAmbient.r);
  EXPECT_GT(midnight.skyAmbient.b, 0.1f);
  // Hours wrap round the day: 42 gives exactly the light of 18.
  EXPECT_EQ(DaylightAt(18 + 24, 90).sun, evening.sun);
}

TEST(Daylight, NeverJumpsAsTheHoursPass) {
  for (float hour = -1; hour < 25; hour += 0.005f) {
    const Daylight now = DaylightAt(hour, 0), next = DaylightAt(hour + 0.005f, 0);
    // The direction is weighted by the sun's red, so it may swing freely while that light is out.
    ASSERT_LT(glm::distance(now.toSun * now.sun.r, next.toSun * next.sun.r), 0.03f) << hour;
    ASSERT_LT(glm::distance(now.horizon, next.horizon), 0.03f) << hour;
  }
}

TEST(ShadowVolume, MovesByWholeTexelsAndHoldsTheGroundAhead) {
  const Vec3 toSun = DaylightAt(15, 180).toSun;
  for (float step = 0; step < 20; ++step) {
    const Vec3 eye{step * 1.37f, 3, step * 0.71f};
    const Vec3 forward = FromEuler({10, step * 23, 0}) * kForward;
    const Mat4 toMap = FitShadowVolume(eye, forward, toSun, 60).viewProjection;

    // Turns the world's origin from the range -1 to 1 into texels. If it stays on whole texels as
    // the eye moves, shadow edges do not crawl.
    const Vec2 originTexel = Vec2(toMap * Vec4(0, 0, 0, 1)) * (kShadowMapSize / 2.0f);
    EXPECT_LT(glm::distance(originTexel, glm::round(originTexel)), 0.01f);
    for (const float ahead : {0.0f, 55.0f}) {
      const Vec3 point = eye + forward * ahead;
      EXPECT_TRUE(Frustum(toMap).Touches({point, point}));
    }
  }
}

}  // namespace
}  // namespace kb
