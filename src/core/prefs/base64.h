// Standard Base64, with padding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

using Bytes = std::vector<std::uint8_t>;

std::string ToBase64(std::span<const std::uint8_t> bytes);

/// Empty when `text` is not valid Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace kb
