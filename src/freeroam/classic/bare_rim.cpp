/*
 * After each frame, judges from ground contact, surface and speed whether the rim sparks and how
 * loudly it scrapes, then sets the sparks one radius below the hub.
 */
#include "freeroam/classic/bare_rim.h"

#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kSparksFrom = 15, kLoudestAt = 80;  // km/h
constexpr float kLoudest = 0.2f;
constexpr Vec3 kUpAndBack{-15, 180, 0};

}  // namespace

void BareRim::OnAfterFrame() {
  const Vexa_CarControllerV30& car = *TheManager::vexa_controller;
  const bool scraping = TheManager::carCollision->grounded && !car.onOffroad && !car.onSand;
  sparks->emitting = scraping && car.speed > kSparksFrom;
  // Loudness grows in proportion: 40 km/h gives 0.1, and 80 km/h or more gives 0.2.
  scrape->volume = scraping ? kLoudest * Clamp01(car.speed / kLoudestAt) : 0;
  // The sparks stay at the wheel's foot while the hub turns.
  sparks->Owner().SetPose(Owner().Position() - radius * car.Owner().Up(),
                          car.Owner().Rotation() * FromEuler(kUpAndBack));
}

}  // namespace kb
