/*
 * Builds the overlay in which diamonds are exchanged for cash. DefineMarket registers BuildMarket
 * as a template; BuildMarket puts a ShopManager on the root, turns each offer of the data file
 * into a tile and hangs three hidden dialogs on the screen. The elements fill in the ShopManager's
 * handles through Bind, and their buttons call its methods. A tap on an offer goes to
 * AskConfirmation, and the Yes button leads on to Confirm and TransactionCompleted.
 */
#include "content/common/market_panel.h"

#include "content/common/fanfare.h"
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "core/market/shop_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/math/format.h"
#include "engine/scene/resources.h"
#include "engine/ui/kit.h"

namespace kb {
namespace {

constexpr int kOrder = 30;  // Over the screens of whichever scene opened it.
constexpr float kDialogWidth = 480;
constexpr Color kOfferColors[]{Color::Hex(0x2F7FD6), Color::Hex(0x7452D6), Color::Hex(0xDC4A86)};

/// A pyramid of that many rows.
kit::Element Heap(int rows) {
  // Row n holds n + 1 icons about the centre line. With three rows the last one sits at -56, 0 and
  // 56, and the rows are 33.6 apart, so the heap is about 123 high and fits the 144 below. A
  // fourth row would need about 157.
  constexpr float kSide = 56;
  kit::Elements pieces;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i <= row; ++i)
      pieces.push_back(
          CashIcon(kSide).Offset((i - row / 2.f) * kSide, ((rows - 1) / 2.f - row) * 0.6f * kSide));
  }
  return kit::Stack(std::move(pieces)).Size(kFill, 144);
}

// The rank counts from 1 and sets the tile's colour, the strength of its rays and the rows in its
// heap.
kit::Element Offer(ShopManager& shop, const AssetValue& offer, int rank) {
  const int diamonds = offer["diamonds"].Int(), cash = offer["cash"].Int();
  // Both sums must be above zero. This is checked before anything of the tile is made.
  if (diamonds <= 0 || cash <= 0) offer.Fail("must cost diamonds and give cash");
  const auto price = kit::Chip({kit::Icon(icons::kDiamond, 30).Tint(theme::kCyan),
                                kit::Text(Grouped(diamonds), theme::kFigures)})
                         .Size(kFill, 56);
  // Ranks past the last colour start again: rank 4 gives index 3 % 3 = 0, the colour of rank 1.
  const Color color = kOfferColors[(rank - 1) % std::size(kOfferColors)];
  // The rays are 400 across and the tile only 264, so the card has to clip them.
  const auto goods = kit::Card({Rays(kWhite.WithAlpha(0.1f * rank), 200).Offset(0, 32), Heap(rank),
                                kit::Text(Grouped(cash), theme::kTitle), kit::Text("Cash", theme::kButton)})
                         .Gradient(color, Lerp(color, theme::kInk, 0.6f))
                         .Set(&Widget::clips, true)
                         .Gap(0)
                         .Width(kFill);
  const auto tile = kit::Tile({goods, price})
                        .Gap(theme::kGap)
                        .Padding(theme::kGap)
                        .Width(264)
                        .With([&shop, diamonds](Button& button) {
                          shop.allButtons.emplace_back(button);
                          // The balance is read afresh through the shop, so the veil follows it
                          // after an exchange, while the price is copied into its function.
                          VeilWhileShort(
                              button, [&shop] { return shop.Diamonds(); }, [diamonds] { return diamonds; });
                        });
  return Clicking(tile, fmt::format("ShopManager.AskConfirmation({})", diamonds),
                  Calling(Ref<ShopManager>(shop), &ShopManager::AskConfirmation, diamonds, cash));
}

