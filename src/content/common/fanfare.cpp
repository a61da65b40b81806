/*
 * Builds the decorative pieces for titles, prizes and results, which callers place in their own
 * layouts. Headline wraps Sign; the others stand alone. ConfettiBurst paints its scraps straight
 * from its age and stores nothing for each one. The rays and the confetti run on real time rather
 * than game time.
 */
#include "content/common/fanfare.h"

#include "art/textures.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/painter.h"

namespace kb {
namespace {

// Enabling it sets the age back to zero, which starts a new burst. From kLife on it paints
// nothing.
class ConfettiBurst : public Widget {
 public:
  void OnEnable() override { age = 0; }
  void OnFrame() override { age += Time().realDelta; }

  void Paint(Painter& painter) const override {
    constexpr Color kColors[] = {theme::kAmber, theme::kCyan, theme::kGood, theme::kBad, theme::kText};
    if (age >= kLife) return;
    // kScraps is the seed as well as the count. One draw more or fewer in the loop shifts the
    // numbers of the scraps after it.
    Random random(kScraps);  // The same scraps in every frame.
    // Drag makes the flight quick at first and then nearly still: 63% of the reach at 0.25
    // seconds, 98% at 1.
    const float flown = 1 - std::exp(-kDrag * age);
    for (int i = 0; i < kScraps; ++i) {
      const float heading = random.Range(0, 2 * kPi);
      const Vec2 reach = kReach * Vec2(std::cos(heading), std::sin(heading)) * random.Range(0.3f, 1);
      const Vec2 place = Bounds().Centre() + reach * flown - Vec2(0, random.Range(40, 110) * age);
      const float tumble = heading + random.Range(4, 9) * age;
      OverlayQuad scrap;
      // Opaque until the last half second: at age 2.75 the alpha is 2 * 0.25 = 0.5.
      scrap.top = scrap.bottom = kColors[i % std::size(kColors)].WithAlpha(Clamp01(2 * (kLife - age)));
      scrap.rotation = glm::degrees(tumble) / 3;
      painter.Quad(Rect::FromCentre(place, {16, 2 + 8 * std::abs(std::sin(tumble))}), std::move(scrap));
    }
  }

 private:
  static constexpr int kScraps = 70;
  static constexpr Seconds kLife = 3;
  static constexpr float kDrag = 4;  // A second.
  static constexpr Vec2 kReach{660, 240};

  Seconds age = 0;
};

}  // namespace

kit::Node<Image> Sign(kit::Element words, Color kerb) {
  constexpr int kKerbStones = 9;
  kit::Elements stones;
  for (int i = 0; i < kKerbStones; ++i)
    stones.push_back(kit::Box(i % 2 == 0 ? kerb : theme::kText, 3).Height(10).Grow());
  return kit::Panel({std::move(words), kit::Row(std::move(stones)).Gap(6).Width(kFill)})
      .Name("Sign")
      .Gradient(theme::kTrack, theme::kInk)
      .Border(2, theme::kMuted.WithAlpha(0.5f))
      .Set(&Image::shadow, 2 * theme::kGap)
      .Gap(4)
      .Padding(40, 16)
      .Rotation(3);
}

kit::Element Headline(std::string title, Color kerb) {
  // Only 32 units of height are taken. The floating sign is held at their bottom, so the rest of
  // it sticks out above.
  return kit::Stack({Sign(kit::Text(std::move(title), theme::kTitle), kerb).Floating().At(anchor::kBottom)})
      .Height(32);
}

kit::Node<Image> Rays(Color color, float radius) {
  const auto burst = World::Current().resources.LoadOrMake<Texture>("Textures/Sunburst", [] {
    return std::make_shared<Texture>(MakeSunburst(), Sampling{.repeat = false});
  });
  return kit::Picture(burst).Tint(color).Size(2 * radius, 2 * radius).Floating().With([](Image& rays) {
    // Linear easing keeps the speed even where 360 degrees meets 0 again.
    auto& turning = rays.Owner().Add<RotationTween>(0.f, 360.f, Clock::kReal);
    turning.duration = 24;
    turning.ease = Ease::kLinear;
    turning.style = Tweener::Style::kLoop;
  });
}

kit::Node<Image> Medal(const char* icon, Color color, float diameter) {
  return kit::Box(color, theme::kRound)
      .Gradient(Lerp(color, kWhite, 0.35f), Lerp(color, kBlack, 0.1f))
      .Size(diameter, diameter)
      .Border(diameter / 20, Lerp(color, kWhite, 0.7f))
      .Set(&Image::shadow, theme::kGap)
      .Children({kit::Icon(icon, 0.6f * diameter).Tint(theme::kInk)});
}

kit::Element Confetti() { return kit::Node<ConfettiBurst>("Confetti").Floating().Fill(); }

}  // namespace kb
