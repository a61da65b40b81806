// The files under assets/: shaders, and the numbers of cars and places as JSON, checked as they are read.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace kb {

/// An asset is missing or wrong. The message names the file and the field.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The folder is the checkout's own unless this names another, before anything is read.
void UseAssetFolder(std::filesystem::path folder);
std::filesystem::path AssetPath(std::string_view relative);
std::string ReadAssetText(std::string_view relative);

/// A place in a JSON asset. Asking it for something that it is not throws an AssetError.
class AssetValue {
 public:
  static AssetValue Load(std::string_view relative);
  static AssetValue Parse(std::string_view text, std::string fileName);

  bool Has(std::string_view key) const;
  AssetValue operator[](std::string_view key) const;
  std::vector<AssetValue> Items() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  /// A number within min..max.
  float Float(float min, float max) const;
  std::string Text() const;
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;
  /// From "#RRGGBB".
  Color AsColor() const;

  /// For a reader's own checks.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  AssetValue(std::shared_ptr<const nlohmann::json> json, std::string fileName, std::string fieldPath);
  std::vector<AssetValue> Tuple(size_t size) const;

  std::shared_ptr<const nlohmann::json> value;  ///< Keeps the whole document alive.
  std::string file;
  std::string field;
};

}  // namespace kb
