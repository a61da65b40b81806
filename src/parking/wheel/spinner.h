// The parking menu's fortune wheel: the spin and its prizes, the pointer that ticks against its pegs, and the
// whirr of its hub cap.
#pragma once

#include <array>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/ui/button.h"
#include "parking/shop/shop_items.h"

namespace kb::Parking {

/// Also the numbers of their panels, effects and sounds.
enum Prize { kCoinsPrize, kPaintPrize, kExtraSpinPrize, kRimPrize, kStickerPrize, kPrizeCount };

struct WheelSector {
  Degrees end;  ///< Clockwise from the wheel's top. It begins where the one before it ends.
  std::optional<Prize> prize;
};

inline constexpr WheelSector kWheelSectors[] = {{28.2f, kCoinsPrize},     {88.25f, kPaintPrize},
                                                {148, std::nullopt},      {209.4f, kExtraSpinPrize},
                                                {268.91f, kStickerPrize}, {328.61f, kRimPrize}};
inline constexpr ShopItem kPrizePaint{ShopTab::kPaint, 7}, kPrizeRim{ShopTab::kRims, 3},
    kPrizeSticker{ShopTab::kStickers, 6};
inline constexpr char kPegTag[] = "point";

/// What a wheel that has stopped at this angle, in 0..360, pays.
std::optional<Prize> PrizeAt(Degrees angle);

class Spinner : public Component {
 public:
  static constexpr int kPrizeCoins = 50;
  static constexpr std::array<const char*, kPrizeCount> kCollectCommands{"coins", "paint", "oneplus", "rim",
                                                                         "skull"};
  static inline Ref<Spinner> spiner;

  // Known as soon as it is built, so that a resume or a delayed call before its first frame finds it.
  Spinner() { spiner = this; }

  Ref<RigidBody2D> fortune_wheel;
  Ref<Object> page, hand_tutorial, feed_more_panel;
  Ref<Object> bar;  ///< Says that the spin has been used.
  Ref<Button> spin_wheel_btn;
  std::array<Ref<Object>, kPrizeCount> prizePanels, particles_effects;
  std::array<Ref<AudioSource>, kStickerPrize> particles_sounds;  ///< The sticker has none.
  Ref<AudioSource> spin_sound;
  Degrees last_value = 0;  ///< Where it stopped.

  void start_spin();
  void btns(std::string_view command);
  /// Offers another spin.
  void spiner_result();
  void back_all();
  void late_check() { counter = 0; }
  /// Collects a prize that is on show; otherwise closes the panel that is on top, or the page.
  void StepBack();

  void OnCreate() override;
  void OnFrame() override;

 private:
  Routine spinner_drag();
  void needl_check();
  void Collect(Prize prize);

  int counter = -1;  ///< 0 once the wheel has been seen to turn, and 1 once it has stopped again.
  RoutineHandle slowing;
};

/// The pointer. Its object has a body and a collider.
class Needle : public Component {
 public:
  Ref<AudioSource> tan;  ///< The tick.

  void OnCreate() override;
};

/// A small wheel that whirrs when it is flicked.
class spinnerSpeedSound : public Component {
 public:
  Ref<RigidBody2D> WheelRB2;
  Ref<AudioSource> WheelAudioSource;

  void ButtonClick();
  void OnFrame() override;
};

}  // namespace kb::Parking
