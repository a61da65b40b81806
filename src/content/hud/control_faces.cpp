/*
 * Puts together the faces of the driving controls from boxes, rings, icons and texts. The buttons
 * all come from Face, which makes a Glass that repaints itself in its accent colour while pressed
 * and carries the key that works it. The steering wheel is a plain control with a drawn rim and a
 * texture for its touch shape, and the gauge paints its own arc of marks round three labels. No
 * presses are handled here: callers add the rules, and fill the gauge and the booster's ring
 * through their handles.
 */
#include "content/hud/control_faces.h"

#include "engine/render/texture.h"
#include "engine/ui/kit.h"
#include "engine/ui/painter.h"

namespace kb::hud {
namespace {

constexpr Color kFaceTop = Color::Hex(0x2C3750, 0.80f), kFaceBottom = Color::Hex(0x10151F, 0.84f);
constexpr Color kEdge = Color::Hex(0xFFFFFF, 0.3f);
constexpr TextStyle kCaption{.size = 13, .weight = FontWeight::kBlack, .align = TextAlign::kCentre};

/// Smoked glass that lights up in its own colour under a finger.
class Glass : public Button {
 public:
  Color accent = theme::kCyan;

  void Paint(Painter& painter) const override {
    // The share of the accent mixed into the glass. Pressed, it is 0.55 at the top and 0.55 * 0.6
    // = 0.33 at the bottom, so the face keeps its shading.
    const float lit = IsPressed() ? 0.55f : 0;
    PaintBody(painter, Lerp(kFaceTop, accent, lit), Lerp(kFaceBottom, accent, lit * 0.6f));
    painter.Outline(Bounds(), IsPressed() ? accent : kEdge, cornerRadius, 2);
  }
};

// The node is typed as a Button, so callers need not know Glass. The cast below holds because
// Of<Glass> has made the widget; with another type there it would be undefined behaviour.
kit::Node<Button> Face(std::string name, Vec2 size, float radius, Color accent, KeyRole key) {
  return kit::Node<Button>::Of<Glass>(std::move(name))
      .Size(size.x, size.y)
      .Radius(radius)
      .Key(key)
      .With([accent](Button& face) { static_cast<Glass&>(face).accent = accent; });
}

kit::Element Rib(float width, float height) {
  return kit::Box(kWhite, theme::kRound)
      .Gradient(Color::Hex(0xE4E9F2), Color::Hex(0x8794AB))
      .Size(width, height);
}

kit::Node<Widget> Captioned(kit::Element picture, const char* caption, Color color, float gap) {
  return kit::Column({std::move(picture), kit::Text(caption, kCaption).Tint(color)}).Gap(gap);
}

kit::Element Ring(float diameter, float width, Color color) {
  return kit::Box(color, theme::kRound).Size(diameter, diameter).Set(&Image::ringWidth, width);
}

}  // namespace

kit::Node<Button> GasPedal() {
  return Face("Gas", {112, 188}, 26, theme::kGood, KeyRole::kGas)
      .Children(
          {Captioned(kit::Row({Rib(10, 100), Rib(10, 116), Rib(10, 100)}).Gap(12), "GAS", theme::kGood, 12)});
}

kit::Node<Button> BrakePedal() {
  return Face("Brake", {136, 120}, 26, theme::kBad, KeyRole::kBrake)
      .Children(
          {Captioned(kit::Column({Rib(76, 9), Rib(88, 9), Rib(76, 9)}).Gap(10), "BRAKE", theme::kBad, 12)});
}

kit::Node<Button> Handbrake() {
  constexpr TextStyle kLetter{.size = 22, .weight = FontWeight::kBlack};
  // Each bracket covers 0.22 of the circle, about 79 degrees. Starting at 50 and 230 they lie
  // opposite each other, with gaps of about 101 degrees between them.
  const auto bracket = [](Degrees start) {
    return kit::Box(theme::kText, theme::kRound)
        .Size(54, 54)
        .Set(&Image::ringWidth, 3)
        .Set(&Image::fillFrom, FillFrom::kClockwise)
        .Set(&Image::fillStart, start)
        .Set(&Image::fillAmount, 0.22f);
  };
  return Face("Handbrake", {104, 104}, theme::kRound, theme::kAmber, KeyRole::kHandbrake)
      .Children({Captioned(kit::Stack({bracket(50), bracket(230), Ring(40, 3, theme::kText),
                                       kit::Text("P", kLetter)}),
                           "DRIFT", theme::kAmber, 0)
                     .Offset(0, 4)});
}

// Binds `tank` to the ring and not to the button. The track colour shows where the ring is not
// filled, so that the size of a full tank stays visible.
kit::Node<Button> Booster(Ref<Image>& tank) {
  return Face("Booster", {104, 104}, theme::kRound, theme::kCyan, KeyRole::kBooster)
      .Children({kit::Box(theme::kCyan, theme::kRound)
                     .Size(92, 92)
                     .Set(&Image::ringWidth, 7)
                     .Set(&Image::fillFrom, FillFrom::kClockwise)
                     .Set(&Image::fillStart, 180)
                     .Set(&Image::trackColor, theme::kTrack)
                     .Bind(tank),
                 kit::Icon(icons::kBolt, 50)});
}

kit::Node<Button> Arrow(KeyRole side) {
  // Any role but kLeft gets the right-hand name and icon, while the key stays the role that was
  // passed.
  const bool left = side == KeyRole::kLeft;
  return Face(left ? "Left" : "Right", {132, 132}, 36, theme::kCyan, side)
      .Children({kit::Icon(left ? icons::kLeft : icons::kRight, 92)});
}

namespace {

/// A disc with a smooth edge, filling the picture: where a round control takes touches. A thumb anywhere
/// inside the rim grabs the wheel, also between its spokes.
std::shared_ptr<Texture> Disc() {
  constexpr int kSize = 64;
  constexpr float kRadius = kSize / 2.f;
  Bitmap disc(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from the middle of the pixel, hence the half, so that the disc is centred exactly
      // on a picture with an even number of pixels.
      const float distance = glm::length(Vec2(x, y) + 0.5f - kRadius);
      // Fades over one pixel at the rim: the alpha is 1 at a distance of 31.5, one half at 32 and
      // 0 from 32.5 outwards. The corners, about 44.5 away, stay clear.
      disc.Set(x, y, kWhite.WithAlpha(Clamp01(kRadius - distance + 0.5f)));
    }
  }
  return std::make_shared<Texture>(std::move(disc), Sampling{.repeat = false, .mipmaps = false});
}

}  // namespace

