// Advertisements with nothing to advertise: a full-screen card and a slim banner, both marked as
// placeholders.

#include "engine/services/advertising.h"
#include "engine/services/device.h"
#include "engine/ui/kit.h"
#include "platform/stand_ins/conditions.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

// How long a rewarded card must play before closing it earns the reward.
constexpr Seconds kVideoTime = 3;
constexpr Seconds kInterstitialTime = 0.5f;  // When it closes by itself.
constexpr Seconds kFadeTime = 0.2f;
constexpr Color kCardTop = Color::Hex(0x27466E);

// Both tables are read at the format's numeric value, so they must keep the order of `AdFormat`
// and grow with it.
AdImpression Impression(AdFormat format, std::string unit) {
  constexpr const char* kFormats[] = {"INTER", "REWARDED", "BANNER"};
  constexpr double kDollars[] = {0.01, 0.02, 0.0005};
  const auto index = static_cast<size_t>(format);
  return {.unit = std::move(unit),
          .format = kFormats[index],
          .network = "placeholder",
          .revenue = kDollars[index]};
}

// At most one card is up at a time. `Show` opens it, `Update` plays it until `Close` marks it
// closed, and then fades it out and empties `showing`. The banner goes another way: calls only
// note that it is wanted, and `UpdateBanner` makes the screen agree in each update.
class PlaceholderAds : public Advertising {
 public:
  void Initialize(const std::string& /*key*/, std::function<void()> done) override {
    Conditions().AnswerLater([this, done = std::move(done)] {
      initialized = true;
      done();
    });
  }

  bool IsInitialized() const override { return initialized; }

  void Load(AdFormat format, const std::string& unit) override {
    Conditions().AnswerLater([=, this] {
      // The unit is noted even when the load fails, so the format becomes ready as soon as there
      // is stock again, without another load.
      units[format] = unit;
      happened.Emit(format, InStock() ? AdEvent::kLoaded : AdEvent::kLoadFailed);
    });
  }

  // A card is never used up, so a format that has been asked for once is ready whenever there is stock.
  bool IsReady(AdFormat format) const override { return units.contains(format) && InStock() && !showing; }

  void Show(AdFormat format) override {
    if (format == AdFormat::kBanner) {
      // Nothing is drawn yet: the banner appears in an update once its unit has been loaded and
      // there is stock.
      bannerWanted = true;
    } else if (!IsReady(format) || Conditions().adsFail) {
      Conditions().AnswerLater([=, this] { happened.Emit(format, AdEvent::kDisplayFailed); });
    } else {
      // The card opens at once, which already makes `IsReady` false, while its events follow a
      // frame later as a real service's would.
      OpenCard(format);
      Conditions().AnswerLater([=, this] {
        happened.Emit(format, AdEvent::kDisplayed);
        revenuePaid.Emit(Impression(format, units[format]));
      });
    }
  }

  void HideBanner() override { bannerWanted = false; }

  void Update() override {
    UpdateBanner();
    if (!showing) return;
    // Set anew in every update while a card is up. The card itself must therefore count
    // `realDelta`, or it would stand still too.
    Time().delta = 0;  // Holds the game still, and leaves its own time scale alone.
    showing->closed ? FadeOut(*showing) : Play(*showing);
  }

 private:
  struct Card {
    AdFormat format = AdFormat::kInterstitial;
    Seconds played = 0;
    // Set once by `Close`. The card stays in `showing` until it has faded out.
    bool closed = false;
    Ref<Widget> screen;
    Ref<Image> progress;
    Ref<Label> status;

    bool Rewarded() const { return format == AdFormat::kRewarded; }
    // For an interstitial this matters only when it closes by itself; a tap may close it earlier.
    bool Finished() const { return played >= (Rewarded() ? kVideoTime : kInterstitialTime); }
  };

  // Asked afresh each time, so losing the network also takes away formats that were loaded before.
  static bool InStock() { return Conditions().ads != AdSupply::kNone && Service<Device>().networkReachable; }

