// Remote values whose server is a file: one JSON object of numbers.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/services/device.h"
#include "engine/services/remote_values.h"
#include "platform/stand_ins/conditions.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

// Fetching takes longer than the other answers here, which come after one frame.
constexpr int kFetchFrames = 5;
constexpr const char* kFileName = "remote.json";

// A file that is absent or malformed, or holds something other than numbers, makes the parser
// throw; that becomes an empty result and a warning.
std::optional<RemoteValues::Values> ReadValues(const std::filesystem::path& path) {
  try {
    return nlohmann::json::parse(std::ifstream(path)).get<RemoteValues::Values>();
  } catch (const std::exception& error) {
    log::Warn("{} is not an object of numbers: {}", path.string(), error.what());
    return std::nullopt;
  }
}

// Values pass through two stages: `Fetch` reads them into `fetched`, and `Get` does not see them
// until `Activate` copies them to `active`. A running game thus keeps its numbers until it asks
// for the new ones.
class RemoteFile : public RemoteValues {
 public:
  explicit RemoteFile(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

  void CheckDependencies(std::function<void(bool)> done) override {
    Conditions().AnswerLater([done = std::move(done)] { done(!Conditions().remoteFails); });
  }

  void SetDefaults(Values values) override { defaults = std::move(values); }

  void Fetch(std::function<void(FetchResult)> done) override {
    Conditions().AnswerLater(
        [this, done = std::move(done)] {
          // Network and switch are looked at when the answer falls due, so a change during the
          // wait still counts.
          const bool reachable = Service<Device>().networkReachable && !Conditions().fetchFails;
          const std::optional<Values> values = reachable ? ReadValues(Path()) : std::nullopt;
          // A failed fetch leaves the values of the last good one in place.
          if (values) fetched = *values;
          done({values ? FetchResult::Status::kSuccess : FetchResult::Status::kError, UtcNow()});
        },
        kFetchFrames);
  }

  void Activate(std::function<void()> done) override {
    Conditions().AnswerLater([this, done = std::move(done)] {
      // Replaces the whole set, so a key that the new file lacks goes back to its default. With
      // nothing fetched yet, the set is empty and the defaults hold.
      active = fetched;
      done();
    });
  }

  double Get(const std::string& key) const override {
    // An active value wins over a default, and a key known to neither reads as 0.
    if (active.contains(key)) return active.at(key);
    return defaults.contains(key) ? defaults.at(key) : 0;
  }

 private:
  // Chosen again at each fetch, so a file put into the data folder during play is found by the
  // next one.
  std::filesystem::path Path() const {
    std::error_code ignored;
    // With an error code, a folder that cannot be examined does not throw but counts as having no
    // file.
    const bool own = !folder.empty() && std::filesystem::exists(folder / kFileName, ignored);
    return own ? folder / kFileName : AssetPath(kFileName);
  }

  std::filesystem::path folder;
  Values defaults, fetched, active;
};

}  // namespace

std::unique_ptr<RemoteValues> MakeRemoteFile(const std::filesystem::path& dataFolder) {
  return std::make_unique<RemoteFile>(dataFolder);
}

}  // namespace kb
