// The date and time of day, injected so that a run can be repeated.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

using DateTime = std::chrono::sys_seconds;

/// "2030-01-15 12:00:00", the form in which dates are stored.
std::string FormatDate(DateTime time);

/// Reads FormatDate's form, with a space or a 'T' in the middle; nothing for any other text.
std::optional<DateTime> ParseDate(std::string_view text);

/// The running world's date and time.
DateTime UtcNow();
DateTime LocalNow();

}  // namespace kb
