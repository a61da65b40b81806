/*
 * Checks that StoredNumber returns a preference only when it has the expected type and lies in the
 * range for its key, and otherwise the fallback the caller passes. The tests write to prefs
 * directly, so they can store values that no control would. One test also ties the ranges to the
 * stored laws of the controls, so that the two cannot drift apart unnoticed.
 */
#include "core/prefs/stored_numbers.h"

#include <cmath>
#include <limits>

#include "core/core_world.h"

namespace kb {
namespace {

using StoredNumbers = CoreWorld;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(StoredNumbers, TakeOnlyWhatTheGameCouldHaveWrittenAndElseTheStockValue) {
  struct Case {
    const char* key;
    PrefValue stored;
    float read;
  };
  // No row expects 7 as a value that was read, so a 7 can only be the fallback.
  constexpr float kStock = 7;
  // The type must match, not just the value: 12 would fit the camber range but is refused as an
  // int and as text. 5e5f + 1 is exact in a float, so rounding cannot bring it back to 500,000.
  const Case cases[] = {
      {"040CurrentCamberValue", 12.5f, 12.5f},
      {"040CurrentCamberValue", 15.f, 15},
      {"040CurrentCamberValue", 15.5f, kStock},
      {"040CurrentCamberValue", -1.f, kStock},
      {"040CurrentCamberValue", 3e38f, kStock},
      {"040CurrentCamberValue", kNaN, kStock},
      {"040CurrentCamberValue", -kInfinity, kStock},
      {"040CurrentCamberValue", 12, kStock},
      {"040CurrentCamberValue", "12", kStock},
      {"040CurrentSuspensionHeightValue", 0.2f, 0.2f},
      {"040CurrentSuspensionHeightValue", 0.f, kStock},
      {"Player_FrontSuspensionsSpring", 35'000.f, 35'000},
      {"Player_FrontSuspensionsSpring", 5e5f + 1, kStock},
      {"DriverCarViewDistanceMultiplier", 1.3f, 1.3f},
      {"DriverCarViewDistanceMultiplier", 2.f, kStock},
      // A number with no range of its own need only be one.
      {"Total_Revenue", 3e38f, 3e38f},
      {"Total_Revenue", kInfinity, kStock},
  };
  for (const auto& [key, stored, read] : cases) {
    prefs.DeleteAll();
    // The variant holds one alternative, so just one of these three lines stores something, under
    // its own type.
    if (const auto* number = std::get_if<float>(&stored)) prefs.SetFloat(key, *number);
    if (const auto* number = std::get_if<int>(&stored)) prefs.SetInt(key, *number);
    if (const auto* text = std::get_if<std::string>(&stored)) prefs.SetString(key, *text);
    const std::string shown = std::visit([](const auto& value) { return fmt::format("{}", value); }, stored);
    EXPECT_EQ(StoredNumber::Float(key, kStock), read) << key << " holding " << shown;
  }
  prefs.DeleteAll();
  EXPECT_EQ(StoredNumber::Float("040CurrentCamberValue", kStock), kStock);
}

// A control's law puts its ends in the range bit for bit, so a float written there is read back, and the
// nearest float beyond it is not.
TEST_F(StoredNumbers, WhatAControlWritesAtEitherEndIsReadBackAndTheNextFloatOutIsNot) {
  using namespace stored_law;
  constexpr float kStock = 7;
  const std::pair<const char*, StoredLaw> laws[] = {{"040CurrentCamberValue", kCamber},
                                                    {"040CurrentSuspensionHeightValue", kRideHeight},
                                                    {"CarViewDistanceMultiplier", kOpenWorldView},
                                                    {"GuiSizeMultiplier", kHudSize},
                                                    {"TiltSensitivity", kSensitivity},
                                                    {"AudioVolume", kVolume}};
  for (const auto& [key, law] : laws) {
    for (const float end : {0.f, 1.f}) {
      // Stored turns a control's place, from 0 to 1, into the number kept, and Place turns it
      // back. Both are compared exactly, because a range end that differed in the last bit would
      // refuse a control's own extreme setting.
      const float written = law.Stored(end);
      prefs.SetFloat(key, written);
      EXPECT_EQ(StoredNumber::Float(key, kStock), written) << key << " at " << end;
      EXPECT_EQ(law.Place(StoredNumber::Float(key, kStock)), end) << key << " at " << end;
      // The step goes down from place 0 and up from place 1, which leads outwards only while a
      // law's stored value rises with its place. A falling law would need the directions swapped.
      prefs.SetFloat(key, std::nextafter(written, end == 0 ? -kInfinity : kInfinity));
      EXPECT_EQ(StoredNumber::Float(key, kStock), kStock) << key << " beyond " << end;
    }
  }
}

TEST_F(StoredNumbers, CountsAndIndexesStayWithinWhatTheyCount) {
  // Levels 0 to 20 are kept; anything outside becomes the fallback 0 and is not clamped, so 21
  // does not turn into 20.
  for (const auto& [stored, level] : {std::pair{0, 0}, {20, 20}, {21, 0}, {-1, 0}, {2'147'483'647, 0}}) {
    prefs.SetInt("040CurrentEngineLevel", stored);
    EXPECT_EQ(StoredNumber::Int("040CurrentEngineLevel", 0), level) << stored;
  }
  // 3 would be a valid level, but it is stored as a float and so is refused.
  prefs.SetFloat("040CurrentTurboLevel", 3);
  EXPECT_EQ(StoredNumber::Int("040CurrentTurboLevel", 0), 0);
  // With three entries the valid indexes are 0 to 2. The fallback here is 1, which tells a refused
  // 3 or -1 from a clamped one.
  for (const auto& [stored, index] : {std::pair{0, 0}, {2, 2}, {3, 1}, {-1, 1}}) {
    prefs.SetInt("car1", stored);
    EXPECT_EQ(StoredNumber::Index("car1", 1, 3), index) << stored;
  }
}

}  // namespace
}  // namespace kb
