// Links, handed to the desktop's browser or mail program.

#include <SDL.h>

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/services/links.h"
#include "engine/services/toasts.h"
#include "platform/stand_ins/conditions.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

// Accepts two schemes, in lower case, and refuses blanks and control characters. The letters are
// taken as unsigned, since bytes above 127 could otherwise be negative and count as blanks.
bool IsSafe(std::string_view url) {
  const bool plain = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
  return plain && (url.starts_with("https://") || url.starts_with("mailto:"));
}

class DesktopLinks : public Links {
 public:
  explicit DesktopLinks(bool reallyOpens) : opens(reallyOpens) {}

  void Open(const std::string& target) override {
    log::Info("Link: {}", target);
    const AssetValue links = AssetValue::Load("config.json")["links"];
    // A name that the config lacks becomes an empty address, which `OpenUrl` reports as not
    // available yet.
    OpenUrl(links.Has(target) ? links[target].Text() : "");
  }

  void OpenUrl(const std::string& url) override {
    if (url.empty()) return Outside<Toasts>().Show("This link is not available yet");
    // The order matters: SDL gets the address only after it has passed the checks. When `opens` is
    // false SDL is not called, and the link counts as opened.
    if (IsSafe(url) && !Conditions().linksFail && (!opens || SDL_OpenURL(url.c_str()) == 0))
      return log::Info("Opening {}", url);
    log::Warn("Cannot open {}", url);
    Outside<Toasts>().Show("The link could not be opened");
  }

 private:
  bool opens;
};

}  // namespace

std::unique_ptr<Links> MakeLinks(bool opens) { return std::make_unique<DesktopLinks>(opens); }

}  // namespace kb
