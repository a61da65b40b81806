/*
 * Reads files from one process-wide asset folder and walks parsed JSON as checked values. Load or
 * Parse makes the root. The subscript and Items step to children, and each child carries the file
 * name and a longer field path, so Fail can say where a bad value sits. The typed readers test the
 * JSON type before converting, so a mismatch ends in an AssetError.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace kb {

namespace {

using Json = nlohmann::json;

// Built at the first call, so there is no dependence on the order in which statics of other files
// are set up.
std::filesystem::path& AssetFolder() {
  static std::filesystem::path folder = KERBSIDE_ASSETS;
  return folder;
}

}  // namespace

void UseAssetFolder(std::filesystem::path folder) { AssetFolder() = std::move(folder); }

std::filesystem::path AssetPath(std::string_view relative) { return AssetFolder() / relative; }

std::string ReadAssetText(std::string_view relative) {
  const std::ifstream file(AssetPath(relative), std::ios::binary);
  if (!file) throw AssetError(fmt::format("assets/{}: cannot be read", relative));
  std::ostringstream text;
  // An empty file sets the fail bit of `text`, which is not looked at, so the result is simply an
  // empty string.
  text << file.rdbuf();
  return text.str();
}

AssetValue::AssetValue(std::shared_ptr<const Json> json, std::string fileName, std::string fieldPath)
    : value(std::move(json)), file(std::move(fileName)), field(std::move(fieldPath)) {}

AssetValue AssetValue::Load(std::string_view relative) {
  return Parse(ReadAssetText(relative), fmt::format("assets/{}", relative));
}

AssetValue AssetValue::Parse(std::string_view text, std::string fileName) {
  try {
    auto document = std::make_shared<const Json>(Json::parse(text));
    // The name is moved only once parsing has succeeded, so the handler below can still put it in
    // its message.
    return {std::move(document), std::move(fileName), ""};
  } catch (const Json::exception& error) {
    throw AssetError(fmt::format("{}: {}", fileName, error.what()));
  }
}

void AssetValue::Fail(std::string_view problem) const {
  throw AssetError(fmt::format("{}: {} {}", file, field.empty() ? "the file" : field, problem));
}

bool AssetValue::Has(std::string_view key) const { return value->contains(key); }

AssetValue AssetValue::operator[](std::string_view key) const {
  if (!value->is_object()) Fail("must be an object");
  const std::string path = fmt::format("{}{}{}", field, field.empty() ? "" : ".", key);
  // A temporary with the child's path does the failing, so the message says "wheels[1].radius is
  // missing" instead of naming the parent.
  if (!Has(key)) AssetValue(value, file, path).Fail("is missing");
  // The pointer aims at the child but shares ownership of the whole document, so a child may
  // outlive the root it came from.
  return {{value, &value->at(key)}, file, path};
}

std::vector<AssetValue> AssetValue::Items() const {
  if (!value->is_array()) Fail("must be a list");
  std::vector<AssetValue> items;
  // The size before each push is the item's index: the third item of "wheels" gets the path
  // "wheels[2]".
  for (const Json& item : *value)
    items.push_back({{value, &item}, file, fmt::format("{}[{}]", field, items.size())});
  return items;
}

bool AssetValue::Bool() const {
  if (!value->is_boolean()) Fail("must be true or false");
  return value->get<bool>();
}

int AssetValue::Int() const {
  // The range is tested as a double because 3000000000 is a valid JSON integer that would not
  // survive the conversion to int. 4.0 is refused as not being an integer, and so is -2147483648,
  // whose magnitude is one above the maximum.
  if (!value->is_number_integer() || std::abs(value->get<double>()) > std::numeric_limits<int>::max()) {
    Fail("must be a whole number");
  }
  return value->get<int>();
}

float AssetValue::Float() const {
  return Float(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

float AssetValue::Float(float min, float max) const {
  if (!value->is_number()) Fail("must be a number");
  const auto number = value->get<float>();
  // Both bounds are allowed values.
  if (number < min || number > max) Fail(fmt::format("must be from {} to {}", min, max));
  return number;
}

std::string AssetValue::Text() const {
  if (!value->is_string()) Fail("must be a text");
  return value->get<std::string>();
}

std::vector<AssetValue> AssetValue::Tuple(size_t size) const {
  // The fixed indexes in AsVec2 and AsVec3 rely on this size check. The items' own types are left
  // to Float, which then names the element, as in "position[1]".
  if (!value->is_array() || value->size() != size) Fail(fmt::format("must be a list of {} numbers", size));
  return Items();
}

Vec2 AssetValue::AsVec2() const {
  const auto items = Tuple(2);
  return {items[0].Float(), items[1].Float()};
}

Vec3 AssetValue::AsVec3() const {
  const auto items = Tuple(3);
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color AssetValue::AsColor() const {
  const std::string text = Text();
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  // The length is tested first, so the digits are looked for only in a text that has them. Parsing
  // stops at the first character that is not a hex digit, so reaching the end proves all six:
  // "#12G456" stops at the G and is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    Fail("must be a colour such as \"#FFB627\"");
  }
  return Color::Hex(rgb);
}

}  // namespace kb
