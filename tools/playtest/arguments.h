// The words of one line of a script.
#pragma once

#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kb::playtest {

/// Ends the command that is running, with this as its answer.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Splits at spaces and drops a `#` comment. A word in double quotes is a JSON string.
std::vector<std::string> SplitWords(std::string_view line);

/// The words that follow a command's name.
using Arguments = std::span<const std::string>;

// Each of these fails unless the whole word is what it asks for.
double ToNumber(std::string_view word);
double ToNumber(std::string_view word, double min, double max);
int ToInt(std::string_view word);
/// A length of time in seconds, as the nearest number of frames; any time at all is at least one.
long ToFrames(std::string_view word);

}  // namespace kb::playtest
