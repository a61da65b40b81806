/*
 * Picks a random game for an advertising space, shows that game's child and remembers the number,
 * so that a later tap opens the matching store page. Two counters hold the picks: one for a level
 * list's second icon, the other shared by the rest. A space must therefore be filled before its
 * tap is handled, and filling another space that shares the counter changes where the tap leads.
 */
#include "parking/menu/house_ads.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/services/links.h"

namespace kb::Parking {
namespace {

/// A level list's two icons never show the same game: each has one half of them.
constexpr int kHalf = ADS::kGames / 2;

// The pick is returned even if the space isn't wired, so the caller's counter still gets a valid
// game.
int Put(const AdSpace& space, int first, int end) {
  const int game = World::Current().random.Int(first, end);
  if (!Wired(space)) return game;
  for (int i = 0; i < std::ssize(space->Children()); ++i) space->Children()[i]->SetActive(i == game);
  return game;
}

bool InAMode() { return MainMenu::current_mode >= 1 && MainMenu::current_mode <= kModeCount; }

}  // namespace

void ADS::Fill(const AdSpace& space) { adcounter = Put(space, 0, kGames); }

void ADS::Fill(const AdBanner& banner) {
  Fill(banner.picture);
  if (Wired(banner.background)) banner.background->color = ad_bg_color[adcounter == 2 ? 0 : 1];
}

void ADS::ad_icon_levels1() {
  // With four games, this icon draws from 0 and 1 and the second from 2 and 3.
  if (InAMode()) adcounter = Put(main_ad_icon_levels[MainMenu::current_mode - 1][0], 0, kHalf);
  ad_icon_levels2();
}

void ADS::ad_icon_levels2() {
  if (InAMode()) ad_counter_level = Put(main_ad_icon_levels[MainMenu::current_mode - 1][1], kHalf, kGames);
}

void ADS::static_ad_full() {
  Fill(static_ad_image_base);
  if (!Wired(cross_btn)) return;
  cross_btn->pivot = cross_btn->anchor = adcounter < kHalf ? anchor::kTopLeft : anchor::kTopRight;
}

void ADS::Play_links_levels() const {
  // The counter starts at 0, below the second icon's half, so a tap before that icon is filled
  // opens nothing.
  if (ad_counter_level >= kHalf) OpenStore(ad_counter_level, "cariconlevel");
}

void ADS::OpenStore(int game, std::string_view placement) const {
  if (game < 0 || game >= kGames) return;
  std::string url = storePages[game];
  if (!url.empty())
    url += fmt::format("{}referrer=utm_source%3D{}", url.find('?') == url.npos ? '?' : '&', placement);
  Outside<Links>().OpenUrl(url);
}

}  // namespace kb::Parking
