/*
 * Assembles the scene behind the title as separate world objects: a generated street, one display
 * car, three simpler parked cars, the sky and a camera. The builder makes them one after another
 * in the current world. From then on the drift component alone moves the camera, setting its whole
 * pose every frame, so a position given to it elsewhere would be overwritten. The logo is not part
 * of that world: it is returned as an interface element for the caller's screen to hold.
 */
#include "content/scenery/title_backdrop.h"

#include "art/seafront.h"
#include "art/textures.h"
#include "content/common/fanfare.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/scenery/simple_car.h"
#include "content/scenery/stage.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"
#include "engine/ui/kit.h"

namespace kb {
namespace {

constexpr std::string_view kTitleCar = "160";
// Measured from the kerb, so the car stays beside it if the street's width changes.
constexpr Vec3 kCarPosition{Seafront::kKerbX - 1.75f, 0, 0};
constexpr Degrees kCarHeading = 176;

/// Sways the camera to and fro. It follows the time since launch, so a change of scene does not jolt it.
class CameraDrift : public Component {
 public:
  // Takes the pose at once, so the camera does not wait for its first frame update to be in place.
  void OnCreate() override { OnFrame(); }

  void OnFrame() override {
    // Only the fraction of the current cycle is kept. At 30 s, 30 / 24 = 1.25 leaves 0.25, whose
    // sine is 1, so the eye is at its full sway: {-0.95, 1.17, -6.45}.
    const auto phase = static_cast<float>(std::fmod(Time().realNow / kPeriod, 1));
    Owner().SetPosition(kEye + kSway * std::sin(2 * kPi * phase)).LookAt(kFocus);
  }

 private:
  static constexpr Seconds kPeriod{24};
  static constexpr Vec3 kEye{-0.5f, 1.25f, -6.7f};
  static constexpr Vec3 kSway{-0.45f, -0.08f, 0.25f};
  static constexpr Vec3 kFocus{1.85f, 1.25f, 0};
};

std::shared_ptr<Model> DressSeafront() {
  Seafront street = MakeSeafront();
  Material roadPaint = Matt();
  roadPaint.decal = true;

  auto model = std::make_shared<Model>();
  // Each mesh is moved out of `street`, so it can be used for one part only.
  model->Add("Road", std::move(street.road), Textured(MakeAsphalt()), Shadow::kNone);
  model->Add("Markings", std::move(street.markings), roadPaint, Shadow::kNone);
  model->Add("Pavement", std::move(street.pavement), Textured(MakePavement()), Shadow::kNone);
  model->Add("Glazing", std::move(street.glazing), Textured(MakeFacadeSheet()), Shadow::kNone);
  model->Add("Nearby", std::move(street.nearby), Matt());
  model->Add("Distant", std::move(street.distant), Matt(), Shadow::kNone);
  model->Add("Sea", std::move(street.sea), Matt(Color::Hex(0x1FA3D1)), Shadow::kNone);
  return model;
}

void ParkOtherCars() {
  struct Parked {
    std::string_view id;
    std::uint32_t paint;
    Vec3 position;
  };
  // Mirror images about x = 0: either side stands 1.3 in from its kerb.
  constexpr float kSeaSide = 1.3f - Seafront::kKerbX, kShopSide = Seafront::kKerbX - 1.3f;
  constexpr Parked kParked[] = {{"090", 0xF2B632, {kSeaSide, 0, 30}},
                                {"010", 0x35A4E0, {kShopSide, 0, 24}},
                                {"van", 0xF4F1E8, {kShopSide, 0, 42}}};
  for (const Parked& parked : kParked) {
    Object& car = NewObject("ParkedCar").SetPosition(parked.position);
    // The sign of x picks the heading, so cars on opposite sides of the road face opposite ways.
    ShowSimpleCar(car.SetEuler({0, parked.position.x > 0 ? 180 : 0, 0}), parked.id, Color::Hex(parked.paint));
  }
}

void BuildSky() {
  auto& sky = NewObject("Sky").Add<Sky>();
  sky.hour = 16.6f;
  sky.noonHeading = 175;  // Puts the sun over the bay, behind the camera's left shoulder.
  sky.cloudCover = 0.4f;
  sky.fogStart = 50;
  sky.fogEnd = 650;
  sky.shadowDistance = 30;
}

}  // namespace

void BuildTitleBackdrop() {
  // Hands over the function itself, not a finished model, and leaves the calling of it to the
  // resource store.
  World::Current().resources.LoadArt<Model>("Models/Seafront", DressSeafront)->ShowOn(NewObject("Seafront"));
  BuildDisplayCar(kTitleCar, {.paint = Color::Hex(0xE8261F), .steering = -20})
      .SetPosition(kCarPosition)
      .SetEuler({0, kCarHeading, 0});
  ParkOtherCars();
  BuildSky();

  Object& eye = NewObject("Camera");
  auto& camera = eye.Add<Camera>();
  camera.nearClip = 1;
  // Beyond the sky's fogEnd of 650, so distant things are lost in fog before they would be cut
  // off.
  camera.farClip = 700;
  KeepFraming(camera, 38);
  eye.Add<CameraDrift>();
}

kit::Element TitleLogo() {
  constexpr TextStyle kLettering{
      .size = 92, .weight = FontWeight::kBlack, .lineHeight = 1.05f, .letterSpacing = -0.01f};
  return Sign(kit::Text("KERBSIDE", kLettering))
      .Name("Logo")
      .Gap(0)
      .Padding(32, 24)
      .Rotation(4)
      .At(anchor::kTopLeft, {24, -40});
}

}  // namespace kb
