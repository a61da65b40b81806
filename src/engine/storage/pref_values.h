// What the preference store holds, and how a set of changes to it is described.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace kb {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// Changes that reach the disk together or not at all.
struct PrefChanges {
  bool deleteAllFirst = false;
  std::map<std::string, std::optional<PrefValue>> keys;  ///< An empty value deletes the key.

  bool Empty() const { return !deleteAllFirst && keys.empty(); }

  /// Adds changes that were made after these.
  void Append(PrefChanges later) {
    if (later.deleteAllFirst) {
      *this = std::move(later);
      return;
    }
    for (auto& [key, value] : later.keys) keys.insert_or_assign(key, std::move(value));
  }
};

}  // namespace kb
