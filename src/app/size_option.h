// The --size option, which the game and the playtest tool share.
#pragma once

#include <CLI/CLI.hpp>
#include <utility>

#include "app/game.h"

namespace kb {

/// `shortestSide` is in pixels.
inline void DeclareSizeOption(CLI::App& commandLine, GameOptions& options, int shortestSide) {
  constexpr int kLongestSide = 8192;
  const auto keep = [&options](const auto& size) { options.screenSize = {size.first, size.second}; };
  commandLine.add_option_function<std::pair<int, int>>("--size", keep, "The picture's size (1280x720)")
      ->delimiter('x')
      ->check(CLI::Range(shortestSide, kLongestSide))
      ->option_text("WxH");
}

}  // namespace kb
