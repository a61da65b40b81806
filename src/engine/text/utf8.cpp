/*
 * Decodes one sequence at a time: the lead byte gives the length, continuation bytes add six bits
 * each, and the result is checked before it is kept.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace kb {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

bool IsWellFormed(char32_t character, int bytes) {
  // Rejects characters written longer than needed: C0 AF gives 0x2F in two bytes, below the 0x80
  // that two bytes must reach.
  constexpr char32_t kSmallestByLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return bytes >= 2 && bytes <= 4 && character >= kSmallestByLength[bytes] && character <= 0x10FFFF &&
         !surrogate;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
      characters += lead;
      continue;
    }
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // A byte that does not continue the sequence is left unread, to start the next character.
    for (; read < length && at < text.size() && IsContinuation(text[at]); ++read) {
      character = character << 6 | (text[at++] & 0x3F);
    }
    characters += read == length && IsWellFormed(character, length) ? character : kReplacementCharacter;
  }
  return characters;
}

}  // namespace kb
