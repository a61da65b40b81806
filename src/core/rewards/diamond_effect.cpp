/*
 * Pays a reward through an animation without letting the animation decide whether it is paid.
 * `Startfreecoin` splits the amount into shares and hands them to a `CoinFlight`, whose coins each
 * pay one share on landing. `unpaid` counts the shares still owed; landing, saving and destruction
 * all draw on it through `Caculator_Coin`, so no share is paid twice.
 */
#include "core/rewards/diamond_effect.h"

#include "core/record/data_manager.h"
#include "engine/ui/interface.h"
#include "engine/ui/tweens.h"

namespace kb {
namespace {

constexpr int kShares = 10;
constexpr Vec2 kScatter{110, 70};      // From the middle of the screen, each way.
constexpr Vec2 kCornerInset{120, 50};  // Where the wallet is when no screen marks it.
constexpr Seconds kTimeBetweenCoins = 0.06f;
constexpr Seconds kShakeTime = 0.3f;
constexpr Seconds kFlightTime = 0.5f;
constexpr Seconds kBumpTime = 0.15f;
constexpr float kShakeStrength = 0.35f;
constexpr float kBumpStrength = 0.15f;

Widget* Wallet() {
  const auto& targets = World::Current().Active<CoinTarget>();
  return targets.empty() ? nullptr : targets.back()->Owner().Get<Widget>();
}

const Widget& Screen(Object& flight) { return *flight.GetAllInChildren<ScreenRoot>().front(); }

/// From the middle of `screen`.
Vec2 WalletOffset(const Widget& screen) {
  // The bounds read below are current only once the layout has been brought up to date.
  Service<Interface>().LayOut();
  const Widget* wallet = Wallet();
  return (wallet ? wallet->Bounds().Centre() : screen.Bounds().max - kCornerInset) - screen.Bounds().Centre();
}

}  // namespace

void DiamondEffect::Startfreecoin(int count_coin, const Widget* from) {
  // Integer division drops the remainder: 1005 gives shares of 100, and 1000 is paid.
  const int share = count_coin / kShares;
  if (const Ref<Object> flight = Instantiate(flightTemplate)) {
    flight->Get<CoinFlight>()->Start(*this, share, from);
  } else {
    // With no flight to carry them, the ten shares are paid at once, rounded in the same way.
    Data_Manager::Instance->AddCoins(share * kShares);
    coinLanded.Emit();
  }
}

void CoinFlight::Start(DiamondEffect& owner, int share, const Widget* from) {
  effect = owner;
  coin_fly = share;
  if (from) {
    Service<Interface>().LayOut();
    origin = from->Bounds().Centre() - Screen(Owner()).Bounds().Centre();
  }
  // One share is owed for each coin in the template, so it takes `kShares` coins to pay the full
  // amount.
  unpaid = static_cast<int>(star.size());
  Data_Manager::Instance->saving.Connect(*this, [this] { Caculator_Coin(unpaid); });
  StartRoutine(LaunchCoins());
}

void CoinFlight::Caculator_Coin(int coins) {
  // A save in mid-flight pays what is left and brings `unpaid` to 0; coins that land afterwards
  // then add nothing.
  coins = std::min(coins, unpaid);
  unpaid -= coins;
  if (Data_Manager::Instance) Data_Manager::Instance->AddCoins(coins * coin_fly);
}

Routine CoinFlight::LaunchCoins() {
  // Coins start one after another and take equally long, so waiting for the last one covers the
  // others.
  RoutineHandle last;
  for (const Ref<Widget>& coin : star) {
    last = StartRoutine(Fly(coin));
    co_await Wait(kTimeBetweenCoins);
  }
  while (last.Running()) co_await NextFrame();
  Owner().Destroy();
}

Routine CoinFlight::Fly(Ref<Widget> coin) {
  Random& random = World::Current().random;
  coin->offset = origin + kScatter * Vec2{random.Range(-1, 1), random.Range(-1, 1)};
  Show(coin);
  co_await tween::ShakeScale(coin, kShakeStrength, kShakeTime);
  // The target is worked out after the shake, so the coin heads for where the wallet is at that
  // moment.
  const Vec2 end = WalletOffset(Screen(Owner()));
  co_await tween::Move(coin, end, kFlightTime, Clock::kGame, Ease::kIn);

  Hide(coin);
  Caculator_Coin(1);
  if (Widget* wallet = Wallet())
    wallet->StartRoutine(tween::ShakeScale(wallet, kBumpStrength, kBumpTime, Clock::kReal));
  if (Data_Manager::Instance->data.sound && Wired(effect->audio))
    effect->audio->PlayOneShot(effect->audio->clip);
  effect->coinLanded.Emit();
}

}  // namespace kb
