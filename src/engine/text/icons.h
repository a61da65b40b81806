// The icon font's glyphs, as UTF-8. They are painted like any other text and can be mixed with it.
#pragma once

namespace kb::icons {

// Each constant is one character from the private use range, stored as three UTF-8 bytes and a
// terminator, so it converts to a string_view like any other text. Typefaces looks for that range
// in the icon font alone, whatever the weight. U+E5C4, for one, is the bytes EE 97 84, which
// DecodeUtf8 joins into a single letter.
inline constexpr char kBack[] = "\ue5c4";
inline constexpr char kForward[] = "\ue5c8";
inline constexpr char kLeft[] = "\ue5cb";
inline constexpr char kRight[] = "\ue5cc";
inline constexpr char kUp[] = "\ue5ce";
inline constexpr char kDown[] = "\ue5cf";
inline constexpr char kClose[] = "\ue5cd";
inline constexpr char kCheck[] = "\ue5ca";
inline constexpr char kPlus[] = "\ue145";
// Not the same as '-': a line may break after a hyphen, but not after this.
inline constexpr char kMinus[] = "\ue15b";
inline constexpr char kMenu[] = "\ue5d2";
inline constexpr char kHome[] = "\ue88a";
inline constexpr char kSettings[] = "\ue8b8";
inline constexpr char kInfo[] = "\ue88e";
inline constexpr char kHelp[] = "\ue887";
inline constexpr char kWarning[] = "\ue002";
inline constexpr char kExit[] = "\ue879";
inline constexpr char kPlay[] = "\ue037";
// Even figures apply to digits only, so swapping this with kPlay can change the width of a text if
// the font gives them different advances.
inline constexpr char kPause[] = "\ue034";
inline constexpr char kRestart[] = "\ue042";
inline constexpr char kSkip[] = "\ue044";
inline constexpr char kLock[] = "\ue897";
inline constexpr char kUnlock[] = "\ue898";
// No line break is allowed between an icon and a digit or Latin letter beside it. Put a space
// between them where a break is welcome.
inline constexpr char kCoin[] = "\ue263";
inline constexpr char kDiamond[] = "\uead5";
inline constexpr char kCart[] = "\ue8cc";
inline constexpr char kGift[] = "\ue8f6";
inline constexpr char kVideo[] = "\ue63a";
inline constexpr char kStar[] = "\ue838";
inline constexpr char kStarOutline[] = "\ue83a";
inline constexpr char kTrophy[] = "\uea23";
inline constexpr char kFlag[] = "\ue153";
// Still inside the range, which ends at U+F8FF. A character beyond it would be sought in the text
// fonts instead.
inline constexpr char kFinish[] = "\uf06e";
inline constexpr char kTimer[] = "\ue425";
inline constexpr char kDice[] = "\ueb40";
inline constexpr char kCar[] = "\ue531";
inline constexpr char kGarage[] = "\uf011";
inline constexpr char kParking[] = "\ue54f";
inline constexpr char kSpeed[] = "\ue9e4";
inline constexpr char kBolt[] = "\uea0b";
inline constexpr char kFlame[] = "\uef55";
inline constexpr char kHorn[] = "\uef49";
inline constexpr char kHeadlight[] = "\ue25f";
inline constexpr char kWrench[] = "\ue869";
inline constexpr char kTune[] = "\ue429";
inline constexpr char kPalette[] = "\ue40a";
inline constexpr char kPaint[] = "\ue243";
inline constexpr char kCamera[] = "\ue04b";
inline constexpr char kFilm[] = "\ue02c";
inline constexpr char kPhoto[] = "\ue412";
inline constexpr char kMap[] = "\ue55b";
inline constexpr char kNavigation[] = "\ue55d";
inline constexpr char kTilt[] = "\ue1c1";
inline constexpr char kTouch[] = "\ue913";
inline constexpr char kSun[] = "\ue430";
inline constexpr char kSound[] = "\ue050";
inline constexpr char kMuted[] = "\ue04f";
inline constexpr char kMusic[] = "\ue405";
inline constexpr char kLanguage[] = "\ue894";
inline constexpr char kPerson[] = "\ue7fd";
inline constexpr char kShare[] = "\ue80d";
inline constexpr char kWalk[] = "\ue536";
inline constexpr char kPower[] = "\ue8ac";
inline constexpr char kErase[] = "\ue14a";
inline constexpr char kWheel[] = "\ue57b";
inline constexpr char kShield[] = "\ue9e0";
inline constexpr char kSwitch[] = "\ue9f6";
// A new icon needs a glyph in the icon font. Without one it is logged as missing and shows the
// text font's box.
inline constexpr char kMail[] = "\ue158";

}  // namespace kb::icons
