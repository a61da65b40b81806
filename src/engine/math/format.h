// Numbers as the player reads them, whatever the locale.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace kb {

/// "12,345".
inline std::string Grouped(int64_t number) {
  std::string text = fmt::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

}  // namespace kb
