/*
 * Turns typed values into the ints and texts that the store holds, and back. Numeric arrays go
 * through SetNumbers and GetNumbers, which walk each element's 32-bit parts by way of the
 * Components overloads; a lone vector, rotation or colour takes the same path as a short float
 * array. Bool and string arrays have layouts of their own: packed bits after a count, and a header
 * of lengths in front of the raw text. The array readers check size and type byte before they
 * touch the elements. Nothing is cached here between calls.
 */
#include "core/prefs/prefs_x303.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/prefs/base64.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

using ArrayType = PrefsX303::ArrayType;
using Key = PrefsX303::Key;

constexpr std::size_t kWordSize = 4;  // Bytes in an int or a float.
// The type byte and the element count, so the packed bits start at byte 5.
constexpr std::size_t kBoolHeaderSize = 1 + kWordSize;
// How far a bool array's count may run past its stored bits, the missing ones reading false. The game's own
// writer stores every bit; this leaves room for the whole false tail of any list the game keeps (cars,
// levels, pickups: hundreds at most) to be left off, and costs at most 8 KiB.
constexpr std::size_t kLongestFalseTail = 1 << 16;
constexpr std::size_t kLongestString = 255;  // UTF-16 code units.
constexpr char kSeparator = '|';             // Between a string array's header and its strings.
// Indexed by the type byte, so the order must stay that of ArrayType.
constexpr std::array<std::string_view, 8> kTypeNames{"Float",   "Int32",   "Bool",       "String",
                                                     "Vector2", "Vector3", "Quaternion", "Color"};

Prefs& Store() { return Service<Prefs>(); }

std::string LowKey(Key key) { return std::string(key) + "_lowBits"; }
std::string HighKey(Key key) { return std::string(key) + "_highBits"; }

constexpr std::uint8_t TypeByte(ArrayType type) { return static_cast<std::uint8_t>(type); }

// The components of each kind of element, in the order in which they are stored.
auto Components(int& value) { return std::array{&value}; }
auto Components(float& value) { return std::array{&value}; }
auto Components(Vec2& value) { return std::array{&value.x, &value.y}; }
auto Components(Vec3& value) { return std::array{&value.x, &value.y, &value.z}; }
// The stored order puts w last, while the Quat constructor calls below put it first.
auto Components(Quat& value) { return std::array{&value.x, &value.y, &value.z, &value.w}; }
auto Components(Color& value) { return std::array{&value.r, &value.g, &value.b, &value.a}; }

// Taken from the size of the array that Components returns, so the count cannot drift from what is
// read and written.
template <class T>
constexpr std::size_t kComponentCount = std::tuple_size_v<decltype(Components(std::declval<T&>()))>;

template <class Word>
void AppendWord(Bytes& block, Word word) {
  // Shifting the value, not copying its memory, puts the low byte first on any machine: 0x01020304
  // is stored as 04 03 02 01.
  const auto bits = std::bit_cast<std::uint32_t>(word);
  for (std::size_t i = 0; i < kWordSize; ++i) {
    block.push_back(static_cast<std::uint8_t>(bits >> 8 * i));
  }
}

// The caller must have made sure that four bytes lie at `position`, as the block is indexed
// unchecked.
template <class Word>
void ReadWord(const Bytes& block, std::size_t position, Word& word) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < kWordSize; ++i) bits |= std::uint32_t{block[position + i]} << 8 * i;
  word = std::bit_cast<Word>(bits);
}

/// Text that is not Base64 gives no bytes, which every layout takes for corrupt.
Bytes Decode(std::string_view text) { return FromBase64(text).value_or(Bytes{}); }

void LogCorrupt(Key key) { log::Error("Corrupt preference file for {}", key); }

template <class T>
std::vector<T> Corrupt(Key key) {
  LogCorrupt(key);
  return {};
}

template <class T>
std::vector<T> Mistyped(Key key, std::string_view expected) {
  log::Error("{} is not a {} array", key, expected);
  return {};
}

template <class T>
std::vector<T> Copies(const T& value, int count) {
  // Clamped before the cast, since a negative count would turn into an enormous size.
  return std::vector<T>(static_cast<std::size_t>(std::max(count, 0)), value);
}

template <class T>
bool SetNumbers(Key key, ArrayType type, const std::vector<T>& values) {
  // An empty array still stores its type byte, so it reads back as empty and not as the default.
  Bytes block{TypeByte(type)};
  // Taken by value because Components needs an object it may point into for writing.
  for (T value : values) {
    for (const auto* component : Components(value)) AppendWord(block, *component);
  }
  Store().SetString(key, ToBase64(block));
  return true;
}

