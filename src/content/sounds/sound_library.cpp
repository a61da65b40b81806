/*
 * Registers the game's clips as resources whose sound is made on demand. A table pairs names with
 * functions that return a clip, and three loops add the numbered variants. Both go through one
 * local helper, which adds the path prefix and wraps the maker in a factory, so registering costs
 * no synthesis.
 */
#include "content/sounds/sound_library.h"

#include <fmt/format.h>

#include "art/sound/music.h"
#include "art/sound/sounds.h"
#include "engine/assets/assets.h"
#include "engine/scene/resources.h"

namespace kb {
namespace {

// Variants are numbered from 1 up to and including these counts, so raising one also needs a
// generator that accepts the new number.
constexpr int kGearShifts = 3;
constexpr int kCrashes = 4;
constexpr int kCries = 3;

// The makers are plain function pointers; the music lambdas convert to them because they capture
// nothing. Some names share a maker, such as "Three", "Two" and "One" with "Countdown", but each
// name is still a resource with a clip of its own.
constexpr std::pair<const char*, AudioClip (*)()> kSounds[] = {
    {"EngineOn", sound::EngineOn},
    {"EngineOff", sound::EngineOff},
    {"EngineIdle", sound::EngineIdle},
    {"Reverse", sound::Reverse},
    {"Wind", sound::Wind},
    {"Brake", sound::Brake},
    {"Skid", sound::Skid},
    {"Offroad", sound::Offroad},
    {"Turbo", sound::Turbo},
    {"Booster", sound::Booster},
    {"Horn", sound::Horn},
    {"RimScrape", sound::RimScrape},
    {"Alarm", sound::Alarm},
    {"Indicator", sound::Indicator},
    {"EngineStart", sound::EngineStart},
    {"Bump", sound::Bump},
    {"Blowout", sound::Blowout},
    {"BoosterStart", sound::BoosterStart},
    {"Backfire", sound::Backfire},
    {"Explosion", sound::Explosion},
    {"Splash", sound::Splash},
    {"Smash", sound::Smash},
    {"Whoosh", sound::Whoosh},
    {"Door", sound::Door},
    {"Wrench", sound::Wrench},
    {"Spray", sound::Spray},
    {"Shutter", sound::Shutter},
    {"GravityLoopUp", sound::GravityLoopUp},
    {"GravityLoop", sound::GravityLoop},
    {"GravityDown", sound::GravityDown},
    {"Click", sound::Click},
    {"GeneralClick", sound::Click},
    {"Back", sound::Back},
    {"Tick", sound::Tick},
    {"Denied", sound::Denied},
    {"Notice", sound::Notice},
    {"Purchase", sound::Purchase},
    {"Coin", sound::Coin},
    {"Cash", sound::Cash},
    {"Diamond", sound::Diamond},
    {"Reward", sound::Reward},
    {"Repair", sound::Repair},
    {"Countdown", sound::Countdown},
    {"Three", sound::Countdown},
    {"Two", sound::Countdown},
    {"One", sound::Countdown},
    {"SpeedCaptured", sound::Shutter},
    {"Go", sound::Go},
    {"Checkpoint", sound::Checkpoint},
    {"Win", sound::Win},
    {"Lose", sound::Lose},
    {"MenuMusicIntro", [] { return MakeIntro(AssetValue::Load("music/menu.json")); }},
    {"MenuMusic", [] { return MakeTune(AssetValue::Load("music/menu.json")); }},
    {"DriveMusic", [] { return MakeTune(AssetValue::Load("music/drive.json")); }},
};

}  // namespace

void DefineSounds(Resources& resources) {
  const auto define = [&](const std::string& name, auto make) {
    // The factory runs after this function has returned, so it holds `make` by value; a reference
    // would dangle.
    resources.Define<AudioClip>("Audios/" + name, [make] { return std::make_shared<AudioClip>(make()); });
  };
  for (const auto& [name, make] : kSounds) define(name, make);
  // `i` is copied into each maker, which fixes its variant: "Audios/GearShift2" calls
  // GearShift(2).
  for (int i = 1; i <= kGearShifts; ++i)
    define(fmt::format("GearShift{}", i), [i] { return sound::GearShift(i); });
  // The slash keeps these under "Audios/CrashHuman/", apart from the "Audios/Crash1" style of name
  // below.
  for (int i = 1; i <= kCries; ++i) define(fmt::format("CrashHuman/{}", i), [i] { return sound::Cry(i); });
  for (int i = 1; i <= kCrashes; ++i) define(fmt::format("Crash{}", i), [i] { return sound::Crash(i); });
}

}  // namespace kb
