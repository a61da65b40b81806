/*
 * Turns a line of script text into words, and single words into checked numbers. Quoted words go
 * through the JSON parser, so its escapes work inside them, and a number must use up its whole
 * word. Whatever does not fit leaves through Fail, which throws, so a caller never has to test a
 * result.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/time.h"

namespace kb::playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr std::string_view kWordEnds = " \t\r#";
constexpr double kLongestSeconds = 1e8;

/// The length of the quoted word with which `text` begins, quotes included.
size_t QuotedLength(std::string_view text) {
  // A backslash takes the next character with it, so the inner quote of `"a\"b"` is passed over
  // and the length is 6.
  for (size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
    if (text[i] == '"') return i + 1;
  }
  Fail("a quote is not closed: {}", text);
}

std::string Unquote(std::string_view quoted) {
  // With exceptions off, malformed text parses to a discarded value, which is not a string either,
  // so one test covers both cases.
  const auto json = nlohmann::json::parse(quoted, nullptr, /*allow_exceptions=*/false);
  if (!json.is_string()) Fail("{} is not a JSON string", quoted);
  return json.get<std::string>();
}

template <class T>
bool ReadWhole(std::string_view word, T& value) {
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  return error == std::errc{} && end == word.end();
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  while (true) {
    // On a blank rest of the line the search gives npos, and the minimum then removes all that is
    // left.
    line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
    if (line.empty() || line.front() == '#') return words;
    const bool quoted = line.front() == '"';
    // A bare word also ends at `#`, so `a#b` yields only `a`; inside quotes a `#` is kept. If no
    // end is found, npos makes substr take the rest.
    const std::string_view word = line.substr(0, quoted ? QuotedLength(line) : line.find_first_of(kWordEnds));
    words.push_back(quoted ? Unquote(word) : std::string(word));
    line.remove_prefix(word.size());
  }
}

double ToNumber(std::string_view word) {
  double value = 0;
  // from_chars reads "inf" and "nan" as well, hence the second test.
  if (!ReadWhole(word, value) || !std::isfinite(value)) Fail("'{}' is not a number", word);
  return value;
}

double ToNumber(std::string_view word, double min, double max) {
  const double value = ToNumber(word);
  if (value < min || value > max) Fail("{} is not within {}..{}", word, min, max);
  return value;
}

int ToInt(std::string_view word) {
  int value = 0;
  if (!ReadWhole(word, value)) Fail("'{}' is not an int", word);
  return value;
}

long ToFrames(std::string_view word) {
  const double seconds = ToNumber(word, 0, kLongestSeconds);
  // A short positive time could round to no frames, so it is raised to 1, while exactly 0 stays 0.
  return seconds > 0 ? std::max(std::lround(seconds * kFramesPerSecond), 1L) : 0;
}

}  // namespace kb::playtest
