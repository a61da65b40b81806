// The panels that open over the showroom: the daily reward, free cash and the rating.

#include "content/common/fanfare.h"
#include "content/common/money_chips.h"
#include "content/menu/menu_screens.h"
#include "core/rewards/daily_reward.h"
#include "core/rewards/free_cash.h"

namespace kb::menu {
namespace {

using theme::kGap;

constexpr int kStars = 5;

/// A heap of one to six coins.
kit::Node<Widget> CoinHeap(int coins) {
  // Row n - 1 holds the places of n coins, measured from the middle of the heap: two coins use row
  // 1, at (12, 6) and (-12, -6). `coins` must be from 1 to 6, since the index is not checked. Each
  // row runs from the highest coin to the lowest, so keep that order when changing one.
  static const std::vector<Vec2> kHeaps[] = {
      {{0, 0}},
      {{12, 6}, {-12, -6}},
      {{0, 14}, {-18, -10}, {18, -10}},
      {{0, 20}, {-24, 0}, {24, 0}, {0, -16}},
      {{-15, 16}, {15, 16}, {-30, -10}, {30, -10}, {0, -14}},
      {{0, 26}, {-17, 6}, {17, 6}, {-32, -16}, {32, -16}, {0, -20}},
  };
  // Children added later are drawn over earlier ones, so the lower coins overlap those behind them
  // and the heap looks piled up.
  kit::Elements heap;
  for (const Vec2& place : kHeaps[coins - 1])
    heap.push_back(CoinIcon(48).Set(&Image::shadow, 4).Offset(place.x, place.y));
  return kit::Stack(std::move(heap)).Size(112, 104);
}

/// Cooler for the small rewards and warmer for the great ones, by the coins in their heap.
constexpr Color kHeapColors[] = {Color::Hex(0x2488E0), Color::Hex(0x2F76E0), Color::Hex(0x4D62DD),
                                 Color::Hex(0x7452D6), Color::Hex(0xA547C4), Color::Hex(0xDC4A86)};

// Shared by the daily, free-cash and rating panels, so a change of style here reaches all three.
kit::Element Heading(const char* title, const char* line) {
  return kit::Column({Headline(title), kit::Text(line, theme::kButton).Tint(theme::kMuted)});
}

constexpr float kCardPadding = 2 * kGap;

/// A heap on its colour, with `shine` behind it.
kit::Node<Image> RewardCard(int coins, kit::Element shine, kit::Element above, kit::Element below) {
  // The heap's size also picks the colour, so the limit of 1 to 6 holds here too: three coins take
  // entry 2, 0x4D62DD. `shine` is the first child, which puts it behind the rest, and clipping
  // keeps its rays within the card's edges. The heap is given 136 in height in place of its own
  // 104.
  const Color color = kHeapColors[coins - 1];
  return kit::Card({std::move(shine), std::move(above), CoinHeap(coins).Height(136), std::move(below)})
      .Padding(kCardPadding)
      .Gradient(color, Lerp(color, theme::kInk, 0.6f))
      .Set(&Widget::clips, true);
}

kit::Node<Image> Check() {
  return kit::Box(theme::kGood, theme::kRound)
      .Size(56, 56)
      .Children({kit::Icon(icons::kCheck, 40).Tint(theme::kInk)});
}

/// Laid over a card whose reward has been paid, with `mark` in its middle.
kit::Node<Image> Claimed(kit::Element mark = Check()) {
  // Floating and filling, it covers the whole card without taking a place among the card's other
  // children. The ink is partly transparent, so the amount stays readable underneath.
  return kit::Box(theme::kInk.WithAlpha(0.72f), theme::kCornerRadius)
      .Floating()
      .Fill()
      .Children({std::move(mark)});
}

// `day` counts from 0 while the card's title counts from 1: day 6 reads "Day 7" and shows a heap
// of two coins, in the second colour. The backdrop that marks the next day goes in as the card's
// shine, so it lies behind the text and coins, and the rules can show it through `nextMark`.
kit::Element DayCard(DailyRreward& daily, int day) {
  // One entry for each day. A longer `kAmounts` needs more entries here, or the index runs past
  // the end.
  constexpr int kHeapSizes[] = {1, 2, 3, 4, 5, 6, 2};
  auto next = kit::Backdrop(Color::Hex(0xF07F13), Color::Hex(0xB8400F))
                  .Radius(theme::kCornerRadius)
                  .Border(4, theme::kText)
                  .Children({Rays(kWhite.WithAlpha(0.4f), 130)});
  return RewardCard(kHeapSizes[day], next.Bind(daily.nextMark[day]),
                    kit::Text(fmt::format("Day {}", day + 1), theme::kButton),
                    kit::Text(std::to_string(DailyRreward::kAmounts[day]), theme::kFigures))
      .Children({Claimed().Bind(daily.check_box[day])});
}

// `step` counts from 0, so step 2 shows three coins and binds `btn_cash[2]` and `claimed[2]`. The
// heap tables end at six coins, which limits the ladder to six steps. Every button calls the same
// Btn_Cash with no step number, so Pn_FreeCash has to know for itself which step is being paid.
kit::Element LadderStep(Pn_FreeCash& ladder, int step) {
  auto watch =
      Clicking(kit::PrimaryButton("Watch", icons::kVideo).Padding(kGap).Fill().Bind(ladder.btn_cash[step]),
               "Pn_FreeCash.Btn_Cash", Calling(Ref(&ladder), &Pn_FreeCash::Btn_Cash));
  const Vec2 slotSize{144, theme::kTouchTarget};
  // The button comes after the lock and fills the slot, so it covers the lock while it is visible;
  // hiding the button is enough to make the step look locked.
  auto slot = kit::Box(theme::kInk.WithAlpha(0.5f), theme::kCornerRadius)
                  .Size(slotSize.x, slotSize.y)
                  .Children({kit::Icon(icons::kLock).Tint(theme::kMuted), watch});
  // A paid step's check covers the lock of the steps to come, where its video was watched.
  auto paid = kit::Column({kit::Spacer(), kit::Stack({Check()}).Size(slotSize.x, slotSize.y)})
                  .Fill()
                  .Padding(kCardPadding);
  return RewardCard(step + 1, Rays(kWhite.WithAlpha(0.25f), 120).Offset(0, 16),
                    kit::Text(fmt::format("+{}", Pn_FreeCash::kAmounts[step]), theme::kFigures), slot)
      .Children({Claimed(std::move(paid)).Bind(ladder.claimed[step])});
}

}  // namespace

// The panel object is inactive before its rules and screen are added. The caller keeps the
// returned object as `pn_daily`, by which the menu can open it.
Object& BuildDailyPanel(Menu_Control& menu) {
  Object& panel = NewObject("DailyReward");
  panel.SetActive(false);
  const Ref<DailyRreward> daily = panel.Add<DailyRreward>();
  // Both lists get their full length before any card is made, because DayCard binds straight to
  // their elements. Resizing them between that and the Build below could move the elements away
  // from under the bindings.
  daily->check_box.resize(DailyRreward::kAmounts.size());
  daily->nextMark.resize(DailyRreward::kAmounts.size());
  kit::Elements days;
  for (int day = 0; day < std::ssize(DailyRreward::kAmounts); ++day) days.push_back(DayCard(*daily, day));

  auto buttons = kit::Row({
      Clicking(kit::Button("Claim x2", icons::kVideo).Width(240).Bind(daily->btn_x2Claim),
               "DailyRreward.ClaimX2", Calling(daily, &DailyRreward::ClaimX2)),
      Clicking(kit::PrimaryButton("Claim").Width(240).Bind(daily->btn_Claim), "DailyRreward.Claim",
               Calling(daily, &DailyRreward::Claim)),
      Clicking(kit::Button("Get the next day now", icons::kVideo).Bind(daily->btn_nextRw),
               "DailyRreward.Next_Rw", Calling(daily, &DailyRreward::Next_Rw)),
  });
  // The screen is built into the panel object, so it comes and goes with it. The coin count and
  // the back button belong to the menu's rules, while the claim buttons call the daily rules.
  kit::Screen("DailyScreen", {kit::Modal({Heading("Daily reward", "Come back every day for more"),
                                          kit::Row(std::move(days)).Gap(kGap), buttons}),
                              CoinChip(menu.txt_dailyCoin).Tint(theme::kInk).At(anchor::kTopRight),
                              Bound(kit::BackButton(), menu, "Back_DailyRW", &Menu_Control::Back_DailyRW)})
      .Build(panel);
  return panel;
}

// Follows the same order as the daily panel: inactive object, rules, lists at full length, cards,
// screen. The amounts shown come from `Pn_FreeCash::kAmounts`, which the scene also copies into
// the menu's `cash`, so both agree.
Object& BuildFreeCashPanel(Menu_Control& menu) {
  Object& panel = NewObject("FreeCashPanel");
  panel.SetActive(false);
  auto& ladder = panel.Add<Pn_FreeCash>();
  ladder.btn_cash.resize(Pn_FreeCash::kAmounts.size());
  ladder.claimed.resize(Pn_FreeCash::kAmounts.size());
  kit::Elements steps;
  for (int step = 0; step < std::ssize(Pn_FreeCash::kAmounts); ++step)
    steps.push_back(LadderStep(ladder, step));
  kit::Screen("FreeCashScreen",
              {kit::Modal({Heading("Free cash", "Each video takes you a step up"),
                           kit::Row(std::move(steps)).Gap(kGap)}),
               Bound(kit::BackButton(), menu, "Back_FreeCrash", &Menu_Control::Back_FreeCrash)})
      .Build(panel);
  return panel;
}

kit::Element Rating(Menu_Control& menu) {
  constexpr float kStarSize = 72;
  // Sized before the loop, since each lit star binds to its own element.
  menu.img_star.resize(kStars);
  kit::Elements stars;
  for (int star = 0; star < kStars; ++star) {
    // The lit star has the outline's size and lies on top of it, hidden at first. Rating a star
    // needs only the lit one shown; the outline never has to change.
    auto lit =
        kit::Icon(icons::kStar, kStarSize).Tint(theme::kAmber).Bind(menu.img_star[star]).PopIn().Hidden();
    auto button = kit::Node<Button>("Star").Size(88, 88).Children(
        {kit::Icon(icons::kStarOutline, kStarSize).Tint(theme::kAmber), lit});
    // The number passed counts from 0, so a tap on the third star calls BTN_rate with 2.
    stars.push_back(Clicking(button, fmt::format("Menu_Control.BTN_rate({})", star),
                             Calling(Ref(&menu), &Menu_Control::BTN_rate, star)));
  }
  return Page("Rating", {kit::Modal({Heading("Enjoying Kerbside?", "Tap a star to rate it"),
                                     kit::Row(std::move(stars)).Gap(kGap).Padding(4 * kGap, 0)}),
                         Bound(kit::BackButton(), menu, "Back_Rate", &Menu_Control::Back_Rate)})
      .Bind(menu.pn_rate)
      .Hidden();
}

}  // namespace kb::menu
