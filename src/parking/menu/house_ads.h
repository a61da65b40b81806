// The parking mode's advertisements for four other games. Each panel that opens shows one at random, and a
// tap on it opens that game's store page.
#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "parking/menu/main_menu.h"

namespace kb::Parking {

/// A place for an advertisement: an object with one child for each game, of which one is shown.
using AdSpace = Ref<Object>;

/// One that lies on a coloured background.
struct AdBanner {
  AdSpace picture;
  Ref<Image> background;
};

class ADS : public Component {
 public:
  static constexpr int kGames = 4;
  static inline Ref<ADS> ads;

  // Known as soon as it is built, so that a resume or a delayed call before its first frame finds it.
  ADS() { ads = this; }

  std::array<std::string, kGames> storePages;
  std::array<Color, 2> ad_bg_color;  ///< Behind the third game, and behind the others.

  AdSpace main_ad_image_quit, main_ad_image_settings;
  AdBanner main_ad_image_mode;
  std::array<std::array<AdSpace, 2>, kModeCount> main_ad_icon_levels;
  AdBanner pause_base_image, complete_base_image, fail_base_image;
  AdSpace static_ad_image_base;
  Ref<Widget> cross_btn;

  int adcounter = 0;         ///< The game picked last, anywhere but on a list's second icon.
  int ad_counter_level = 0;  ///< That icon's.

  void ad_icon() { Fill(main_ad_image_quit); }
  void ad_icon_modes() { Fill(main_ad_image_mode); }
  void ad_icon_settings() { Fill(main_ad_image_settings); }
  void ad_icon_levels1();
  void ad_icon_levels2();
  void pause_ad_banner() { Fill(pause_base_image); }
  void complete_ad_banner() { Fill(complete_base_image); }
  void fail_ad_banner() { Fill(fail_base_image); }
  void static_ad_full();

  void Play_links_levels() const;
  void Play_links_levels_1() const { OpenStore(adcounter, "cariconlevel"); }
  void Play_links_quit() const { OpenStore(adcounter, "carquit"); }
  void Play_links_mode() const { OpenStore(adcounter, "carmode"); }
  void Play_links_setting() const { OpenStore(adcounter, "cariconsetting"); }
  void Play_links_panels() const { OpenStore(adcounter, "carpanels"); }
  void Play_links_static_ad() const { OpenStore(adcounter, "carstatic"); }

 private:
  void Fill(const AdSpace& space);
  void Fill(const AdBanner& banner);
  void OpenStore(int game, std::string_view placement) const;
};

}  // namespace kb::Parking