  void OpenCard(AdFormat format) {
    // Made in its final place, since the widgets below are bound to its fields.
    Card& card = showing.emplace();
    card.format = format;
    auto poster = kit::Column({
        kit::Box(theme::kText.WithAlpha(0.1f), 40)
            .Size(160, 160)
            .Children({kit::Icon(icons::kVideo, 96).Tint(theme::kCyan)}),
        kit::Text("Advertisement", theme::kTitle),
        kit::Text("This is a placeholder.", theme::kButton).Tint(theme::kMuted),
        kit::Space(theme::kGap),
        kit::ProgressBar().Bind(card.progress).Hidden(!card.Rewarded()),
        kit::Text(card.Rewarded() ? "" : "Tap to go on").Bind(card.status),
    });
    // Unlike a tap elsewhere, the close button works at any time, and using it early gives up the
    // reward.
    const auto close = [this] { Close(); };
    // A stray tap must not cost the player a reward.
    auto anywhere =
        kit::TouchArea().Name("AdCard").Gradient(kCardTop, theme::kInk).OnClick("AdCard.Dismiss", [this] {
          if (showing && (!showing->Rewarded() || showing->Finished())) Close();
        });
    auto button = kit::IconButton(icons::kClose)
                      .Name("AdClose")
                      .At(anchor::kTopRight)
                      .Key(KeyRole::kBack)
                      .OnClick("AdCard.Close", close);
    kit::Screen("Advertisement", {anywhere, poster, button}, kSystemCardOrder)
        .Bind(card.screen)
        .Build()
        .KeepAcrossScenes();
  }

  void Play(Card& card) {
    card.played += Time().realDelta;
    if (card.Rewarded()) {
      SetFill(card.progress, Clamp01(card.played / kVideoTime));
      // Rounded up, so 1.2 s into the 3 it reads 2 s, and it does not reach 0 before the reward is
      // earned.
      SetText(card.status, card.Finished()
                               ? "Reward earned. Tap to collect it"
                               : fmt::format("Reward in {:.0f} s", std::ceil(kVideoTime - card.played)));
    }
    // A rewarded card is finished only after its full time, so one that closes by itself has
    // earned its reward.
    if (card.Finished() && Conditions().ads == AdSupply::kAuto) Close();
  }

  void Close() {
    if (!showing) return;
    Card& card = *showing;
    // The button can still be pressed during the fade. Only the first call gets past here, so
    // neither event is sent twice.
    if (std::exchange(card.closed, true)) return;
    // The reward is reported before the hiding, so that whoever acts on `kHidden` can already know
    // of it.
    if (card.Rewarded() && card.Finished()) happened.Emit(card.format, AdEvent::kRewardReceived);
    happened.Emit(card.format, AdEvent::kHidden);
  }

  void FadeOut(const Card& card) {
    Widget& screen = *card.screen;
    // From full opacity this takes 0.2 s: at 0.05 s a frame, a quarter goes each time.
    screen.alpha -= Time().realDelta / kFadeTime;
    if (screen.alpha > 0) return;
    screen.Owner().Destroy();
    // This must come last, as it ends the life of `card`. From here on another advertisement can
    // be shown.
    showing.reset();
  }

  /// It fits inside the margin that every screen keeps, so it covers no control.
  void UpdateBanner() {
    const bool shown = bannerWanted && units.contains(AdFormat::kBanner) && InStock();
    // Goes on only when the wish and the screen differ, so the banner is built once for each
    // appearance. This relies on the reference turning false once its object is destroyed.
    if (shown == static_cast<bool>(banner)) return;
    if (!shown) return banner->Destroy();
    // As large a label as the margin holds, so that it can be read on a small screen too.
    constexpr TextStyle kLabel{.size = 18, .weight = FontWeight::kSemiBold, .lineHeight = 1};
    // Two less than the margin and raised by one, it leaves a unit free above and below.
    auto strip = kit::Box(theme::kInk.WithAlpha(0.6f), 6)
                     .Size(240, theme::kScreenMargin - 2)
                     .Floating()
                     .Set(&Widget::keptClear, true)
                     .At(anchor::kBottom, {0, 1})
                     .Children({kit::Text("Banner placeholder", kLabel).Tint(theme::kMuted)});
    banner = kit::Screen("Banner", {strip}, kBannerOrder).Build();
    banner->KeepAcrossScenes();
    // Paid once for each appearance, so hiding the banner and showing it again counts as a new
    // impression.
    revenuePaid.Emit(Impression(AdFormat::kBanner, units[AdFormat::kBanner]));
  }

  bool initialized = false;
  bool bannerWanted = false;
  std::map<AdFormat, std::string> units;  ///< Of the formats that have been asked for.
  std::optional<Card> showing;
  Ref<Object> banner;
};

}  // namespace

std::unique_ptr<Advertising> MakePlaceholderAds() { return std::make_unique<PlaceholderAds>(); }

}  // namespace kb
