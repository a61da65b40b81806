// Reading UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kb {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each malformed sequence becomes one replacement character, and the text after it is still read.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace kb
