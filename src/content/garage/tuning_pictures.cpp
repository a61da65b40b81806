/*
 * Makes the picture for a tuning offer by posing a sample model in a still. OfferPicture decides
 * whether the offer is best seen on a wheel or on a car, chooses the direction of view, and hands
 * ModelPicture a callback that poses the one or the other. Both ways of posing give the offered
 * part its own finish and leave the parts around it in primer, glass or trim. The offer's family
 * and subject steer these choices.
 */
#include "content/garage/tuning_pictures.h"

#include "art/car/body_kit.h"
#include "art/car/car_model.h"
#include "art/car/wheels.h"
#include "art/shapes.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/model.h"
#include "content/scenery/pictures.h"
#include "engine/scene/world.h"
#include "engine/ui/theme.h"

namespace kb::garage {
namespace {

using tuning::Family;
using tuning::Offer;

constexpr std::string_view kSampleCar = "140";
constexpr std::string_view kPlainCar = "040";  // It has neither a wing nor a scoop.
constexpr Color kPrimer = Color::Hex(0xAEB7C6);

/// What the part on offer is made of.
Material Finish(const Offer& offer) {
  if (offer.family == Family::kMetal) return Glossy(Color::Hex(0xFFC838), 0.9f, 0.7f);
  if (offer.family == Family::kPaint || offer.family == Family::kBodyKit)
    return Glossy(Color::Hex(0xF0382E), 0.8f, 0.1f);
  // What is left is primer, apart from vinyls, which are blue under the overlay named by the
  // subject: Vinyls/<subject>/002.
  Material finish = Glossy(offer.family == Family::kVinyls ? Color::Hex(0x2F7FD6) : kPrimer, 0.5f);
  if (offer.family == Family::kVinyls)
    finish.overlay = World::Current().resources.Load<Texture>(fmt::format("Vinyls/{}/002", offer.subject));
  return finish;
}

void PoseWheel(Still& still, const Offer& offer) {
  const auto finishOf = [&](std::string_view part) {
    return offer.subject == part ? Finish(offer) : Glossy(kPrimer, 0.5f);
  };
  Model wheel;
  // A caliper is shown on a bare disc, since a tyre and a rim would cover it. The subject is then
  // Caliper, so the disc comes out in primer.
  if (offer.subject == "Caliper") {
    MeshData disc;
    disc.Append(shape::Cylinder(0.17f, 0.17f, 0.02f, 24), shape::Place(Vec3(0), {0, 0, 90}));
    disc.Append(shape::Cylinder(0.07f, 0.06f, 0.05f, 16), shape::Place(Vec3(0), {0, 0, 90}), theme::kTrack);
    wheel.Add("Disc", disc, finishOf("Disc"));
  } else {
    wheel.Add("Tyre", MakeTyre("040"), car_material::Tyre());
    wheel.Add("Rim", MakeRim("030"), finishOf("Rim"));
  }
  wheel.Add("Caliper", MakeCaliper(), finishOf("Caliper"));
  wheel.PoseIn(still);
}

// The subject Hood gets scoops, and any other gets a wing. The shape comes from kPlainCar, the
// same car that PoseSample loads for this family, so the part fits it.
void AddBodyKit(Model& sample, const Offer& offer) {
  const CarShape car = LoadCarShape(kPlainCar);
  const BodyKitPart part = offer.subject == "Hood"
                               ? MakeHoodScoops(car, {.middle = {0.54f, 0.16f}, .sides = {0.22f, 0.09f}})
                               : MakeWing(car, {.spread = 1.35f, .chord = 0.44f, .legs = 0.33f, .tilt = 14});
  sample.Add("Part", part.painted, Finish(offer));
  sample.Add("PartTrim", part.trim, car_material::Trim());
}

void PoseSample(Still& still, const Offer& offer) {
  const bool boltedOn = offer.family == Family::kBodyKit;
  const auto car = LoadCarModel(boltedOn ? kPlainCar : kSampleCar);
  const bool allOver = offer.subject == "Body" || offer.family == Family::kVinyls;
  Model sample;
  // For a body kit, the panel named by the subject stays in primer, and the part added below takes
  // the finish. Otherwise a hood scoop would be lost on a hood of the same red.
  for (const auto& [part, mesh] : {std::pair{"Body", &car->body},
                                   {"Hood", &car->hood},
                                   {"Roof", &car->roof},
                                   {"Spoiler", &car->spoiler}})
    sample.Add(part, *mesh,
               allOver || (offer.subject == part && !boltedOn) ? Finish(offer) : Glossy(kPrimer, 0.5f));
  if (boltedOn) AddBodyKit(sample, offer);
  const Material glass =
      offer.family == Family::kWindowTint ? Glossy(Color::Hex(0x8A3FF0), 0.6f) : car_material::Glass();
  for (const MeshData* mesh : {&car->windscreen, &car->windows}) sample.Add("Glass", *mesh, glass);
  sample.Add("Trim", car->trim, car_material::Trim());
  for (const MeshData* mesh : {&car->headLamps, &car->brakeLamps}) sample.Add("Lamps", *mesh, Matt());
  sample.PoseIn(still);

  // For a stance offer the wheels lean by 22 degrees and their centres move out by 22 hundredths:
  // an x of 0.8 becomes 0.976. For other offers both changes are zero. Wheels with a positive x
  // are turned by 180 degrees, so that the two sides mirror each other.
  const Degrees camber = offer.family == Family::kStance ? 22 : 0;
  for (const Vec3& centre : car->wheelCentres) {
    const Vec3 splayed = centre * Vec3(1 + camber / 100, 1, 1);
    LoadWheelModel("030", "030")
        ->PoseIn(still, shape::Place(splayed, {0, centre.x > 0 ? 180 : 0, -camber}, Vec3(car->wheelScale)));
  }
}

// Stance is seen head on, where the lean shows, vinyls and LEDs from the side, and the spoiler
// from behind, which is towards negative z.
Vec3 ViewOf(const Offer& offer) {
  if (offer.family == Family::kStance) return {0, 0.1f, 1};
  if (offer.family == Family::kVinyls || offer.family == Family::kLeds) return {1, 0.12f, 0.3f};
  return offer.subject == "Spoiler" ? Vec3(0.7f, 0.45f, -0.9f) : Vec3(0.8f, 0.45f, 0.85f);
}

}  // namespace

std::shared_ptr<Texture> OfferPicture(const Offer& offer) {
  const bool wheel = offer.family == Family::kRims || offer.subject == "Rim" || offer.subject == "Caliper";
  // The picture is named by the offer's kind, so kinds must differ where pictures do. The callback
  // refers to the offer without copying it, so the offer must last until the still is posed.
  return ModelPicture(fmt::format("Offers/{}", offer.kind), kOfferPictureSize,
                      wheel ? Vec3(-1, 0.1f, 0.35f) : ViewOf(offer),
                      [&offer, wheel](Still& still) { (wheel ? PoseWheel : PoseSample)(still, offer); });
}

}  // namespace kb::garage
