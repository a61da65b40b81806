// The colours, type and spacing that every screen shares. Lengths are interface units: pixels at 1280x720.
#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/text/fonts.h"

namespace kb::theme {

inline constexpr Color kInk = Color::Hex(0x141A26);
inline constexpr Color kPanel = Color::Hex(0x141A26, 0.88f);  ///< Ink, as it lies over the 3D view.
inline constexpr Color kRaised = Color::Hex(0x222B3D);
inline constexpr Color kTrack = Color::Hex(0x364259);         ///< The empty part of a bar, slider or switch.
inline constexpr Color kScrim = Color::Hex(0x070A10, 0.66f);  ///< Dims what lies under a modal panel.
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.1f);
inline constexpr Color kText = Color::Hex(0xF4F6FA);
inline constexpr Color kMuted = Color::Hex(0x9AA6BC);
inline constexpr Color kAmber = Color::Hex(0xFFB627);  ///< The one main action of a screen, and coins.
inline constexpr Color kCyan = Color::Hex(0x35C4F0);   ///< Selection and diamonds.
inline constexpr Color kGood = Color::Hex(0x4CD681);
inline constexpr Color kBad = Color::Hex(0xFF5A5F);

inline constexpr TextStyle kTitle{.size = 44, .weight = FontWeight::kBlack};
inline constexpr TextStyle kHeading{.size = 28, .weight = FontWeight::kSemiBold};
inline constexpr TextStyle kButton{.size = 22, .weight = FontWeight::kSemiBold, .align = TextAlign::kCentre};
inline constexpr TextStyle kBody{.size = 18};
inline constexpr TextStyle kFigures{.size = 28, .weight = FontWeight::kBlack, .evenFigures = true};

inline constexpr float kGap = 8;  ///< All spacing is a multiple of this.
inline constexpr float kScreenMargin = 24;
inline constexpr float kCornerRadius = 14;
inline constexpr float kRound = 10000;  ///< A corner radius that makes a pill or a disc.
/// Also the least size in pixels of a round button, on any screen.
inline constexpr float kTouchTarget = 64;
inline constexpr Seconds kTransitionTime{0.2f};

}  // namespace kb::theme
