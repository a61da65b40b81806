// The fortune wheel: its flat bodies, the picture that follows them, and the prizes' panels.
#include "content/common/fanfare.h"
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/parking_menu/screens.h"
#include "core/ads/ads_manager.h"
#include "engine/scene/world.h"
#include "parking/wheel/spinner.h"

namespace kb::Parking {
namespace {

using theme::kGap;

// The bodies are laid out in centimetres.
constexpr Vec3 kPointerPlace{4.700012f, 145, 0};
constexpr float kPegCircle = 114, kPegRadius = 3.5f, kPointerLength = 33;
// The picture is drawn from the same measures as the bodies: the peg circle of 114 becomes a
// radius of 239.4 units.
constexpr float kZoom = 2.1f;  // Interface units to the centimetre.

/// Indexed by prize, with the sector that pays nothing last.
constexpr Color kColors[] = {Color::Hex(0xE8574A), Color::Hex(0x5B4FD6), Color::Hex(0x2FA56B),
                             Color::Hex(0x2488E0), Color::Hex(0xF2A51F), theme::kTrack};
constexpr const char* kNames[] = {"50 coins", "Pink paint", "Extra spin", "Red rims", "Flames", "No luck"};

// Angles start at the top and grow to the right: 0 gives (0, 1) and 90 gives (1, 0).
Vec2 Clockwise(Degrees angle) { return {std::sin(glm::radians(angle)), std::cos(glm::radians(angle))}; }

/// Turns its widget with a flat body.
class TurnsWith : public Component {
 public:
  explicit TurnsWith(Ref<RigidBody2D> followed) : body(std::move(followed)) {}
  // The angle goes one way, from the body to the picture, once the frame's other work is done.
  void OnAfterFrame() override { Owner().Get<Widget>()->rotation = body->Angle(); }

