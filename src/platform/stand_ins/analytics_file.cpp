// Analytics that stay on this machine, in a file of the data folder.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/scene/wall_clock.h"
#include "engine/services/analytics.h"
#include "platform/stand_ins/conditions.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

using Json = nlohmann::ordered_json;

// Together with the one older file that is kept, this bounds the space that the events take.
constexpr std::uintmax_t kLargestFile = 1 << 20;  // bytes

class AnalyticsFile : public Analytics {
 public:
  explicit AnalyticsFile(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

  void CheckDependencies(std::function<void(bool)> done) override {
    // The switch is read when the answer is given, not when it is asked for.
    Conditions().AnswerLater([done = std::move(done)] { done(!Conditions().analyticsFail); });
  }

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    Json line{{"event", name}};
    // An event without parameters gets no "parameters" key at all. The JSON type keeps the order
    // of insertion, so the event's name comes first in its line.
    for (const AnalyticsParameter& parameter : parameters)
      std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    Append(std::move(line));
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    Append({{"property", name}, {"value", value}});
  }

  // Marks only the lines written from now on; until it is called they carry an empty user.
  void SetUserId(const std::string& id) override { user = id; }

 private:
  void Append(Json line) {
    // An empty folder turns recording off.
    if (folder.empty() || Conditions().analyticsFail) return;
    line["user"] = user;
    line["time"] = FormatDate(UtcNow());
    // An indent of -1 keeps the record on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::filesystem::path path = folder / "analytics.jsonl";
    std::error_code error;
    // Tested before writing: 1,048,500 bytes and a line of 100 would pass 1,048,576, so the full
    // file is moved aside first, replacing the older one. If there is no file yet, `error` is set
    // and nothing is moved.
    if (const auto size = std::filesystem::file_size(path, error);
        !error && size + text.size() > kLargestFile)
      std::filesystem::rename(path, folder / "analytics.1.jsonl", error);
    std::ofstream file(path, std::ios::app);
    // The exchange runs only after a failed write, so the trouble is logged once and not for each
    // event.
    if (!(file << text << std::flush) && !std::exchange(troubleReported, true))
      log::Info("Analytics events are dropped: {} cannot be written", path.filename().string());
  }

  std::filesystem::path folder;
  std::string user;
  bool troubleReported = false;
};

}  // namespace

std::unique_ptr<Analytics> MakeAnalyticsFile(const std::filesystem::path& dataFolder) {
  return std::make_unique<AnalyticsFile>(dataFolder);
}

}  // namespace kb
