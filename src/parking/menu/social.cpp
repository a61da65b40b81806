// Coins for a visit to each social network, paid once when the player comes back from it.
#include "engine/services/links.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "parking/menu/main_menu.h"
#include "parking/shop/modifications.h"

namespace kb::Parking {
namespace {

constexpr std::chrono::seconds mainTIme{2};  // A visit must last longer than this.

struct Network {
  // A reference to the menu's static flag, so clearing it through this table clears the flag
  // itself.
  bool& pending;
  std::string_view paidKey;
};

/// In the order in which pending rewards are settled.
const Network kNetworks[] = {{MainMenu::istwitter, "TwitterClicked"},
                             {MainMenu::isfacebook, "FacebookClicked"},
                             {MainMenu::ishare, "SHARECLICEKD"},
                             {MainMenu::isyoutube, "YOUTUBEClicked"}};

const Network* FirstPending() {
  const auto found = std::ranges::find_if(kNetworks, [](const Network& network) { return network.pending; });
  return found == std::end(kNetworks) ? nullptr : found;
}

void Enable(std::initializer_list<Ref<Button>> buttons, bool enabled) {
  for (const Ref<Button>& button : buttons) button->interactable = enabled;
}

}  // namespace

// A network's command switches off the buttons of the other rewards and marks its own as pending;
// the coins are paid only in FinalTwitterTimer, after the player returns.
void MainMenu::SocialCommand(std::string_view command) {
  if (command == "youtube") {
    Enable({fb_btn2, twitter_btn, share_btn, free_btn}, false);
  } else if (command == "facebook") {
    Enable({twitter_btn, share_btn, free_btn, yt_btn_2}, false);
  } else if (command == "twitter") {
    Enable({fb_btn2, share_btn, free_btn, yt_btn_2}, false);
  } else if (command == "share") {
    Enable({twitter_btn, fb_btn2, free_btn, yt_btn_2}, false);
  } else if (command == "rcoins") {
    Enable({twitter_btn, fb_btn2, share_btn, yt_btn, yt_btn_2}, false);
    isyoutube = false;
  } else {
    // An unknown command leaves before the flags are touched, so an unrelated button doesn't
    // cancel a pending reward.
    return;
  }
  if (free_coins_panel->Active()) Show(visit_reminder);
  istwitter = command == "twitter";
  isfacebook = command == "facebook";
  ishare = command == "share";
  if (command == "youtube") isyoutube = true;
  if (command != "share" && command != "rcoins") Outside<Links>().Open(std::string(command));
}

void MainMenu::OfferUnpaidNetworks() {
  // The numbers passed below are positions in kNetworks; reordering that table would tie buttons
  // to the wrong paid keys.
  const auto unpaid = [](int network) { return Service<Prefs>().GetInt(kNetworks[network].paidKey) == 0; };
  Enable({twitter_btn}, unpaid(0));
  Enable({fb_btn, fb_btn2}, unpaid(1));
  Enable({share_btn}, unpaid(2));
  Enable({yt_btn, yt_btn_2}, unpaid(3));
  Enable({free_btn}, true);
}

// The clock starts only if a reward is pending, so leaving the game for another reason pays
// nothing on return.
void MainMenu::OnPause() {
  away = FirstPending() != nullptr;
  if (away) InitilizeTwitterTimer();
}

void MainMenu::OnResume() {
  // Clearing the mark while reading it means that a second resume without a new pause can't pay
  // again.
  if (std::exchange(away, false)) FinalTwitterTimer();
}

void MainMenu::InitilizeTwitterTimer() { startTime = UtcNow(); }

void MainMenu::FinalTwitterTimer() {
  // A visit of exactly two seconds is still too short; one of three seconds earns the 100 coins.
  if (UtcNow() - startTime <= mainTIme) {
    isfacebook = istwitter = ishare = false;
    return;
  }
  Modifications::modify->AddCoins(kSocialReward);
  // One return settles one network, the first pending in table order. Its paid key is written
  // before the buttons are refreshed, so its own button goes dark while the other unpaid ones,
  // switched off by SocialCommand, come back.
  if (const Network* network = FirstPending()) {
    network->pending = false;
    Service<Prefs>().SetInt(network->paidKey, 1);
    OfferUnpaidNetworks();
  }
}

}  // namespace kb::Parking