 private:
  Ref<RigidBody2D> body;
};

// The body is captured by reference, so it has to exist until the widget has been built.
auto Following(RigidBody2D& body) {
  return [&body](Widget& widget) { widget.Owner().Add<TurnsWith>(body); };
}

RigidBody2D& AddBody(Object& parent, const char* name, Vec3 place, float inertia, float drag) {
  auto& body = parent.AddChild(name).SetLocalPosition(place).Add<RigidBody2D>();
  body.inertia = inertia;
  body.angularDrag = drag;
  return body;
}

RigidBody2D& AddWheel(Object& stand) {
  RigidBody2D& wheel = AddBody(stand, "Wheel", {kPointerPlace.x, 0, 0}, 1.6f, 0);
  // A peg stands at the end of each sector, so it marks the border with the next. The pegs are
  // children of the wheel and turn with it.
  for (const WheelSector& sector : kWheelSectors) {
    Object& peg = wheel.Owner().AddChild("Peg").SetLocalPosition(Vec3(kPegCircle * Clockwise(sector.end), 0));
    peg.tag = kPegTag;
    peg.Add<Collider2D>().radius = kPegRadius;
  }
  return wheel;
}

RigidBody2D& AddPointer(Object& stand) {
  RigidBody2D& pointer = AddBody(stand, "Pointer", kPointerPlace, 0.001f, 30);
  pointer.swing = 70;
  // The triangle's origin is the pivot, with 4 to either side at the top and the tip straight
  // below.
  pointer.Owner().Add<Collider2D>().corners = {{-4, 0}, {4, 0}, {0, -kPointerLength}};
  pointer.Owner().Add<Needle>().tan = AddFlatSound(pointer.Owner(), "Tick", 0.5f);
  return pointer;
}

kit::Element Emblem(const Wardrobe& wardrobe, int prize, float size) {
  if (prize == kCoinsPrize) return CoinIcon(0.9f * size);
  if (prize == kPaintPrize) return Swatch(wardrobe, kPrizePaint, Vec2(size));
  if (prize == kRimPrize) return Swatch(wardrobe, kPrizeRim, Vec2(size));
  // A sticker's height is 0.625 of its width, and 1.6 * 0.625 = 1, so the picture exactly fills
  // the height asked for.
  if (prize == kStickerPrize) return Swatch(wardrobe, kPrizeSticker, {1.6f * size, size});
  // Whatever is left that is not the extra spin gets the cross, which covers the sector that pays
  // nothing.
  return kit::Icon(prize == kExtraSpinPrize ? icons::kRestart : icons::kClose, size);
}

kit::Node<Image> Disc(Color color, float radius) {
  return kit::Box(color, theme::kRound).Size(2 * radius, 2 * radius);
}

kit::Node<Widget> Face(const Wardrobe& wardrobe) {
  constexpr float kPegs = kZoom * kPegCircle;
  // The backing disc reaches 10 units beyond the coloured ones and so forms the wheel's rim.
  kit::Elements sectors{Disc(theme::kText, kPegs + 24).Set(&Image::shadow, 24)}, marks;
  // The first sector begins where the last one ends, one turn earlier. If the last ended at 330
  // and the first at 30, start would be -30, the fill would begin at 330 and cover 60 / 360 of the
  // disc. The sectors must be listed by rising end for this to work.
  Degrees start = std::end(kWheelSectors)[-1].end - 360;
  for (const WheelSector& sector : kWheelSectors) {
    // A sector without a prize takes index kPrizeCount, the extra last entry of the colours and
    // names.
    const int prize = sector.prize.value_or(kPrizeCount);
    sectors.push_back(Disc(kColors[prize], kPegs + 14)
                          .Set(&Image::fillFrom, FillFrom::kClockwise)
                          .Set(&Image::fillStart, Repeat(start, 360))
                          .Set(&Image::fillAmount, (sector.end - start) / 360));
    // The label sits in the middle of its sector and is turned by the negative angle, since
    // widgets rotate anticlockwise. At 90 it lies on the right with its top facing outwards.
    const Degrees middle = (start + sector.end) / 2;
    marks.push_back(kit::Column({kit::Text(kNames[prize], theme::kButton), Emblem(wardrobe, prize, 72)})
                        .Gap(kGap)
                        .At(anchor::kCentre, 0.68f * kPegs * Clockwise(middle))
                        .Rotation(-middle));
    // The drawn peg uses the same angle as the body's peg, which keeps the two together as the
    // wheel turns.
    marks.push_back(Disc(kWhite, kZoom * kPegRadius + 2)
                        .Border(2, theme::kInk)
                        .At(anchor::kCentre, kPegs * Clockwise(sector.end)));
    start = sector.end;
  }
  // The labels and pegs are added after all the sectors, so no later disc covers them.
  return kit::Stack(std::move(sectors)).Children(std::move(marks));
}

// The hub has a body of its own and can be spun by a click without turning the wheel.
kit::Element Hub(Object& stand) {
  auto& whirr = stand.Add<spinnerSpeedSound>();
  whirr.WheelRB2 = AddBody(stand, "HubCap", {kPointerPlace.x, 0, 0}, 0.4f, 1.5f);
  whirr.WheelAudioSource = AddFlatSound(stand, "Wind", 0.2f);
  whirr.WheelAudioSource->loop = whirr.WheelAudioSource->playOnEnable = true;
  // The sound is set to play when enabled and then switched off, so enabling it is all it takes to
  // start the loop.
  whirr.WheelAudioSource->SetEnabled(false);
  return kit::IconButton(icons::kStar, 96)
      .Border(5, theme::kText)
      .With(Following(*whirr.WheelRB2))
      .OnClick("spinnerSpeedSound.ButtonClick", Calling(Ref(&whirr), &spinnerSpeedSound::ButtonClick));
}

kit::Element Wheel(Spinner& spinner, const Wardrobe& wardrobe) {
  // The scale turns the centimetres of the layout into metres for the bodies.
  Object& stand = spinner.Owner().SetLocalScale(Vec3(0.01f));
  // This must come before the face is built, as the face follows the wheel stored here.
  spinner.fortune_wheel = AddWheel(stand);
  constexpr float kLength = kZoom * kPointerLength;
  // The bar is moved down by half its length, which puts its upper end on the pivot, so the widget
  // turns about the same point as the body.
  auto pointer = kit::Stack({kit::Box(theme::kAmber, theme::kRound)
                                 .Size(14, kLength)
                                 .Border(2, theme::kInk)
                                 .Offset(0, -kLength / 2),
                             Disc(theme::kAmber, 18).Border(3, theme::kInk)});
  // The pointer's height is 2.1 * 145 = 304.5 above the wheel's centre. Its x is left at 0 because
  // the wheel's body and the pointer's share theirs.
  return kit::Stack({Face(wardrobe).With(Following(*spinner.fortune_wheel)), Hub(stand),
                     pointer.Offset(0, kZoom * kPointerPlace.y).With(Following(AddPointer(stand)))})
      .Offset(-120, -32);
}

kit::Node<Button> Commanding(kit::Node<Button> button, Spinner& spinner, const std::string& command) {
  return button.OnClick(fmt::format("Spinner.btns({})", command),
                        Calling(Ref(&spinner), &Spinner::btns, command));
}

// The prize is the index into the colours, names, effects, panels and collect commands alike, so
// these lists must keep one order.
kit::Element PrizePanel(Spinner& spinner, const Wardrobe& wardrobe, int prize) {
  return kit::Modal({kit::Text("You won!", theme::kTitle),
                     kit::Stack({Rays(kColors[prize], 170).Bind(spinner.particles_effects[prize]).Hidden(),
                                 Emblem(wardrobe, prize, 150)})
                         .Size(360, 260),
                     kit::Text(kNames[prize], theme::kHeading),
                     Commanding(kit::PrimaryButton("Collect").Width(280), spinner,
                                Spinner::kCollectCommands[prize])})
      .Bind(spinner.prizePanels[prize])
      .Hidden();
}

kit::Element MoreSpins(MainMenu& menu, Spinner& spinner) {
  const auto watch = [rules = Ref(&spinner)] {
    AdsManager::instance->ShowRewardVideo(Calling(rules, &Spinner::spiner_result), "parking_spin");
  };
  // Both buttons send "cancel"; this one also asks for the video, whose result goes to
  // spiner_result.
  auto video = Commanding(kit::PrimaryButton("Watch", icons::kVideo).Width(200), spinner, "cancel")
                   .OnClick("Spinner.spiner_result", watch);
  return Notice(icons::kRestart, "Another spin?",
                {kit::Text("Watch a video now, or spin for free on your next visit."),
                 kit::Row({Audible(Commanding(kit::Button("Later").Width(200), spinner, "cancel"), menu),
                           Audible(video, menu)})})
      .Bind(spinner.feed_more_panel);
}

}  // namespace

kit::Element WheelButton(MainMenu& menu) {
  return Audible(BarButton("Wheel", icons::kTrophy)
                     .OnClick("show(wheel_panel)",
                              [rules = Ref(&menu)] {
                                // The panels are looked up at the click, so this button can be
                                // built before the wheel's page has been bound.
                                Hide(rules->menu_panel);
                                Show(rules->wheel_panel);
                              }),
                 menu);
}

kit::Element WheelPage(MainMenu& menu, const Wardrobe& wardrobe) {
  auto& spinner = NewObject("FortuneWheel").Add<Spinner>();
  spinner.spin_sound = AddFlatSound(spinner.Owner(), "Whoosh", 0.5f);
  for (Ref<AudioSource>& sound : spinner.particles_sounds)
    sound = AddFlatSound(spinner.Owner(), "Reward", 0.5f);

  auto spin = kit::PrimaryButton("")
                  .Size(280, kBarHeight)
                  .Children({kit::Text("SPIN", theme::kTitle).Tint(theme::kInk),
                             kit::Icon(icons::kTouch, 64)
                                 .Floating()
                                 .At(anchor::kBottomRight, {8, -32})
                                 .Bind(spinner.hand_tutorial)})
                  .Bind(spinner.spin_wheel_btn)
                  .OnClick("Spinner.start_spin", Calling(Ref(&spinner), &Spinner::start_spin));
  auto used = kit::Column(
      {kit::Text("That was this visit's spin.").Tint(theme::kMuted),
       Audible(Commanding(kit::Button("Another spin", icons::kVideo).Width(280), spinner, "feedmore"),
               menu)});
  // The spin button and the note that replaces it are separate pieces bound to the spinner, and
  // the note starts hidden.
  kit::Elements content{Wheel(spinner, wardrobe), spin.Offset(400, 0),
                        used.Offset(400, -132).Bind(spinner.bar).Hidden(), MoreSpins(menu, spinner)};
  // The count stops before the losing index, which has no panel to collect from.
  for (int prize = 0; prize < kPrizeCount; ++prize) content.push_back(PrizePanel(spinner, wardrobe, prize));
  // The spinner and the menu both hold this page, so either can act on it.
  return MenuPage(menu, "Lucky wheel", std::move(content)).Bind(spinner.page).Bind(menu.wheel_panel);
}

}  // namespace kb::Parking
