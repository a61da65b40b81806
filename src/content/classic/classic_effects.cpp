/*
 * Defines the effects of a worn or weightless car as named templates: engine smoke, a tyre
 * blowout, the cover and sparks of a bare rim, and a hum. DefineEffects ties each name to a
 * builder, which fills the root object that it is handed. Smoke holds the settings that the engine
 * smoke and the blowout share.
 */
#include "content/classic/classic_effects.h"

#include "art/car/wheels.h"
#include "art/shapes.h"
#include "content/common/interface_sounds.h"
#include "content/vehicle/effect_templates.h"
#include "core/scripts/small_scripts.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "freeroam/classic/bare_rim.h"

namespace kb::classic {
namespace {

ParticleSettings Smoke(Color color) {
  return {.rate = 16,
          .maxParticles = 32,
          .coneAngle = 18,
          .radius = 0.25f,
          .lifetime = {0.7f, 1.3f},
          .speed = {1.2f, 2.2f},
          .size = {0.45f, 0.7f},
          .spin = {-60, 60},
          .startColor = color,
          .gravity = -1,
          .endScale = 2.8f,
          .fadeIn = 0.15f,
          .texture = World::Current().resources.Load<Texture>("Misc/SmokePuff")};
}

/// For the car's origin: it rises from the bonnet.
Template EngineSmoke(Color color) {
  // The colour is captured by value, because Smoke, and with it the loading of the texture, runs
  // when the builder is called and not when it is made.
  return [color](Object& root) {
    root.AddChild("Smoke")
        .SetLocalPosition({0, 0.45f, 1.3f})
        .SetLocalEuler({-90, 0, 0})
        .Add<ParticleSystem>(Smoke(color));
  };
}

// One burst of twelve puffs in place of a stream, so the rate is zero and the loop is off. A puff
// lives 1.3 seconds at most, so the last has gone before the object is destroyed after 2.
void BuildBlowout(Object& root) {
  ParticleSettings puff = Smoke(Color::Hex(0x4A4A50, 0.6f));
  puff.loop = false;
  puff.rate = 0;
  puff.bursts = {{0, 12}};
  puff.coneAngle = 180;
  root.Add<ParticleSystem>(puff);
  root.Add<TimedDestroyer>().time = 2;
}

/// The steel lips that the wheel runs on, with the well between them.
void BuildRimCover(Object& root) {
  // The lips stand 0.02 inside the tyre's radius and 0.08 above the well. The profile is the same
  // on both sides of the middle, so a change to one lip needs the same change to its twin.
  constexpr float kLip = kTyreRadius - 0.02f, kWell = kTyreRadius - 0.1f, kSide = kTyreWidth / 2;
  MeshData cover;
  cover.Append(shape::Lathe({{kWell, -kSide},
                             {kLip, -kSide},
                             {kLip, 0.02f - kSide},
                             {kWell, 0.05f - kSide},
                             {kWell, kSide - 0.05f},
                             {kLip, kSide - 0.02f},
                             {kLip, kSide},
                             {kWell, kSide}},
                            20),
               shape::Place(Vec3(0), {0, 0, 90}));
  auto steel = std::make_shared<Material>();
  steel->color = Color::Hex(0xB4B9C2);
  steel->gloss = 0.6f;
  root.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(cover)), steel);
}

void BuildBareRimSparks(Object& root) {
  auto& rim = root.Add<BareRim>();
  rim.radius = kTyreRadius;
  rim.sparks = Instantiate(effect::kRimSparks, {.parent = &root})->Get<ParticleSystem>();
  // Halved on the instance just made, so that the template it came from keeps its own rate.
  rim.sparks->settings.rate /= 2;
  rim.scrape = AddFlatSound(root, "RimScrape", 0);
  rim.scrape->loop = rim.scrape->playOnEnable = true;
}

void BuildGravitySound(Object& root) {
  AudioSource& hum = AddFlatSound(root, "GravityLoop");
  hum.loop = hum.playOnEnable = true;
}

}  // namespace

void DefineEffects(Resources& resources) {
  resources.DefineTemplate("Misc/EngineSmoke", EngineSmoke(Color::Hex(0xE8E8EC, 0.3f)));
  resources.DefineTemplate("Misc/EngineCrashedSmoke", EngineSmoke(Color::Hex(0x26262A, 0.6f)));
  resources.DefineTemplate("Misc/TyreBlowout", BuildBlowout);
  resources.DefineTemplate("Misc/RimCover", BuildRimCover);
  resources.DefineTemplate("Misc/BareRimSparks", BuildBareRimSparks);
  resources.DefineTemplate("Misc/GravitySound", BuildGravitySound);
}

}  // namespace kb::classic