// The dialogs start hidden, and the shop reaches them through the handles bound here. Each has one
// button on the back key: No, OK or Continue.
kit::Elements Dialogs(ShopManager& shop) {
  const auto doing = [&shop](kit::Node<Button> button, const std::string& name,
                             void (ShopManager::*method)()) {
    return Clicking(button.Width(232), "ShopManager." + name, Calling(Ref<ShopManager>(shop), method));
  };
  const auto backing = [](kit::Node<Button> button) -> kit::Node<Button> {
    return button.Key(KeyRole::kBack).Set(&Control::showsKeys, false);
  };
  // Yes carries two shop handlers, added in this order: Confirm, then TransactionCompleted.
  const auto yes = doing(kit::PrimaryButton("Yes", icons::kCheck), "Confirm", &ShopManager::Confirm)
                       .OnClick("ShopManager.TransactionCompleted",
                                Calling(Ref<ShopManager>(shop), &ShopManager::TransactionCompleted));
  // Half a turn in 0.4 seconds of real time, with a sound that is set to play when the heap is
  // enabled.
  const auto swirling = [](Widget& heap) {
    heap.Owner().Add<RotationTween>(-180.0f, 0.0f, Clock::kReal).duration = 0.4f;
    AddFlatSound(heap.Owner(), "Purchase").playOnEnable = true;
  };
  return {
      kit::Modal({kit::Text("", theme::kHeading).Wrap(kDialogWidth).Centred().Bind(shop.confirmationLabel),
                  kit::Row({doing(backing(kit::Button("No", icons::kClose)), "CloseConfirmation",
                                  &ShopManager::CloseConfirmation),
                            yes})})
          .Bind(shop.confirmationParent)
          .Hidden(),
      kit::Modal({kit::Icon(icons::kDiamond, 72).Tint(theme::kCyan),
                  kit::Text("Not enough diamonds", theme::kHeading),
                  kit::Text("They are hidden all over the open world.").Tint(theme::kMuted),
                  doing(backing(kit::PrimaryButton("OK")), "CloseNotEnoughDiamonds",
                        &ShopManager::CloseNotEnoughDiamonds)})
          .Bind(shop.notEnoughDiamondParent)
          .Hidden(),
      kit::Modal(
          {CashIcon(88).With(swirling).PopIn(), kit::Text("Exchange completed", theme::kHeading),
           doing(backing(kit::PrimaryButton("Continue")), "ContinueButton", &ShopManager::ContinueButton)})
          .Children({Confetti()})
          .Bind(shop.transactionCompletedParent)
          .Hidden(),
  };
}

// The components come first, because the elements below bind to the shop's fields and call the
// closer.
void BuildMarket(Object& root) {
  root.Add<MarketParent>();
  auto& shop = root.Add<ShopManager>();
  const Ref<CloseMarketButton> closer = root.Add<CloseMarketButton>();
  const AssetValue file = AssetValue::Load("market.json");
  kit::Elements offers;
  // The size is taken before the new tile is added, so the first offer in the file has rank 1.
  for (const AssetValue& offer : file["offers"].Items())
    offers.push_back(Offer(shop, offer, std::ssize(offers) + 1));

  // Only the rear backdrop is bound to the shop. The translucent one over it blocks touches, which
  // keeps taps from reaching the scene that opened the market.
  kit::Screen(
      "Market",
      {kit::Backdrop(theme::kRaised, theme::kInk).Bind(shop.background),
       kit::Backdrop(theme::kInk.WithAlpha(0.45f), theme::kScrim).Set(&Widget::blocksTouches, true),
       Clicking(kit::BackButton(), "CloseMarketButton.OnClick", Calling(closer, &CloseMarketButton::OnClick))
           .With([&shop](Button& button) { shop.allButtons.emplace_back(button); }),
       kit::Row({DiamondChip(shop.diamondLabel), CashChip(shop.cashLabel)}).At(anchor::kTopRight),
       kit::Panel({Headline("Diamond market", theme::kCyan),
                   kit::Text("Exchange the diamonds you find for cash", theme::kButton).Tint(theme::kMuted),
                   kit::Row(std::move(offers))})
           .Offset(0, -2 * theme::kGap)
           .Padding(32)
           .Gap(24)
           .PopIn()},
      kOrder)
      .Children(Dialogs(shop))
      .FadeIn(0.1f)
      .Build(root);
}

}  // namespace

void DefineMarket(Resources& resources) { resources.DefineTemplate("MenuObjects/MarketParent", BuildMarket); }

}  // namespace kb
