// Pays a reward visibly: coins pop up one after another and fly to the wallet, each adding its share.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/widget.h"

namespace kb {

/// Marks the widget that coins fly to. The newest one on show is used.
class CoinTarget : public Component {};

/// Lives for the whole run, and serves every scene.
class DiamondEffect : public Singleton<DiamondEffect> {
 public:
  std::string flightTemplate;  ///< Makes a CoinFlight.
  Ref<AudioSource> audio;      ///< For each arrival.
  Signal<> coinLanded;         ///< The wallet has grown: the screen in use refreshes its label.

  /// Each of the ten coins pays a tenth of `count_coin`, rounded down. They burst from the middle of `from`,
  /// what the reward was claimed on, or else from the middle of the screen.
  void Startfreecoin(int count_coin, const Widget* from = nullptr);
};

/// One reward on its way. Whatever it still owes is paid when its scene ends or the record is saved.
class CoinFlight : public Component {
 public:
  /// Hidden, and anchored to the middle of the screen that this component's object carries.
  std::vector<Ref<Widget>> star;

  void Start(DiamondEffect& owner, int share, const Widget* from);

  void OnDestroy() override { Caculator_Coin(unpaid); }

 private:
  Routine LaunchCoins();
  Routine Fly(Ref<Widget> coin);
  /// Pays for that many coins, or for as many as are unpaid.
  void Caculator_Coin(int coins);

  Ref<DiamondEffect> effect;
  Vec2 origin{0};    ///< Of the burst, from the middle of the screen.
  int coin_fly = 0;  ///< What each coin is worth.
  int unpaid = 0;
};

}  // namespace kb
