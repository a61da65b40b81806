// Local stand-ins for the services that a phone would provide. Nothing they do leaves the machine, except a
// link that is opened.
#pragma once

#include <filesystem>
#include <memory>

namespace kb {

class Advertising;
class Analytics;
class Links;
class RemoteValues;
class SignIn;
class Permissions;
class Toasts;
class World;

/// The order of their screens, which lie over the game's.
inline constexpr int kBannerOrder = 900, kSystemCardOrder = 910, kToastOrder = 920;

/// A placeholder card and a slim banner.
std::unique_ptr<Advertising> MakePlaceholderAds();
/// One JSON line an event in analytics.jsonl, which becomes analytics.1.jsonl at 1 MiB.
std::unique_ptr<Analytics> MakeAnalyticsFile(const std::filesystem::path& dataFolder);
/// The numbers of remote.json in the data folder, or else of the shipped one.
std::unique_ptr<RemoteValues> MakeRemoteFile(const std::filesystem::path& dataFolder);
std::unique_ptr<Toasts> MakeToasts();
/// Unless it `opens` them, it only logs them.
std::unique_ptr<Links> MakeLinks(bool opens);
std::unique_ptr<SignIn> MakeLocalProfile();
/// Asks on the screen, and remembers what the player allows.
std::unique_ptr<Permissions> MakePermissionPrompt();

/// Provides them all, and their StandInConditions. The world needs its Device, Prefs and Interface.
void AddStandIns(World& world, const std::filesystem::path& dataFolder, bool opensLinks);

}  // namespace kb