template <class T>
std::vector<T> GetNumbers(Key key, ArrayType type, const T& defaultValue, int defaultSize) {
  if (!Store().HasKey(key)) return Copies(defaultValue, defaultSize);
  constexpr std::size_t kElementSize = kComponentCount<T> * kWordSize;
  const Bytes block = Decode(Store().GetString(key));
  // One type byte and whole elements leave a remainder of 1: three Vec2 take 25 bytes, and 25 % 8
  // is 1. An undecodable text gives 0 bytes and a remainder of 0, so it returns here and block[0]
  // below exists.
  if (block.size() % kElementSize != 1) return Corrupt<T>(key);
  // The size alone cannot tell the types apart: two Vec3 also take 25 bytes and pass the test
  // above for Vec2.
  if (block[0] != TypeByte(type)) return Mistyped<T>(key, kTypeNames[TypeByte(type)]);

  // The division drops the type byte: 25 / 8 is 3.
  std::vector<T> values(block.size() / kElementSize);
  std::size_t position = 1;
  for (T& value : values) {
    for (auto* component : Components(value)) {
      ReadWord(block, position, *component);
      position += kWordSize;
    }
  }
  return values;
}

template <class T>
bool SetAsFloats(Key key, T value) {
  std::vector<float> floats;
  for (const float* component : Components(value)) floats.push_back(*component);
  // The entry carries the Float type, so GetFloatArray reads it too.
  return PrefsX303::SetFloatArray(key, floats);
}

template <class T>
T GetFromFloats(Key key, const T& whenAbsent, const T& whenUnusable) {
  // Asked first, because GetFloatArray gives an empty list both for an absent key and for a
  // damaged entry, and the two have different results here.
  if (!Store().HasKey(key)) return whenAbsent;
  const std::vector<float> floats = PrefsX303::GetFloatArray(key);
  // Too few floats make the entry unusable, while extra ones are ignored: a stored colour read as
  // a Vec3 gives its r, g and b.
  if (floats.size() < kComponentCount<T>) return whenUnusable;
  T value{};
  auto next = floats.begin();
  for (float* component : Components(value)) *component = *next++;
  return value;
}

/// What one byte of UTF-8 adds to the length of its text in UTF-16.
std::size_t CodeUnits(char character) {
  // Unsigned, so that the comparison with 0xF0 also works where char is signed.
  const auto byte = static_cast<std::uint8_t>(character);
  if ((byte & 0xC0) == 0x80) return 0;  // Continues a character.
  // A character whose first byte is 0xF0 or more lies beyond 0xFFFF and takes a surrogate pair in
  // UTF-16. The two bytes of "é" thus add 1 + 0, and the four of an emoji 2 + 0 + 0 + 0.
  return byte >= 0xF0 ? 2 : 1;
}

/// Cuts `units` UTF-16 code units off the front of `text`; empty when there are not just so many.
std::optional<std::string> TakeCodeUnits(std::string_view& text, std::size_t units) {
  // Counts bytes, while `units` counts UTF-16. Continuation bytes cost nothing, so once `units`
  // reaches 0 the loop still takes the rest of the last character and never cuts inside it.
  std::size_t size = 0;
  while (size < text.size() && CodeUnits(text[size]) <= units) units -= CodeUnits(text[size++]);
  // Units are left over when the text ran out, or when one unit remains and the next character
  // needs two. `text` is then left as it was.
  if (units != 0) return std::nullopt;
  std::string taken(text.substr(0, size));
  text.remove_prefix(size);
  return taken;
}

}  // namespace

bool PrefsX303::SetBool(Key key, bool value) {
  Store().SetInt(key, value ? 1 : 0);
  return true;
}

// A stored int other than 1 reads as false.
bool PrefsX303::GetBool(Key key, bool defaultValue) { return Store().GetInt(key, defaultValue ? 1 : 0) == 1; }

void PrefsX303::SetLong(Key key, std::int64_t value) {
  int low = 0;
  int high = 0;
  SplitLong(value, low, high);
  Store().SetInt(LowKey(key), low);
  Store().SetInt(HighKey(key), high);
}