kit::Node<Control> Wheel() {
  constexpr float kDiameter = 232, kGrip = 28;
  // A key lands half a step from the top, so that it never stops on the upright, where left and right are
  // one.
  constexpr Degrees kKeyTurn = 18;
  constexpr Color kSpoke = Color::Hex(0x2C3750);
  // The landings are shares of the control's size. 0.437 and 0.9 lie 0.063 left of the centre and
  // 0.4 above it, which is about 9 degrees from the top, half of kKeyTurn. Change the two
  // together. The left key circles by a negative angle, the right by the same positive one.
  return kit::Node<Control>("SteeringWheel")
      .Size(kDiameter, kDiameter)
      .Set(&Image::texture, Disc())  // Unseen, as a control is clear: only a touch mask reads it.
      .Set(&Control::keys, {{.role = KeyRole::kLeft, .landing = {0.437f, 0.9f}, .circling = -kKeyTurn},
                            {.role = KeyRole::kRight, .landing = {0.563f, 0.9f}, .circling = kKeyTurn}})
      .Children({kit::Box(kSpoke, 10).Size(kDiameter - kGrip, 34).Offset(0, -4),
                 kit::Box(kSpoke, 10).Size(36, kDiameter / 2 - kGrip / 2).At(anchor::kBottom, {0, kGrip / 2}),
                 Ring(kDiameter, kGrip, kEdge), Ring(kDiameter - 4, kGrip - 4, theme::kInk),
                 kit::Box(theme::kAmber, 3).Size(12, kGrip - 4).At(anchor::kTop, {0, -2}),
                 kit::Box(theme::kInk, theme::kRound).Size(76, 76).Border(2, kEdge),
                 Ring(34, 4, theme::kMuted)});
}

void Gauge::Paint(Painter& painter) const {
  constexpr int kMarks = 28;
  constexpr Degrees kSweep = 250;
  constexpr float kRedLine = 0.82f;
  painter.Box(Bounds(), theme::kPanel.WithAlpha(0.78f), theme::kRound);
  painter.Outline(Bounds(), kEdge, theme::kRound, 2);
  const Placement upright = painter.placement;
  const Vec2 centre = Bounds().Centre();
  for (int mark = 0; mark < kMarks; ++mark) {
    // The middle of the mark's slot, so the ends are symmetrical: the first of 28 marks has 0.018
    // and stands at about -120.5 degrees, the last 0.982 at +120.5.
    const float share = (mark + 0.5f) / kMarks;
    const Degrees angle = (share - 0.5f) * kSweep;
    // The angle runs clockwise from the top, so sine gives x and cosine gives y.
    const Vec2 outwards(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
    // The red marks are the last five: mark 22 has a share of 0.804, mark 23 has 0.839.
    const Color lit = share > kRedLine ? theme::kBad : theme::kCyan;
    // Turns the mark to point away from the centre. Starting from the saved rotation keeps the
    // turns from adding up from mark to mark.
    painter.placement.rotation = upright.rotation - angle;
    // On a face 164 wide the marks stand 82 - 16 = 66 from the centre. At half revolutions marks 0
    // to 13 are lit, at 0 none. Unlit red marks keep 0.3 of their colour, so the red range can be
    // seen before it is reached.
    painter.Box(Rect::FromCentre(centre + outwards * (Bounds().Size().x / 2 - 16), {6, 15}),
                share < revolutions ? lit : Lerp(theme::kTrack, lit, share > kRedLine ? 0.3f : 0), 2);
  }
  // Whatever is painted next with this painter would otherwise be turned like the last mark.
  painter.placement = upright;
}

kit::Node<Gauge> GaugeFace() {
  constexpr TextStyle kSpeed{
      .size = 46, .weight = FontWeight::kBlack, .align = TextAlign::kCentre, .evenFigures = true};
  constexpr TextStyle kGear{.size = 20, .weight = FontWeight::kBlack, .align = TextAlign::kCentre};
  return kit::Node<Gauge>("Gauge")
      .Size(164, 164)
      .Children({kit::Text("0", kSpeed).Name("Speed").Offset(0, 10),
                 kit::Text("KPH", kCaption).Name("Unit").Tint(theme::kMuted).Offset(0, -22),
                 kit::Box(theme::kTrack, 9).Size(36, 30).Offset(0, -54),
                 kit::Text("1", kGear).Name("Gear").Offset(0, -54)})
      .With([](Gauge& gauge) {
        // Found by the names given above, and dereferenced without a check: rename a text in both
        // places.
        gauge.speedLabel = gauge.Owner().Find("Speed")->Get<Label>();
        gauge.unitLabel = gauge.Owner().Find("Unit")->Get<Label>();
        gauge.gearLabel = gauge.Owner().Find("Gear")->Get<Label>();
      });
}

}  // namespace kb::hud
