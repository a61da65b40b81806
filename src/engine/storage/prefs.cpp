/*
 * Answers reads from a map in memory and notes changes a second time, as a set bound for the disk.
 * The file is read once, in the constructor. EndFrame passes the frame's set to the writer's
 * thread; Commit passes it too, then writes on the calling thread and waits. Without a folder
 * there is no writer, and the sets are dropped.
 */
#include "engine/storage/prefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/storage/pref_writer.h"

namespace kb {
namespace {

template <class T>
T ValueOr(const PrefValue* stored, const T& fallback) {
  const T* value = std::get_if<T>(stored);
  return value ? *value : fallback;
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(folder, reportedByTheFirstWrite);
  // Taken before Load, which may rename a damaged file that another copy still has open.
  lock.emplace(folder);
  PrefFile file(folder / kFileName);
  values = file.Load();
  writer = std::make_unique<PrefWriter>(std::move(file));
}

Prefs::~Prefs() { Commit(); }

int Prefs::GetInt(std::string_view key, int fallback) const { return ValueOr(Read(key), fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) const { return ValueOr(Read(key), fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(Read(key), std::string(fallback));
}

std::optional<PrefValue> Prefs::Find(std::string_view key) const {
  const PrefValue* value = Read(key);
  return value ? std::optional(*value) : std::nullopt;
}

// Set and DeleteKey search `values` themselves, so they emit no keyRead; AddToInt does, through
// GetInt.
const PrefValue* Prefs::Read(std::string_view key) const {
  keyRead.Emit(key);
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

int Prefs::AddToInt(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits: 2147483647 + 1 makes 2147483648, which is clamped back to 2147483647.
  const int sum = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{GetInt(key)} + amount, Limits::min(), Limits::max()));
  SetInt(key, sum);
  return sum;
}
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  // An empty value stands for a deletion on disk. It is noted before the erase, which ends the
  // life of found->first.
  frameChanges.keys[found->first].reset();
  values.erase(found);
}

void Prefs::DeleteAll() {
  values.clear();
  // Earlier changes are moot once all is deleted; keys set afterwards are written after the
  // deletion.
  frameChanges.keys.clear();
  frameChanges.deleteAllFirst = true;
}

bool Prefs::Commit() {
  HandOverChanges();
  return !writer || writer->Flush();
}

void Prefs::EndFrame() { HandOverChanges(); }

void Prefs::Set(std::string_view key, PrefValue value) {
  // Setting the same value on every frame must not keep the disk busy.
  const auto found = values.find(key);
  // The kind counts too: an int 1 over a float 1 is a change.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), value);
  frameChanges.keys.insert_or_assign(std::string(key), std::move(value));
}

void Prefs::HandOverChanges() {
  PrefChanges changes = std::exchange(frameChanges, {});
  if (writer && !changes.Empty()) writer->Submit(std::move(changes));
}

}  // namespace kb
