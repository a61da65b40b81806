// The preference store: ints, floats and texts by key, kept from one run to the next.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"
#include "engine/scene/system.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/pref_values.h"

namespace kb {

class PrefWriter;

/// The game reads and sets values in memory and never waits for the disk. Whatever a frame changed
/// is written by a background thread within a second, all in one transaction, so that a crash
/// cannot keep half of a purchase. Trouble with the disk is logged once and play goes on.
class Prefs : public System {
 public:
  static constexpr std::string_view kFileName = "prefs.db";

  /// Opens the store in `folder`, creating both if need be; with no folder, values last for this
  /// run only. Throws `FolderInUse` when another copy of the game has the folder.
  explicit Prefs(const std::filesystem::path& folder = {});
  ~Prefs() override;

  /// A key that is absent, or holds another kind of value, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// The value under `key`, of whichever kind it is.
  std::optional<PrefValue> Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Read(key) != nullptr; }

  void SetInt(std::string_view key, int value);
  /// Adds to the int under `key`, read as GetInt reads it, and stops at the ends of an int. Returns the sum.
  int AddToInt(std::string_view key, int amount);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes everything set so far and waits for it; false if the disk refused. The platform calls
  /// this after the pause and quit handlers, when there may be no further frame.
  bool Commit();

  void EndFrame() override;

  Signal<std::string_view> keyRead;  ///< Whether or not the key is there.

 private:
  const PrefValue* Read(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  void HandOverChanges();

  PrefValues values;
  PrefChanges frameChanges;
  std::optional<FolderLock> lock;      // Outlives the writer.
  std::unique_ptr<PrefWriter> writer;  // Empty when there is no folder.
};

}  // namespace kb
