#include "content/vehicle/effect_templates.h"

#include "art/effects/effect_textures.h"
#include "engine/physics/configurable_joint.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/world.h"
#include "vehicle/effects/exhaust.h"
#include "vehicle/wheel/skidmarks.h"

namespace kb {
namespace {

constexpr const char* kSkidMaterial = "Misc/SkidMat";
constexpr Vec3 kUpAndBack{-55, 180, 0};

std::shared_ptr<Texture> Clamped(Bitmap picture) {
  return std::make_shared<Texture>(std::move(picture), Sampling{.repeat = false});
}

std::shared_ptr<Material> MakeSkidMaterial() {
  auto material = std::make_shared<Material>();
  material->color = kBlack;
  material->texture = Clamped(MakeTreadMark());
  material->blend = Blend::kAlpha;
  material->decal = true;
  return material;
}

ParticleSettings Cloud(Color color) {
  ParticleSettings cloud;
  cloud.rate = 34;
  cloud.maxParticles = 48;
  cloud.coneAngle = 55;
  cloud.radius = 0.12f;
  cloud.lifetime = {0.8f, 1.4f};
  cloud.speed = {0.8f, 2};
  cloud.size = {0.75f, 1.1f};
  cloud.spin = {-60, 60};
  cloud.startColor = color;
  cloud.gravity = -0.4f;
  cloud.drag = 1.4f;
  cloud.endScale = 2.8f;
  cloud.fadeIn = 0.03f;
  cloud.texture = World::Current().resources.Load<Texture>(effect::kPuff);
  return cloud;
}

ParticleSettings Sparks() {
  ParticleSettings sparks;
  sparks.rate = 140;
  sparks.coneAngle = 30;
  sparks.lifetime = {0.25f, 0.7f};
  sparks.speed = {3, 9};
  sparks.size = {0.04f, 0.08f};
  sparks.startColor = Color::Hex(0xFFE2A0);
  sparks.gravity = 9;
  sparks.drag = 1;
  sparks.endTint = {1, 0.4f, 0.05f, 0.3f};
  sparks.additive = true;
  sparks.streak = 0.04f;
  return sparks;
}

/// For a wheel's hub: the cloud rises from behind the tyre's foot.
Template TyreCloud(Color color) {
  return [color](Object& root) {
    root.AddChild("Cloud")
        .SetLocalPosition({0, -0.18f, -0.2f})
        .SetLocalEuler(kUpAndBack)
        .Add<ParticleSystem>(Cloud(color));
  };
}

/// For the middle of the rear axle. The controller colours it.
void BuildSandTrail(Object& root) {
  ParticleSettings dust = Cloud(kClear);
  dust.rate = 55;
  dust.radius = 0.7f;
  dust.size = {1.1f, 1.6f};
  dust.fadeIn = 0.5f;
  dust.speed = {0.5f, 1.5f};
  dust.lifetime = {0.5f, 0.9f};
  dust.endScale = 1.9f;
  dust.endTint = {1.6f, 2.2f, 2.5f, 0};
  root.SetLocalEuler({-80, 180, 0}).Add<ParticleSystem>(dust).emitting = false;
}

void BuildContactSparks(Object& root) {
  ParticleSettings burst = Sparks();
  burst.playOnEnable = burst.loop = false;
  burst.duration = 0.12f;
  burst.bursts = {{0, 50}};
  burst.coneAngle = 100;
  root.SetLocalEuler({-90, 0, 0}).Add<ParticleSystem>(burst);
}

void BuildExhaust(Object& root) {
  ParticleSettings fire;
  fire.rate = 260;
  fire.coneAngle = 5;
  fire.lifetime = {0.07f, 0.16f};
  fire.speed = {2.5f, 6};
  fire.size = {0.16f, 0.24f};
  fire.worldSpace = false;
  fire.endScale = 0.45f;
  fire.additive = true;

  auto& exhaust = root.Add<Vexa_Exhaust30>();
  exhaust.flameColor = Color::Hex(0xFF7A26);
  exhaust.boostFlameColor = Color::Hex(0x4A8CFF);
  exhaust.flame = root.Add<ParticleSystem>(fire);
  exhaust.flame->emitting = false;
  exhaust.flameLight = root.AddChild("Flame Light").SetLocalPosition({0, 0.1f, 0.5f}).Add<Light>();
  exhaust.flameLight->range = 1.1f;
  exhaust.lensFlare = root.AddChild("Flame Flare").SetLocalPosition({0, 0, 0.15f}).Add<LensFlare>();
  Hide(exhaust.flameLight);
  Hide(exhaust.lensFlare);
}

void BuildOffroadSound(Object& root) {
  AudioSource& rumble = root.Add<AudioSource>();
  rumble.clip = CarClip("Offroad");
  rumble.loop = rumble.playOnEnable = true;
  rumble.volume = 0;
}

void BuildLampPool(Object& root) {
  Projector& pool = root.Add<Projector>();
  pool.material = std::make_shared<Material>();
  pool.material->texture = Clamped(MakeLightPool());
  pool.material->blend = Blend::kAdditive;
}

/// The body on which a car's visible body hangs, by a point at road level under the car's origin, with its
/// weight a metre above the car's. The car leads it and never feels it. Its springs and dampers go with its
/// weight, so that it dips under braking, squats under throttle and leans out of bends by two or three
/// degrees, and is still again half a second after the car. It has no weight of its own to sag under, as
/// if its springs were set to carry it: it sits level at rest, on a slope too. Its limits keep the body clear
/// of the wheels and the ground.
void BuildChassisJoint(Object& root) {
  constexpr float kMass = 4;                       // kg
  constexpr Vec3 kSize{1.8f, 1.2f, 4.4f};          // m, about what a car's body is
  constexpr Vec3 kLimit{4, 0, 4};                  // degrees of pitch, yaw and roll
  constexpr Vec3 kSpringPerKilogram{400, 0, 305};  // N m a radian
  constexpr Vec3 kDamperPerKilogram{72, 0, 48};    // N m s a radian
  auto& body = root.Add<RigidBody>();
  body.mass = kMass;
  body.inertiaBox = kSize;
  body.useGravity = false;
  body.angularDrag = 0;
  auto& joint = root.Add<ConfigurableJoint>();
  joint.angularLimit = kLimit;
  joint.angularSpring = kSpringPerKilogram * kMass;
  joint.angularDamper = kDamperPerKilogram * kMass;
}

}  // namespace

Vexa_Settings30::Clip CarClip(std::string_view name) {
  return World::Current().resources.Load<AudioClip>("Audios/" + std::string(name));
}

void DefineEffectTemplates(Resources& resources) {
  resources.Define<Texture>(effect::kPuff, [] { return Clamped(MakeSmokePuff()); });
  resources.Define<Material>(kSkidMaterial, MakeSkidMaterial);
  resources.DefineTemplate(effect::kSkidmarks, [](Object& root) {
    root.Add<MeshRenderer>(nullptr, World::Current().resources.Load<Material>(kSkidMaterial)).castsShadows =
        false;
    root.Add<Vexa_Skidmarks30>();
  });
  resources.DefineTemplate(effect::kTyreSmoke, TyreCloud(Color::Hex(0xF4F4F6, 0.28f)));
  resources.DefineTemplate(effect::kGrassDust, TyreCloud(Color::Hex(0x9A9A62, 0.35f)));
  resources.DefineTemplate(effect::kSandDust, TyreCloud(Color::Hex(0xF2E2BE, 0.4f)));
  resources.DefineTemplate(effect::kContactSparks, BuildContactSparks);
  resources.DefineTemplate(effect::kRimSparks, [](Object& root) {
    root.SetLocalEuler({-15, 180, 0}).Add<ParticleSystem>(Sparks()).emitting = false;
  });
  resources.DefineTemplate(effect::kLampPool, BuildLampPool);
  resources.DefineTemplate(effect::kExhaust, BuildExhaust);
  resources.DefineTemplate(effect::kChassisJoint, BuildChassisJoint);
  resources.DefineTemplate("Misc/VexaWheelSandDefault", BuildSandTrail);
  resources.DefineTemplate("Misc/OffroadSound", BuildOffroadSound);
}

}  // namespace kb
