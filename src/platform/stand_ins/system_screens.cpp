// What a phone's system would draw over the game: toasts and the prompt for a permission.

#include <fmt/format.h>

#include <map>

#include "engine/services/permissions.h"
#include "engine/services/toasts.h"
#include "engine/storage/prefs.h"
#include "engine/ui/kit.h"
#include "platform/stand_ins/conditions.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

class ScreenToasts : public Toasts {
 public:
  void Show(std::string_view message) override {
    if (Conditions().toastsFail) return;
    if (toast) toast->Owner().Destroy();
    auto pill = kit::Chip({kit::Text(std::string(message), theme::kButton).Tint(theme::kInk)})
                    .Tint(theme::kText)
                    .Padding(32, 16)
                    .Set(&Image::shadow, 12)
                    .At(anchor::kBottom, {0, 120})
                    .PopIn();
    kit::Screen("Toast", {pill}, kToastOrder).Bind(toast).Build().KeepAcrossScenes();
    toast->StartRoutine(Leave(toast));
  }

 private:
  static constexpr Seconds kReadingTime = 2;

  // Real time, so that a toast also leaves while the game is paused.
  static Routine Leave(Ref<Widget> screen) {
    co_await Wait(kReadingTime, Clock::kReal);
    co_await tween::Alpha(screen, 0, theme::kTransitionTime, Clock::kReal);
    screen->Owner().Destroy();
  }

  Ref<Widget> toast;
};

constexpr std::string_view kStorage = "android.permission.READ_EXTERNAL_STORAGE";
/// Where a grant of the storage was kept before each permission was remembered by its name.
constexpr std::string_view kEarlierStorageKey = "Device_StoragePermission";

/// What the system says that a permission allows.
std::string Purpose(std::string_view permission) {
  static const std::map<std::string_view, std::string_view> kPurposes{
      {kStorage, "to read the device's storage"}};
  const auto known = kPurposes.find(permission);
  return known != kPurposes.end() ? std::string(known->second) : fmt::format("the permission {}", permission);
}

/// Asks for one request's permissions at a time, and remembers each that the player allows.
class PermissionPrompt : public Permissions {
 public:
  bool IsGranted(std::string_view permission) const override {
    if (Conditions().permissionFails) return false;
    const Prefs& prefs = Service<Prefs>();
    return prefs.GetInt(GrantedKey(permission)) != 0 ||
           (permission == kStorage && prefs.GetInt(kEarlierStorageKey) != 0);
  }

  void Request(std::vector<std::string> permissions, Answer granted, Answer denied) override {
    Pending request{std::move(permissions), std::move(granted), std::move(denied)};
    if (!NeedsAsking(request))
      return Conditions().AnswerLater([this, request = std::move(request)] { Settle(request, false); });
    waiting.push_back(std::move(request));
    if (!asking) AskNext();
  }

 private:
  struct Pending {
    std::vector<std::string> permissions;
    Answer granted, denied;
  };

  static std::string GrantedKey(std::string_view permission) {
    return fmt::format("Device_Granted_{}", permission);
  }

  bool NeedsAsking(const Pending& request) const {
    return !Conditions().permissionFails &&
           !std::ranges::all_of(request.permissions, [this](const auto& one) { return IsGranted(one); });
  }

  /// Shows the prompt for the first request that still needs one, and answers those before it at once.
  void AskNext() {
    while (!waiting.empty() && !NeedsAsking(waiting.front())) Settle(TakeFirst(), false);
    if (waiting.empty()) return;
    std::vector<std::string> purposes;
    for (const std::string& permission : waiting.front().permissions) purposes.push_back(Purpose(permission));
    auto choices = kit::Row({
        kit::Button("Deny")
            .Name("PermissionDeny")
            .Key(KeyRole::kBack)
            .OnClick("Permission.Deny", [this] { Decide(false); }),
        kit::PrimaryButton("Allow")
            .Name("PermissionAllow")
            .OnClick("Permission.Allow", [this] { Decide(true); }),
    });
    auto question =
        kit::Text(fmt::format("Allow this game {}?", fmt::join(purposes, " and ")), theme::kHeading);
    prompt = kit::Screen("Permission", {kit::Modal({question, choices})}, kSystemCardOrder).Build();
    prompt->KeepAcrossScenes();
    asking = true;
  }

  void Decide(bool allowed) {
    prompt->SetActive(false);  // At once, as the next prompt may come up in this frame.
    prompt->Destroy();
    asking = false;
    Settle(TakeFirst(), allowed);
    if (!asking) AskNext();
  }

  Pending TakeFirst() {
    Pending first = std::move(waiting.front());
    waiting.erase(waiting.begin());
    return first;
  }

  void Settle(const Pending& request, bool allowed) {
    if (allowed) {
      for (const std::string& permission : request.permissions)
        Service<Prefs>().SetInt(GrantedKey(permission), 1);
    }
    for (const std::string& permission : request.permissions)
      (IsGranted(permission) ? request.granted : request.denied)(permission);
  }

  std::vector<Pending> waiting;
  Ref<Object> prompt;
  bool asking = false;
};

}  // namespace

std::unique_ptr<Toasts> MakeToasts() { return std::make_unique<ScreenToasts>(); }

std::unique_ptr<Permissions> MakePermissionPrompt() { return std::make_unique<PermissionPrompt>(); }

}  // namespace kb
