/*
 * Each flare gets a light on its own object, and from then on the flare only copies that light's
 * colour and intensity, once a frame. On the career's car the first head lamp also sets the shared
 * beam, and the brake pedal switches the brake lamps.
 */
#include "vehicle/demo/flare_lamps.h"

#include "core/the_manager.h"
#include "engine/render/lens_flare.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kFlareBrightness = 2.5f, kBeamIntensity = 2.5f;  // At a lamp's full strength.

}  // namespace

void FlareLamp::Fit(Object& group, Vexa_Light30::LightType type) {
  group.SetActive(true);
  for (LensFlare* flare : group.GetAllInChildren<LensFlare>()) {
    Object& lamp = flare->Owner();
    auto& light = lamp.Add<Light>();
    light.color = flare->color;
    // Both start dark, so nothing shines until the light has been given an intensity.
    light.intensity = flare->brightness = 0;
    lamp.Add<Vexa_Light30>(type);
    lamp.Add<FlareLamp>();
  }
}

void FlareLamp::OnFrame() {
  const Light& light = *Owner().Get<Light>();
  LensFlare& flare = *Owner().Get<LensFlare>();
  flare.color = light.color;
  flare.brightness = kFlareBrightness * light.intensity;
  flare.SetEnabled(light.intensity > 0);
}

void CareerLamps::OnCreate() {
  FlareLamp::Fit(*TheManager::headLensFlares, Vexa_Light30::LightType::HeadLight);
  FlareLamp::Fit(*TheManager::indicatorLensFlares, Vexa_Light30::LightType::Indicator);
}

void CareerLamps::OnFrame() {
  const Light& lamp = *TheManager::headLensFlares->Children().front()->Get<Light>();
  TheManager::headLight->color = lamp.color;
  TheManager::headLight->intensity = kBeamIntensity * lamp.intensity;

  const bool pressed = Owner().Get<Vexa_CarControllerV30>()->brakeInput > 0.1f;
  // The lamps are switched only when the pedal crosses 0.1: exchange stores the new state and
  // returns the last frame's.
  if (pressed == std::exchange(braking, pressed)) return;
  TheManager::SetBrakeMaterial(braking ? 1 : TheManager::brakeLightsOnDefaultEmmision);
  TheManager::SetActiveLensFlares(braking);
}

}  // namespace kb
