/*
 * Turns a time in whole seconds into text of fixed width and back. ParseDate checks its reading by
 * writing it again with FormatDate, so both must keep to the same layout.
 */
#include "engine/scene/wall_clock.h"

#include <fmt/format.h>

#include <charconv>

namespace kb {

using namespace std::chrono;

std::string FormatDate(DateTime time) {
  const sys_days midnight = floor<days>(time);
  const year_month_day date{midnight};
  const hh_mm_ss clock{time - midnight};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
  constexpr std::string_view kLayout = "yyyy-MM-dd HH:mm:ss";
  if (text.size() != kLayout.size()) return std::nullopt;
  const auto field = [&](std::string_view letters) {
    // The letters' place in the layout is the field's place in the text. Case matters: "MM" is at
    // 5 and "mm" at 14.
    const char* first = text.data() + kLayout.find(letters);
    unsigned value = 0;
    std::from_chars(first, first + letters.size(), value);
    return value;
  };
  const year_month_day date{year(static_cast<int>(field("yyyy"))), month(field("MM")), day(field("dd"))};
  if (!date.ok()) return std::nullopt;
  const DateTime time = sys_days(date) + hours(field("HH")) + minutes(field("mm")) + seconds(field("ss"));

  // Stray letters and fields out of range show as a different text when it is written again.
  std::string plain(text);
  if (char& middle = plain[kLayout.find(' ')]; middle == 'T') middle = ' ';
  // Hour 25 on 2030-01-15 is written back as 01 on 2030-01-16, which differs from the input, so
  // nothing is returned.
  return FormatDate(time) == plain ? std::optional(time) : std::nullopt;
}

}  // namespace kb
