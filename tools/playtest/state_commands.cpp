// Commands about what lies behind the screen: preferences, the player record, objects and health figures.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "commands.h"
#include "core/record/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"

namespace kb::playtest {
namespace {

// A key that is not stored gives null, so `expect pref KEY null` holds for a missing preference.
Json Pref(const std::string& key) {
  const std::optional<PrefValue> value = Service<Prefs>().Find(key);
  if (!value) return nullptr;
  if (const float* number = std::get_if<float>(&*value)) return ToJsonNumber(*number);
  return std::visit([](const auto& held) { return Json(held); }, *value);
}

Json Record() {
  if (!Data_Manager::Instance) Fail("there is no player record");
  // The record is turned into text and parsed back, which gives Field a tree to walk by path.
  return Json::parse(ToJson(Data_Manager::Instance->data));
}

float ResidentMebibytes() {
  long totalPages = 0, residentPages = 0;
  // The first two figures in statm are the total and the resident size, both in pages. If the file
  // cannot be opened, both stay 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  // Pages become bytes, then mebibytes: 25600 pages of 4096 bytes give 100.
  return static_cast<float>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

float PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kibibytes, so one division is enough: 204800 gives 200.
  return static_cast<float>(usage.ru_maxrss) / 1024;
}

// The keys are also the field names that `expect stats` looks up, so renaming one breaks the
// scripts that use it.
Json Stats(const World& world) {
  return {
      {"time_scale", ToJsonNumber(world.time.scale)},
      {"master_volume", ToJsonNumber(Service<Audio>().masterVolume)},
      {"objects", world.ObjectCount()},
      {"skipped_steps", world.SkippedSteps()},
      {"missing_resources", world.resources.MissingCount()},
      {"missing_glyphs", Service<Interface>().MissingGlyphs()},
      {"errors_logged", log::ErrorCount()},
      {"last_load_ms", ToJsonNumber(world.LastLoadMilliseconds())},
      {"rss_mib", ToJsonNumber(ResidentMebibytes())},
      {"peak_mib", ToJsonNumber(PeakMebibytes())},
  };
}

/// The member at a path such as "list_unlock.items.2.unlock".
Json Field(const Json& record, const std::string& path) {
  // The path becomes a JSON pointer: "items.2.unlock" turns into "/items/2/unlock", where 2 is an
  // index if `items` is an array. A key that itself contains a dot cannot be reached.
  std::string steps = "/" + path;
  std::ranges::replace(steps, '.', '/');
  const Json::json_pointer pointer(steps);
  if (!record.contains(pointer)) Fail("there is no field '{}'", path);
  return record.at(pointer);
}

/// `word` is read as a value of the same kind as `actual`.
void ExpectValue(const std::string& name, const Json& actual, const std::string& word) {
  // Text is compared as written, without quotes. Any other word is parsed as JSON, and one that
  // does not parse gives a discarded value, which equals nothing and so ends in the mismatch
  // message below.
  const Json wanted =
      actual.is_string() ? Json(word) : Json::parse(word, nullptr, /*allow_exceptions=*/false);
  const bool bothFloats = actual.is_number_float() && wanted.is_number();
  // Both sides are narrowed to float because a decimal such as 0.1 differs between float and
  // double. A whole number also matches: the word 1 equals a stored 1.0.
  const bool same = bothFloats ? actual.get<float>() == wanted.get<float>() : actual == wanted;
  if (!same) Fail("{} is {}, not {}", name, ToText(actual), word);
}

Json Set(Rig&, Arguments arguments) {
  constexpr double kLargestFloat = std::numeric_limits<float>::max();
  const std::string &key = arguments[0], &kind = arguments[1], &value = arguments[2];
  Prefs& prefs = Service<Prefs>();
  if (kind == "int") {
    prefs.SetInt(key, ToInt(value));
  } else if (kind == "float") {
    // The bounds keep the number within what a float can hold, as converting a larger double is
    // undefined.
    prefs.SetFloat(key, static_cast<float>(ToNumber(value, -kLargestFloat, kLargestFloat)));
  } else if (kind == "text") {
    prefs.SetString(key, value);
  } else {
    Fail("'{}' is not int, float or text", kind);
  }
  return {};
}

Json PrintPref(Rig&, Arguments arguments) { return Pref(arguments[0]); }

Json PrintKeys(Rig& rig, Arguments) { return rig.driver.keysRead; }

Json PrintRecord(Rig&, Arguments) { return Record(); }

Json PrintStats(Rig& rig, Arguments) { return Stats(rig.driver.GetWorld()); }

Json PrintTagged(Rig& rig, Arguments arguments) {
  // Starts as an array so that a tag nobody carries prints [] and not null.
  Json objects = Json::array();
  for (const Object* object : rig.driver.GetWorld().FindTagged(arguments[0])) {
    const Vec3 place = object->Position();
    objects.push_back({{"name", object->name},
                       {"position", {ToJsonNumber(place.x), ToJsonNumber(place.y), ToJsonNumber(place.z)}},
                       {"yaw", ToJsonNumber(object->Euler().y)}});
  }
  return objects;
}

Json ExpectPref(Rig&, Arguments arguments) {
  ExpectValue(arguments[0], Pref(arguments[0]), arguments[1]);
  return {};
}

Json ExpectRecord(Rig&, Arguments arguments) {
  ExpectValue(arguments[0], Field(Record(), arguments[0]), arguments[1]);
  return {};
}

Json ExpectStats(Rig& rig, Arguments arguments) {
  ExpectWithin(Stats(rig.driver.GetWorld()), arguments);
  return {};
}

}  // namespace

// Both bounds are inclusive, so a field of 5 passes for 5..5. A boolean counts as 0 or 1, which
// lets `1 1` ask for true. A field that is neither number nor boolean makes `get` throw, and
// RunLines answers that as a failure.
void ExpectWithin(const Json& object, Arguments arguments) {
  const double min = ToNumber(arguments[1]), max = ToNumber(arguments[2]);
  const Json field = Field(object, arguments[0]);
  const double value = field.is_boolean() ? field.get<bool>() : field.get<double>();
  if (value < min || value > max) Fail("{} is {}, not within {}..{}", arguments[0], value, min, max);
}

// Each parameter text names as many words as its handler reads: `set` uses arguments 0 to 2, and
// `expect stats` hands all three of its own to ExpectWithin.
std::vector<Command> StateCommands() {
  return {
      {.name = "set", .parameters = "KEY int|float|text VALUE", .run = Set, .launches = false},
      {"print pref", "KEY", PrintPref},
      {"print keys", "", PrintKeys},
      {"print record", "", PrintRecord},
      {"print stats", "", PrintStats},
      {"print tagged", "TAG", PrintTagged},
      {"expect pref", "KEY VALUE", ExpectPref},
      {"expect record", "FIELD VALUE", ExpectRecord},
      {"expect stats", "FIELD MIN MAX", ExpectStats},
  };
}

}  // namespace kb::playtest
