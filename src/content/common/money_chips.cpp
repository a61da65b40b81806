/*
 * Makes the icons and chips that show coins, diamonds and cash, and the parts that react to the
 * wallet. The three chips share MoneyChip and bind their label to the caller's handle.
 * VeilWhileShort adds a component that compares balance and price frame by frame. BuildCoinFlyIn
 * sets up the kept effect, whose flights are built by BuildFlight and whose target is marked by
 * CoinChip.
 */
#include "content/common/money_chips.h"

#include "content/common/interface_sounds.h"
#include "core/market/shop_manager.h"
#include "core/rewards/diamond_effect.h"
#include "engine/scene/world.h"
#include "engine/ui/kit.h"

namespace kb {
namespace {

constexpr Color kCoinTop = Color::Hex(0xFFD969);
constexpr Color kCoinBottom = Color::Hex(0xF59E0B);
constexpr Color kCoinStamp = Color::Hex(0xB86E00);
constexpr Color kCashTop = Color::Hex(0x7BE8A4), kCashBottom = Color::Hex(0x2FB565);
constexpr Color kCashStamp = Color::Hex(0x11572E);
constexpr int kFlyingCoins = 10;
constexpr int kFlightOrder = 80;  // Over every panel of the game.

// Figures of even width and a minimum of 56 keep the chip steady while a small sum changes.
kit::Node<Image> MoneyChip(kit::Element icon, Ref<Label>& amount) {
  constexpr TextStyle kSum{
      .size = 24, .weight = FontWeight::kBlack, .align = TextAlign::kCentre, .evenFigures = true};
  return kit::Chip({std::move(icon), kit::Text("0", kSum).Set(&Widget::minSize, {56, 0}).Bind(amount)})
      .Height(52);
}

class ShortWallet : public Component {
 public:
  ShortWallet(std::function<int()> wallet, std::function<int()> price)
      : wallet(std::move(wallet)), price(std::move(price)) {}

  // A balance equal to the price counts as enough. Only the look changes here, so the owner's
  // handlers are left alone; the owner must have a Control.
  void OnAfterFrame() override { Owner().Get<Control>()->dimmed = wallet() < price(); }

 private:
  std::function<int()> wallet, price;
};

// The list gets its full size before any coin is bound, since growing it later would move the
// handles that Bind was given.
void BuildFlight(Object& object) {
  auto& flight = object.Add<CoinFlight>();
  flight.star.resize(kFlyingCoins);
  kit::Elements coins;
  for (Ref<Widget>& coin : flight.star)
    coins.push_back(CoinIcon(52).Set(&Image::shadow, 6).Bind(coin).Hidden());
  kit::Screen("Coins", std::move(coins), kFlightOrder).Build(object);
}

}  // namespace

kit::Node<Image> CoinIcon(float size) {
  return kit::Box(kCoinTop, theme::kRound)
      .Name("Coin")
      .Gradient(kCoinTop, kCoinBottom)
      .Size(size, size)
      .Children({kit::Box(kCoinStamp.WithAlpha(0.55f), theme::kRound)
                     .Size(0.78f * size, 0.78f * size)
                     .Set(&Image::ringWidth, 0.05f * size),
                 kit::Icon(icons::kStar, 0.56f * size).Tint(kCoinStamp)});
}

kit::Node<Image> CoinChip(Ref<Label>& amount) {
  // The target sits on the icon, not on the chip, so it marks the coin's own place.
  return MoneyChip(CoinIcon().With([](Image& icon) { icon.Owner().Add<CoinTarget>(); }), amount)
      .Name("CoinChip");
}

kit::Node<Image> DiamondChip(Ref<Label>& amount) {
  return MoneyChip(kit::Icon(icons::kDiamond, 30).Tint(theme::kCyan), amount).Name("DiamondChip");
}

kit::Node<Image> CashIcon(float size) {
  const TextStyle sign{
      .size = 0.66f * size, .weight = FontWeight::kBlack, .align = TextAlign::kCentre, .lineHeight = 1};
  return kit::Box(kCashTop, 0.28f * size)
      .Name("Cash")
      .Gradient(kCashTop, kCashBottom)
      .Size(size, size)
      .Children({kit::Text("$", sign).Tint(kCashStamp)});
}

kit::Node<Image> CashChip(Ref<Label>& amount) { return MoneyChip(CashIcon(30), amount).Name("CashChip"); }

kit::Node<Image> PrizeIcon(float size) {
  // The answer depends on the scene as it is now: a MarketHost has to be in the world before this
  // is called, or the icon is a coin.
  return World::Current().FindComponent<MarketHost>() ? CashIcon(size) : CoinIcon(size);
}

void VeilWhileShort(Control& offer, std::function<int()> wallet, std::function<int()> price) {
  offer.Owner().Add<ShortWallet>(std::move(wallet), std::move(price));
}

// The template is defined under the name that the effect itself holds, so the two cannot differ.
void BuildCoinFlyIn() {
  Object& object = NewObject("DiamondEffect");
  object.KeepAcrossScenes();
  auto& effect = object.Add<DiamondEffect>();
  effect.flightTemplate = "Effects/CoinFlight";
  effect.audio = AddFlatSound(object, "Coin", 0.5f);
  World::Current().resources.DefineTemplate(effect.flightTemplate, BuildFlight);
}

}  // namespace kb
