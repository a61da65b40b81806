/*
 * Blends looping layers into one engine note. Each frame a bridge component writes the car's
 * revolutions and direction into EngineLayers, the derived bridge adds the pedal, and EngineLayers
 * turns these into a volume and pitch for each layer. A bridge needs a car above it and
 * EngineLayers on its own object by its first frame.
 */
#include "vehicle/effects/engine_layers.h"

#include "engine/scene/world.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"

namespace kb {

void EngineLayers::OnCreate() {
  const auto layer = [this](const char* name, const Vexa_Settings30::Clip& clip) -> AudioSource& {
    return Vexa_CreateAudioSource30::NewAudioSource(Owner(), name, {5, 200, 0, clip, /*loop=*/true});
  };
  idle = layer("Idle Layer", idleClip);
  onLoad = layer("On Load Layer", onLoadClip);
  offLoad = layer("Off Load Layer", offLoadClip);
  reversing = layer("Reversing Layer", reversingClip);
}

void EngineLayers::OnFrame() {
  constexpr float kLoadRate = 8;  // a second
  constexpr float kLoudest = 0.85f, kAudible = 0.01f;
  load = MoveTowards(load, gasPedalPressing ? 1.0f : 0.0f, kLoadRate * Time().delta);
  const float revs = InverseLerp(0, maxRPMLimit, engineCurrentRPM);
  // With a limit of 7000 the engine fades in from 140 to 560 rpm, and one that stands still is
  // silent.
  const float running = kLoudest * InverseLerp(0.02f, 0.08f, revs);
  const float revving = InverseLerp(0.12f, 0.45f, revs);
  // Shares are of power, so that the whole stays as loud while one layer gives way to another.
  const auto mix = [running](AudioSource& layer, float share, float pitch) {
    // At half load and high revolutions both load layers get sqrt(0.5), about 0.71, and their
    // squares still add up to 1.
    layer.volume = running * std::sqrt(share);
    layer.pitch = pitch;
    SetPlaying(layer, layer.volume > kAudible);
  };
  const float pitch = Lerp(0.45f, 1.9f, revs);
  mix(*idle, 1 - revving, Lerp(0.7f, 3.0f, revs));
  mix(*onLoad, revving * load, pitch);
  mix(*offLoad, revving * (1 - load), pitch);
  // Comes on top of the other shares, which already add up to 1.
  mix(*reversing, isReversing ? revving / 2 : 0, revs);
}

void Mobile_RPMFromVexa_V30::OnFirstFrame() {
  vexaV3 = Owner().GetInParents<Vexa_CarControllerV30>();
  soundControllerScript = Owner().Get<EngineLayers>();
  soundControllerScript->maxRPMLimit = vexaV3->maxEngineRPM;
  vexaV3->engineClipOn = vexaV3->engineClipOff = vexaV3->engineClipIdle = noneClip;
  for (const auto& own :
       {vexaV3->engineSoundOn, vexaV3->engineSoundOff, vexaV3->engineSoundIdle, vexaV3->reversingSound}) {
    own->Stop();
    own->clip = noneClip;
  }
}

void Mobile_RPMFromVexa_V30::OnFrame() {
  soundControllerScript->engineCurrentRPM = vexaV3->engineRPM;
  soundControllerScript->isReversing = vexaV3->direction == -1;
}

void SetRPMFromCarVexa_V30::OnFrame() {
  // Must come first, since isReversing is read just below.
  Mobile_RPMFromVexa_V30::OnFrame();
  const bool reversing = soundControllerScript->isReversing;
  bool& pressed = soundControllerScript->gasPedalPressing;
  if (vexaV3->gasInput <= -gasPedalSensity && !reversing) return;
  const bool lifted = releaseGasPedalAtShifting == ReleaseGasPedal::True && vexaV3->changingGear;
  // The size of the throttle counts, not its sign, so a negative throttle in reverse presses the
  // pedal too.
  pressed = std::abs(vexaV3->gasInput) >= gasPedalSensity && !lifted;
}

}  // namespace kb
