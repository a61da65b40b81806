/*
 * Pins down the conventions of the rotation helpers (axis directions, order of turns, range of
 * angles read back) and the digit grouping of integers. Rotations are compared by distance, since
 * rounding keeps them from being exact.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include "engine/math/format.h"

namespace kb {
namespace {

TEST(Rotation, YawTurnsRightPitchLooksDownAndRollComesFirst) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right;
  // another order would end elsewhere.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
}

TEST(Rotation, AnglesReadBackWithin360) {
  const std::pair<Vec3, Vec3> cases[] = {
      {{10, 200, 30}, {10, 200, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [given, read] : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), read), 0.01f);
}

TEST(Rotation, LooksAlongAnyDirection) {
  // kUp is the hard case, being parallel to the usual up reference.
  for (const Vec3& direction : {kForward, -kForward, kUp, glm::normalize(Vec3(1, -2, 3))}) {
    EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5f);
  }
}

TEST(Format, GroupsDigitsByCommas) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {-999, "-999"}, {1000, "1,000"}, {-1234567, "-1,234,567"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Grouped(number), text);
}

}  // namespace
}  // namespace kb
