// What a sliding tyre leaves behind: marks, smoke or sparks, and a squeal.
#include "core/the_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"
#include "vehicle/wheel/skidmarks.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr const char* kSkidSourceName = "Skid Sound AudioSource";
constexpr float kSlowestSkid = 1;  // m/s
constexpr float kSquealEasingPerSecond = 5;
constexpr float kQuietestSqueal = 0.05f;
constexpr float kLoudestSquealPitch = 0.9f;
constexpr Seconds kSmokeLingers = 2;

// The first wheel to find none in the scene makes it, and later wheels share it. The result can be
// null, in which case SkidMarks lays nothing.
Vexa_Skidmarks30* FindOrMakeSkidmarks(const Vexa_Settings30& settings) {
  if (auto* found = World::Current().FindComponent<Vexa_Skidmarks30>()) return found;
  const Ref<Object> made =
      settings.skidmarksManager.empty() ? nullptr : Instantiate(settings.skidmarksManager);
  return made ? made->Get<Vexa_Skidmarks30>() : nullptr;
}

// The smoke is a child of the wheel and so travels with it. It starts switched off, until Smoke
// finds the tyre scraping.
ParticleSystem* MakeSmoke(const std::string& path, Object& wheel) {
  const Ref<Object> made = path.empty() ? nullptr : Instantiate(path, {.parent = &wheel});
  if (!made) return nullptr;
  ParticleSystem* smoke = made->GetAllInChildren<ParticleSystem>().at(0);
  smoke->emitting = false;
  return smoke;
}

void SetEmitting(const Ref<ParticleSystem>& effect, bool emitting) {
  if (effect) effect->emitting = emitting;
}

}  // namespace

void Vexa_WheelCollider30::SetUpEffects() {
  using namespace Vexa_CreateAudioSource30;
  const Vexa_Settings30& settings = carController->VexaSettings();
  if (!settings.dontUseSkidmarks) skidmarks = FindOrMakeSkidmarks(settings);

  // No ground has been read yet, so the first row supplies the clip until Smoke chooses one.
  audioClip = VexaGroundMaterials->frictions.front().groundSound;
  const Sound squeal{5, 50, 0, audioClip, /*loop=*/true, /*playNow=*/true};
  if (settings.useSharedAudioSources) {
    // With sharing, the car's wheels use one source under this name, and isSkidding settles which
    // of them drives it. Otherwise each wheel has its own, placed at the wheel.
    audioSource = SharedAudioSource(carController->Owner(), kSkidSourceName, squeal);
  } else {
    audioSource = NewAudioSource(carController->Owner(), kSkidSourceName, squeal);
    audioSource->Owner().SetPosition(Owner().Position());
  }

  // Rows without smoke still add a null entry, so that Footing::row indexes this list and the
  // frictions alike.
  for (const auto& ground : VexaGroundMaterials->frictions) {
    allWheelParticles.emplace_back(
        settings.dontUseAnyParticleEffects ? nullptr : MakeSmoke(ground.groundParticles, Owner()));
  }
}

void Vexa_WheelCollider30::SkidMarks() {
  const WheelHit& hit = wheelCollider().GroundHit();
  // The slips are stored even when there are no marks to lay, because Smoke, Audio and the other
  // wheels' isSkidding read them.
  wheelSlipAmountSideways = std::abs(hit.sidewaysSlip);
  wheelSlipAmountForward = std::abs(hit.forwardSlip);
  totalSlip = wheelSlipAmountSideways + wheelSlipAmountForward / 2;
  if (!skidmarks) return;

  const Vec3 velocity = carController->rigid->velocity;
  // Forward slip counts half, as in totalSlip: with a startSlipValue of 0.25, marks need more than
  // 0.25 sideways or 0.5 forward.
  const bool sliding =
      wheelSlipAmountSideways > startSlipValue || wheelSlipAmountForward > 2 * startSlipValue;
  if (!sliding || glm::length(velocity) <= kSlowestSkid) {
    // Forgetting the last section makes the next slide begin a new strip, not one stretched across
    // the gap.
    lastSkidmark = Vexa_Skidmarks30::kNoMark;
    return;
  }
  // The hit is from the start of the last step, and the mark is seen at the end of this one.
  lastSkidmark = skidmarks->AddSkidMark(hit.point + velocity * (2 * Time().fixedDelta), hit.normal,
                                        (wheelSlipAmountForward + wheelSlipAmountSideways) / 2, lastSkidmark);
}

