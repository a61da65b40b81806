/*
 * Two constant tables answer each lookup: one ties a role to its badge and key names, the other an
 * axis name to two opposed roles. Searches are linear and ignore case.
 */
#include "engine/input/key_role.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kb {
namespace {

struct Binding {
  KeyRole role;
  std::string_view badge;
  std::string_view key;
  // Empty when the role has a single key; SameKey turns down an empty name, so an empty query
  // can't match it.
  std::string_view otherKey;
};

// A role without a row still compiles: the array fills up with a blank kGas entry, and BadgeText
// finds nothing for that role.
constexpr std::array<Binding, kKeyRoleCount> kBindings{{
    {KeyRole::kGas, "W", "W", "Up"},
    {KeyRole::kBrake, "S", "S", "Down"},
    {KeyRole::kLeft, "A", "A", "Left"},
    {KeyRole::kRight, "D", "D", "Right"},
    {KeyRole::kHandbrake, "Space", "Space"},
    {KeyRole::kBooster, "Shift", "Left Shift", "Right Shift"},
    {KeyRole::kGearUp, "E", "E"},
    {KeyRole::kGearDown, "Q", "Q"},
    {KeyRole::kHorn, "H", "H"},
    {KeyRole::kPause, "P", "P"},
    {KeyRole::kBack, "Esc", "Escape", "AC Back"},
}};

struct NamedAxis {
  std::string_view name;
  AxisRoles roles;
};

constexpr std::array kAxes{NamedAxis{"Vertical", {KeyRole::kBrake, KeyRole::kGas}},
                           NamedAxis{"Horizontal", {KeyRole::kLeft, KeyRole::kRight}}};

bool SameKey(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values, hence unsigned char.
  return !a.empty() && std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::optional<KeyRole> RoleOfKey(std::string_view name) {
  for (const Binding& binding : kBindings) {
    if (SameKey(name, binding.key) || SameKey(name, binding.otherKey)) return binding.role;
  }
  return std::nullopt;
}

// Dereferences the result unchecked, so each role must have its row.
std::string_view BadgeText(KeyRole role) { return std::ranges::find(kBindings, role, &Binding::role)->badge; }

std::optional<AxisRoles> RolesOfAxis(std::string_view name) {
  for (const NamedAxis& axis : kAxes) {
    if (SameKey(name, axis.name)) return axis.roles;
  }
  return std::nullopt;
}

}  // namespace kb