std::int64_t PrefsX303::GetLong(Key key, std::int64_t defaultValue) {
  int low = 0;
  int high = 0;
  // Each half has its own fallback, so with both keys absent the halves join to the default again.
  SplitLong(defaultValue, low, high);
  low = Store().GetInt(LowKey(key), low);
  high = Store().GetInt(HighKey(key), high);
  // The low half goes through an unsigned type so that its sign does not spread over the high
  // half. 4294967295 is stored as low -1 and high 0; without the cast it would come back as -1.
  return std::int64_t{high} << 32 | static_cast<std::uint32_t>(low);
}

void PrefsX303::SplitLong(std::int64_t input, int& lowBits, int& highBits) {
  // The cast keeps the lower 32 bits and the shift below keeps the sign: -2 splits into low -2 and
  // high -1.
  lowBits = static_cast<int>(input);
  highBits = static_cast<int>(input >> 32);
}

bool PrefsX303::SetVector2(Key key, Vec2 value) { return SetAsFloats(key, value); }
bool PrefsX303::SetVector3(Key key, Vec3 value) { return SetAsFloats(key, value); }
bool PrefsX303::SetQuaternion(Key key, Quat value) { return SetAsFloats(key, value); }
bool PrefsX303::SetColor(Key key, Color value) { return SetAsFloats(key, value); }

Vec2 PrefsX303::GetVector2(Key key, Vec2 defaultValue) { return GetFromFloats(key, defaultValue, Vec2(0)); }

Vec3 PrefsX303::GetVector3(Key key, Vec3 defaultValue) { return GetFromFloats(key, defaultValue, Vec3(0)); }

Quat PrefsX303::GetQuaternion(Key key, Quat defaultValue) {
  // The identity rotation, as four zeros would be no rotation at all.
  return GetFromFloats(key, defaultValue, Quat(1, 0, 0, 0));
}

Color PrefsX303::GetColor(Key key, Color defaultValue) {
  return GetFromFloats(key, defaultValue, Color{0, 0, 0, 0});
}

// Each setter from here on must name the same ArrayType as its getter, or the getter refuses the
// entry as mistyped.
bool PrefsX303::SetIntArray(Key key, const std::vector<int>& values) {
  return SetNumbers(key, ArrayType::Int32, values);
}

std::vector<int> PrefsX303::GetIntArray(Key key, int defaultValue, int defaultSize) {
  return GetNumbers(key, ArrayType::Int32, defaultValue, defaultSize);
}

bool PrefsX303::SetFloatArray(Key key, const std::vector<float>& values) {
  return SetNumbers(key, ArrayType::Float, values);
}

std::vector<float> PrefsX303::GetFloatArray(Key key, float defaultValue, int defaultSize) {
  return GetNumbers(key, ArrayType::Float, defaultValue, defaultSize);
}

bool PrefsX303::SetVector2Array(Key key, const std::vector<Vec2>& values) {
  return SetNumbers(key, ArrayType::Vector2, values);
}

std::vector<Vec2> PrefsX303::GetVector2Array(Key key, Vec2 defaultValue, int defaultSize) {
  return GetNumbers(key, ArrayType::Vector2, defaultValue, defaultSize);
}

bool PrefsX303::SetVector3Array(Key key, const std::vector<Vec3>& values) {
  return SetNumbers(key, ArrayType::Vector3, values);
}

std::vector<Vec3> PrefsX303::GetVector3Array(Key key, Vec3 defaultValue, int defaultSize) {
  return GetNumbers(key, ArrayType::Vector3, defaultValue, defaultSize);
}

bool PrefsX303::SetQuaternionArray(Key key, const std::vector<Quat>& values) {
  return SetNumbers(key, ArrayType::Quaternion, values);
}

std::vector<Quat> PrefsX303::GetQuaternionArray(Key key, Quat defaultValue, int defaultSize) {
  return GetNumbers(key, ArrayType::Quaternion, defaultValue, defaultSize);
}

bool PrefsX303::SetColorArray(Key key, const std::vector<Color>& values) {
  return SetNumbers(key, ArrayType::Color, values);
}

std::vector<Color> PrefsX303::GetColorArray(Key key, Color defaultValue, int defaultSize) {
  return GetNumbers(key, ArrayType::Color, defaultValue, defaultSize);
}

