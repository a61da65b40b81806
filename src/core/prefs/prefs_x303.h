// Bools, 64-bit integers, vectors, colours and arrays on top of the store's ints and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace kb {

/// An array is stored as the Base64 text of a type byte and its little-endian elements; a single
/// vector, rotation or colour as a float array. Saved games hold these bytes, so they are fixed.
///
/// Reading never fails: an absent entry gives an empty array, zeros or the identity rotation, and a
/// corrupt or mistyped one gives the same after an error line in the log. A `defaultValue` applies
/// only when the key is absent. Writers return whether the value was stored.
class PrefsX303 {
 public:
  using Key = std::string_view;

  enum class ArrayType : std::uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

  PrefsX303() = delete;

  static bool SetBool(Key key, bool value);
  static bool GetBool(Key key, bool defaultValue = false);

  /// Two ints, under `key` + "_lowBits" and `key` + "_highBits".
  static void SetLong(Key key, std::int64_t value);
  static std::int64_t GetLong(Key key, std::int64_t defaultValue = 0);
  static void SplitLong(std::int64_t input, int& lowBits, int& highBits);

  static bool SetVector2(Key key, Vec2 value);
  static bool SetVector3(Key key, Vec3 value);
  static bool SetQuaternion(Key key, Quat value);
  static bool SetColor(Key key, Color value);

  static Vec2 GetVector2(Key key, Vec2 defaultValue = {0, 0});
  static Vec3 GetVector3(Key key, Vec3 defaultValue = {0, 0, 0});
  static Quat GetQuaternion(Key key, Quat defaultValue = {1, 0, 0, 0});
  static Color GetColor(Key key, Color defaultValue = {0, 0, 0, 0});

  static bool SetIntArray(Key key, const std::vector<int>& values);
  static bool SetFloatArray(Key key, const std::vector<float>& values);
  static bool SetVector2Array(Key key, const std::vector<Vec2>& values);
  static bool SetVector3Array(Key key, const std::vector<Vec3>& values);
  static bool SetQuaternionArray(Key key, const std::vector<Quat>& values);
  static bool SetColorArray(Key key, const std::vector<Color>& values);
  static bool SetBoolArray(Key key, const std::vector<bool>& values);
  /// Refuses a string of more than 255 UTF-16 code units.
  static bool SetStringArray(Key key, const std::vector<std::string>& values);

  // An absent key gives `defaultSize` copies of `defaultValue`.
  static std::vector<int> GetIntArray(Key key, int defaultValue = 0, int defaultSize = 0);
  static std::vector<float> GetFloatArray(Key key, float defaultValue = 0, int defaultSize = 0);
  static std::vector<Vec2> GetVector2Array(Key key, Vec2 defaultValue = {}, int defaultSize = 0);
  static std::vector<Vec3> GetVector3Array(Key key, Vec3 defaultValue = {}, int defaultSize = 0);
  static std::vector<Quat> GetQuaternionArray(Key key, Quat defaultValue = {}, int defaultSize = 0);
  static std::vector<Color> GetColorArray(Key key, Color defaultValue = {}, int defaultSize = 0);
  static std::vector<bool> GetBoolArray(Key key, bool defaultValue = false, int defaultSize = 0);
  static std::vector<std::string> GetStringArray(Key key, const std::string& defaultValue = {},
                                                 int defaultSize = 0);

  /// Logs which type of array is stored under `key`.
  static void ShowArrayType(Key key);
};

}  // namespace kb