void Vexa_WheelCollider30::Smoke(const Footing& footing) {
  const Vexa_CarControllerV30& car = *carController;
  const auto& ground = VexaGroundMaterials->frictions[footing.row];
  const bool onRims = !car.standsAlone && TheManager::burnedTires;
  // Chosen before the particle check, since the squeal needs its clip even when particles are
  // switched off.
  audioClip = onRims ? car.VexaSettings().rimSparkleAudio : ground.groundSound;
  if (car.VexaSettings().dontUseAnyParticleEffects) return;

  // A car that is held still with its throttle open is showing off its smoke.
  const bool preview = car.permanentGas && car.rigid->isKinematic && IsRear();
  // The preview stands in a full slip for the measured one, so the smoke does not depend on the
  // held car's wheels.
  const float slip = preview ? 1 : std::max(wheelSlipAmountSideways, wheelSlipAmountForward);
  const bool drifting = preview || car.InDriftMode() || (!car.standsAlone && TheManager::driftExtremeMode);
  const bool scraping = drifting && slip > ground.slip;
  const bool sparks = onRims && footing.kind == Footing::Kind::kMaterial;
  SetEmitting(car.rimSparkleRL, scraping && sparks);
  SetEmitting(car.rimSparkleRR, scraping && sparks);

  const Ref<ParticleSystem>& smoke = allWheelParticles[footing.row];
  if (smoke && drifting && footing.kind != Footing::Kind::kTerrain) {
    smoke->emitting = scraping && !sparks;
    if (smoke->emitting) {
      // PutSmokeAway may have hidden the object, so it is shown again. Renewing the wait at each
      // smoking step hides it two seconds after the last one.
      smoke->Owner().SetActive(true);
      waitTime = kSmokeLingers;
      ap = true;
    }
  }
  if (slip > startSlipValue) return;
  // The effects of all rows stop, not just this row's, because the tyre may have crossed onto
  // other ground while it slid.
  for (const Ref<ParticleSystem>& effect : allWheelParticles) SetEmitting(effect, false);
}

void Vexa_WheelCollider30::PutSmokeAway() {
  waitTime -= Time().delta;
  // The flag is cleared only once the time is up, so the hiding runs once for each showing. It
  // starts true with no wait, so the new objects are hidden soon after creation.
  if (waitTime >= 0 || !std::exchange(ap, false)) return;
  for (const Ref<ParticleSystem>& effect : allWheelParticles) {
    if (effect) effect->Owner().SetActive(false);
  }
}

// Whether another wheel slides more, and so has the say over the shared source.
bool Vexa_WheelCollider30::isSkidding() const {
  // The comparison is strict, so wheels that tie for the most slip all keep their say and the
  // source is never left without one.
  return std::ranges::any_of(carController->allWheelColliders,
                             [this](const auto& wheel) { return wheel->totalSlip > totalSlip; });
}

void Vexa_WheelCollider30::Audio() {
  if (carController->VexaSettings().useSharedAudioSources && isSkidding()) return;
  AudioSource& squeal = *audioSource;
  if (totalSlip <= startSlipValue) {
    // At a step of 0.02 s the volume loses a tenth each time: 0.5, 0.45, 0.405. It would never
    // quite reach 0, hence the cut-off below.
    squeal.volume = Lerp(squeal.volume, 0.0f, kSquealEasingPerSecond * Time().fixedDelta);
    if (squeal.volume <= kQuietestSqueal) SetPlaying(squeal, false);
    return;
  }

  // The clip changes only while the tyre squeals, so a sound that is fading out keeps its own.
  if (squeal.clip != audioClip) {
    squeal.Stop();
    squeal.clip = audioClip;
  }
  SetPlaying(squeal, true);
  const bool moving = glm::length(carController->rigid->velocity) > kSlowestSkid;
  // A totalSlip of 0.6 over a startSlipValue of 0.25 aims at a volume of 0.35. A car that hardly
  // moves aims at 0, however fast its wheels spin.
  squeal.volume = Lerp(squeal.volume, moving ? Clamp01(totalSlip - startSlipValue) : 0,
                       kSquealEasingPerSecond * Time().fixedDelta);
  // The pitch follows the eased volume, from skidAudioPitch when silent to 0.9 at full volume.
  // Cars that stand alone keep the pitch they have.
  if (moving && PlayerCar() && TheManager::carKeeper)
    squeal.pitch = Lerp(TheManager::carKeeper->skidAudioPitch, kLoudestSquealPitch, squeal.volume);
}

}  // namespace kb
