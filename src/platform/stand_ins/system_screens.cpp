// What a phone's system would draw over the game: toasts and the prompt for a permission.

#include "engine/services/storage_permission.h"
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

class PermissionPrompt : public StoragePermission {
 public:
  bool IsGranted() const override {
    return !Conditions().permissionFails && Service<Prefs>().GetInt(kGrantedKey) != 0;
  }

  void Request(std::function<void(bool)> done) override {
    if (IsGranted() || Conditions().permissionFails)
      return Conditions().AnswerLater([this, done = std::move(done)] { done(IsGranted()); });
    waiting.push_back(std::move(done));
    if (waiting.size() > 1) return;
    auto choices = kit::Row({
        kit::Button("Deny")
            .Name("PermissionDeny")
            .Key(KeyRole::kBack)
            .OnClick("Permission.Deny", [this] { Answer(false); }),
        kit::PrimaryButton("Allow")
            .Name("PermissionAllow")
            .OnClick("Permission.Allow", [this] { Answer(true); }),
    });
    auto question = kit::Text("Allow this game to read the device's storage?", theme::kHeading);
    prompt = kit::Screen("Permission", {kit::Modal({question, choices})}, kSystemCardOrder).Build();
    prompt->KeepAcrossScenes();
  }

 private:
  static constexpr std::string_view kGrantedKey = "Device_StoragePermission";

  void Answer(bool granted) {
    if (granted) Service<Prefs>().SetInt(kGrantedKey, 1);
    prompt->Destroy();
    for (const auto& done : std::exchange(waiting, {})) done(granted);
  }

  std::vector<std::function<void(bool)>> waiting;
  Ref<Object> prompt;
};

}  // namespace

std::unique_ptr<Toasts> MakeToasts() { return std::make_unique<ScreenToasts>(); }

std::unique_ptr<StoragePermission> MakePermissionPrompt() { return std::make_unique<PermissionPrompt>(); }

}  // namespace kb