// Packs eight values to a byte, lowest bit first. Ten values take 1 + 4 + 2 = 7 bytes, and element
// 9 is bit 1 of the last one.
bool PrefsX303::SetBoolArray(Key key, const std::vector<bool>& values) {
  Bytes block{TypeByte(ArrayType::Bool)};
  AppendWord(block, static_cast<std::uint32_t>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Opens a fresh zero byte before its first bit is set, so back() is the byte for element i.
    if (i % 8 == 0) block.push_back(0);
    if (values[i]) block.back() |= 1U << i % 8;
  }
  Store().SetString(key, ToBase64(block));
  return true;
}

std::vector<bool> PrefsX303::GetBoolArray(Key key, bool defaultValue, int defaultSize) {
  if (!Store().HasKey(key)) return Copies(defaultValue, defaultSize);
  const Bytes block = Decode(Store().GetString(key));
  // Must come before the count is read, which needs bytes 1 to 4.
  if (block.size() < kBoolHeaderSize) return Corrupt<bool>(key);
  if (block[0] != TypeByte(ArrayType::Bool)) return Mistyped<bool>(key, "boolean");
  std::int32_t count = 0;
  ReadWord(block, 1, count);
  // No array has fewer than no elements, so a negative count can only be damage.
  if (count < 0) return Corrupt<bool>(key);

  // The count decides the length: elements past the stored bits are false, and bits past the count are
  // dropped.
  const std::size_t storedBits = (block.size() - kBoolHeaderSize) * 8;
  // Beyond the longest false tail the count is damage, which would otherwise make a few stored bytes ask
  // for up to 256 MiB.
  if (static_cast<std::size_t>(count) > storedBits + kLongestFalseTail) return Corrupt<bool>(key);
  std::vector<bool> values(static_cast<std::size_t>(count));
  // Bounded by both lengths: with a count of 10 and one stored byte, elements 8 and 9 keep the
  // false they were created with.
  for (std::size_t i = 0; i < std::min(values.size(), storedBits); ++i) {
    values[i] = (block[kBoolHeaderSize + i / 8] >> i % 8 & 1) != 0;
  }
  return values;
}

// The header holds the type byte and one length per string, and the body is the strings joined as
// plain UTF-8. "ab" and "é" give the header bytes 3, 2, 1, stored as "AwIB|abé".
bool PrefsX303::SetStringArray(Key key, const std::vector<std::string>& values) {
  Bytes header{TypeByte(ArrayType::String)};
  std::string body;
  for (const std::string& value : values) {
    std::size_t length = 0;
    for (const char character : value) length += CodeUnits(character);
    if (length > kLongestString) {
      log::Error("Strings cannot be longer than 255 characters when setting {}", key);
      // Returns before the store is touched, so an earlier entry under the key stays whole.
      return false;
    }
    // Fits in a byte because of the limit checked above.
    header.push_back(static_cast<std::uint8_t>(length));
    body += value;
  }
  Store().SetString(key, ToBase64(header) + kSeparator + body);
  return true;
}

std::vector<std::string> PrefsX303::GetStringArray(Key key, const std::string& defaultValue,
                                                   int defaultSize) {
  if (!Store().HasKey(key)) return Copies(defaultValue, defaultSize);
  const std::string text = Store().GetString(key);
  // The first separator is the header's, since Base64 has no such character; the strings
  // themselves may contain it.
  const std::size_t separator = text.find(kSeparator);
  if (separator == std::string::npos) return Corrupt<std::string>(key);
  const Bytes header = Decode(text.substr(0, separator));
  if (header.empty()) return Corrupt<std::string>(key);
  if (header[0] != TypeByte(ArrayType::String)) return Mistyped<std::string>(key, "string");

  std::vector<std::string> values;
  std::string_view body = std::string_view(text).substr(separator + 1);
  for (const std::uint8_t length : std::span(header).subspan(1)) {
    std::optional<std::string> value = TakeCodeUnits(body, length);
    // One string that cannot be cut out drops the whole array, as the place of the later ones is
    // then unknown.
    if (!value) return Corrupt<std::string>(key);
    values.push_back(std::move(*value));
  }
  return values;
}

void PrefsX303::ShowArrayType(Key key) {
  const std::string text = Store().GetString(key);
  if (text.empty()) return;
  // Without a separator, find gives npos and substr takes the whole text, so this serves both
  // string arrays and the other layouts.
  const Bytes block = Decode(text.substr(0, text.find(kSeparator)));
  // The type byte comes from the store, so it is checked before it indexes the names.
  if (block.empty() || block[0] >= kTypeNames.size()) {
    LogCorrupt(key);
    return;
  }
  log::Info("{} is a {} array", key, kTypeNames[block[0]]);
}

}  // namespace kb
