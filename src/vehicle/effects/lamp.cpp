/*
 * Eases each lamp's light towards an intensity chosen from its car's state, and passes the result
 * on to a projector and the glass. Target picks the rule by lamp type; AimHeadLight also sets
 * range, cone and tilt, and Blink drives the ticking sound. A car's indicators share its timer and
 * one sound source, which keeps them in step.
 */
#include "vehicle/effects/lamp.h"

#include "engine/render/projector.h"
#include "engine/scene/resources.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"

namespace kb {
namespace {

struct Beam {
  float intensity;
  float range;  // m
  Degrees cone;
  Degrees dip;
};

constexpr Beam kLowBeam{0.6f, 50, 90, 10};
constexpr Beam kHighBeam{1, 200, 45, 0};
constexpr float kTailGlow = 0.3f;
constexpr float kEasingRate = 20;  // a second
constexpr float kDark = 0.001f;
constexpr Seconds kBlinkPeriod = 1;
constexpr Seconds kTickWindow = 0.05f;
constexpr Degrees kPoolDip = 20;

Color Dimmed(Color color, float share) { return {color.r * share, color.g * share, color.b * share, 1}; }

}  // namespace

void Vexa_Light30::OnFirstFrame() {
  carController = Owner().GetInParents<Vexa_CarControllerV30>();
  if (!carController) return SetEnabled(false);
  const Vexa_Settings30& settings = carController->VexaSettings();
  _light = Owner().Get<Light>();
  _light->SetEnabled(true);
  // The light itself stays enabled either way, because the projector and the glass go dark when it
  // is not.
  _light->shines = !settings.useLightsAsVertexLights;
  if (settings.useLightProjectorForLightingEffect) SetUpProjector();
  if (lightType == LightType::Indicator) {
    indicatorSound = Vexa_CreateAudioSource30::SharedAudioSource(
        carController->Owner(), "Indicator Sound AudioSource",
        {.minDistance = 1, .maxDistance = 3, .clip = settings.indicatorClip});
  }
}

void Vexa_Light30::SetUpProjector() {
  projector = Owner().Get<Projector>();
  if (!projector) {
    const Ref<Object> made = Instantiate(carController->VexaSettings().projector, {.parent = &Owner()});
    if (!made) return;
    projector = made->Get<Projector>();
  }
  if (lightType != LightType::HeadLight)
    projector->Owner().SetLocalEuler({kPoolDip, Owner().LocalPosition().z > 0 ? 0 : 180, 0});
  // A copy of its own, or colouring this lamp would recolour other projectors that share the
  // material.
  projector->material = std::make_shared<Material>(*projector->material);
}

void Vexa_Light30::OnFrame() {
  if (projector) {
    // The low beam's range of 50 gives 0 and the high beam's 200 gives 1, so farClip becomes 10 or
    // 40.
    const float reach = InverseLerp(kLowBeam.range, kHighBeam.range, _light->range);
    projector->SetEnabled(_light->Enabled());
    projector->material->color = Dimmed(_light->color, _light->intensity / 5);
    projector->farClip = Lerp(10.0f, 40.0f, reach);
    projector->fieldOfView = Lerp(40.0f, 30.0f, reach);
  }
  // At 0.02 s a frame and an inertia of 1 this closes 0.4 of the gap: from 0 towards 1 it goes
  // 0.4, then 0.64.
  const float intensity = Lerp(_light->intensity, Target(), Time().delta * inertia * kEasingRate);
  _light->intensity = intensity < kDark ? 0 : intensity;  // A dark lamp costs the renderer nothing.
}

float Vexa_Light30::Target() {
  const Vexa_CarControllerV30& car = *carController;
  switch (lightType) {
    case LightType::HeadLight:
      return AimHeadLight();
    case LightType::BrakeLight:
      return car._brakeInput() >= 0.1f ? 1 : car.lowBeamHeadLightsOn ? kTailGlow : 0;
    case LightType::ReverseLight:
      return car.direction == -1 ? 1 : 0;
    case LightType::Indicator:
      return Blink();
  }
  return 0;
}

// The high beam wins when both are on. Switched off, the lamp keeps its last range, cone and tilt
// while it fades.
float Vexa_Light30::AimHeadLight() {
  if (!carController->lowBeamHeadLightsOn && !carController->highBeamHeadLightsOn) return 0;
  const Beam& beam = carController->highBeamHeadLightsOn ? kHighBeam : kLowBeam;
  _light->range = beam.range;
  _light->spotAngle = beam.cone;
  Owner().SetLocalEuler({beam.dip, 0, 0});
  return beam.intensity;
}

float Vexa_Light30::Blink() {
  using enum Vexa_CarControllerV30::IndicatorsOn;
  const auto signal = carController->indicatorsOn;
  Seconds& timer = carController->indicatorTimer;
  const float side = Owner().LocalPosition().x;
  if (signal == Off) timer = 0;
  // A signal other than Off, Right and Left passes this test on both sides.
  if (signal == Off || (signal == Right && side < 0) || (signal == Left && side > 0)) return 0;

  if (timer >= kBlinkPeriod) timer = 0;
  const bool lit = timer < kBlinkPeriod / 2;
  // The clip does not loop, so it is started just in the first 0.05 s of the lit half, and the
  // dark half stops it.
  if (!lit || timer <= kTickWindow) SetPlaying(*indicatorSound, lit);
  return lit ? 1 : 0;
}

void Vexa_LightEmission30::OnFrame() {
  const MeshRenderer* glass = Wired(lightRenderer);
  if (!glass) return;
  const float glow = sharedLight->Enabled() ? sharedLight->intensity : 0;
  glass->material->emission = Dimmed(noTexture ? Color{1, 0, 0, 1} : kWhite, glow);
}

}  // namespace kb
