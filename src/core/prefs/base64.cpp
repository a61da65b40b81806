/*
 * Converts bytes to and from Base64 by shifting them through a 32-bit accumulator, where bitCount
 * tells how many of the low bits are still to be used.
 */
#include "core/prefs/base64.h"

namespace kb {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    // Bits already written stay above the low bitCount, and the mask hides them.
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kDigits[bits >> (bitCount - 6) & 63];
  }
  // Zeros fill the last digit: 2 leftover bits shift by 4.
  if (bitCount > 0) text += kDigits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // A third '=' stays in the text and fails the digit search.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  Bytes bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    const std::size_t digit = kDigits.find(character);
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
  }
  return bytes;
}

}  // namespace kb
