/*
 * Defines the templates for an explosion and a speed booster under the names by which they are
 * made. The explosion layers three one-off bursts, smoke, fire and sparks, with a sound that
 * starts by itself, and removes itself on a timer.
 */
#include "content/freeroam/effects.h"

#include "content/common/fireball.h"
#include "content/common/interface_sounds.h"
#include "core/scripts/small_scripts.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "freeroam/world/car_collision.h"

namespace kb::freeroam {
namespace {

// Overrides any loop, rate or bursts in `settings`: all `count` particles come at time 0 and none
// after.
void AddBurst(Object& parent, int count, ParticleSettings settings) {
  settings.loop = false;
  settings.rate = 0;
  settings.bursts = {{0, count}};
  parent.AddChild("Burst").SetLocalEuler({-90, 0, 0}).Add<ParticleSystem>(std::move(settings));
}

void BuildExplosion(Object& blast) {
  // Negative gravity makes the smoke rise, while the sparks below fall with 14.
  AddBurst(blast, 14,
           {.coneAngle = 70,
            .lifetime = {1.4f, 2.6f},
            .speed = {3, 9},
            .size = {2, 3.5f},
            .startColor = Color::Hex(0x3C3A3E, 0.75f),
            .gravity = -2,
            .drag = 1.8f,
            .endScale = 2.2f,
            .fadeIn = 0.15f});
  AddBurst(blast, 20,
           Fireball({.coneAngle = 100, .lifetime = {0.4f, 0.8f}, .speed = {5, 15}, .size = {2, 3.6f}}));
  AddBurst(blast, 40,
           {.coneAngle = 80,
            .lifetime = {0.6f, 1.3f},
            .speed = {12, 26},
            .size = {0.1f, 0.2f},
            .startColor = Color::Hex(0xFFD98A),
            .gravity = 14,
            .additive = true,
            .streak = 0.05f});
  AddFlatSound(blast, "Explosion").playOnEnable = true;
  // Must outlast the longest particle life, the smoke's 2.6 seconds, or the smoke would vanish in
  // mid-air.
  blast.Add<TimedDestroyer>().time = 3;
}

}  // namespace

void DefineEffects(Resources& resources) {
  resources.DefineTemplate("Misc/TntEffect", BuildExplosion);
  resources.DefineTemplate("Misc/SpeedBooster", [](Object& booster) { booster.Add<SpeedBooster>(); });
}

}  // namespace kb::freeroam
