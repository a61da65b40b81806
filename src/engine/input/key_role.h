// What the keys of a desktop keyboard stand for on a touch screen.
#pragma once

#include <optional>
#include <string_view>

namespace kb {

/// The on-screen control that a key lands on, as one more finger.
enum class KeyRole {
  kGas,
  kBrake,
  kLeft,
  kRight,
  kHandbrake,
  kBooster,
  kGearUp,
  kGearDown,
  kHorn,
  kPause,
  kBack,  ///< The phone's back key.
};

inline constexpr int kKeyRoleCount = static_cast<int>(KeyRole::kBack) + 1;

/// The role of the key with this SDL name ("W", "Up", "Left Shift"), in any case.
std::optional<KeyRole> RoleOfKey(std::string_view name);

/// The text of the small badge that shows a control's key: "W", "Space", "Esc".
std::string_view BadgeText(KeyRole role);

/// Two roles that pull one way and the other.
struct AxisRoles {
  KeyRole negative, positive;
};

/// The roles of the axis with this name, in any case: "Vertical" runs from the brake to the gas, and
/// "Horizontal" from left to right.
std::optional<AxisRoles> RolesOfAxis(std::string_view name);

}  // namespace kb
