/*
 * Simulates particles on the CPU, one step after each frame. Living particles move and the spent
 * ones are removed; then RunCycle counts the births that are due and Bear adds them, so newborns
 * do not age in the frame they appear. An empty cycle time means stopped, though particles already
 * born still move. Size and colour are not stored as they change, but worked out from each
 * particle's life when asked for.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/world.h"

namespace kb {
namespace {

constexpr Seconds kShortestTime = 0.001f;
/// Metres. An object that moves further in one frame was put there, and leaves no trail on the way.
constexpr float kLongestTrail = 5;

float Draw(Spread spread, Random& random) { return random.Range(spread.min, spread.max); }

/// In the emitter's own space.
Particle NewParticle(const ParticleSettings& settings, Random& random) {
  const float bearing = random.Range(0, 2 * kPi);
  const Vec3 outwards{std::cos(bearing), std::sin(bearing), 0};
  // An even spread of the cosine is an even spread over the cone's cap.
  const float along = random.Range(std::cos(glm::radians(settings.coneAngle)), 1);
  // Has length 1, since the two axes are at right angles. The maximum guards the root against a
  // rounding error below zero.
  const Vec3 direction = kForward * along + outwards * std::sqrt(std::max(0.0f, 1 - along * along));

  Particle particle;
  // The root spreads births evenly over the disc: half of them fall within 0.71 of the radius,
  // which holds half the area. Sharing the bearing with the velocity makes the cone open outwards
  // from the disc.
  particle.position = outwards * settings.radius * std::sqrt(random.Value());
  particle.velocity = direction * Draw(settings.speed, random);
  // Move divides by the lifetime, so it must not be zero.
  particle.lifetime = std::max(Draw(settings.lifetime, random), kShortestTime);
  particle.startSize = Draw(settings.size, random);
  particle.spin = Draw(settings.spin, random);
  particle.angle = particle.spin == 0 ? 0 : random.Range(0, 360);
  particle.startColor = settings.startColor;
  return particle;
}

}  // namespace

float SizeOf(const Particle& particle, const ParticleSettings& settings) {
  return particle.startSize * Lerp(1.0f, settings.endScale, particle.life);
}

Color ColorOf(const Particle& particle, const ParticleSettings& settings) {
  const Vec4 color = particle.startColor.ToVec4() * Lerp(kWhite, settings.endTint, particle.life).ToVec4();
  const float appeared = settings.fadeIn > 0 ? Clamp01(particle.life / settings.fadeIn) : 1;
  return {color.r, color.g, color.b, color.a * appeared};
}

void ParticleSystem::Play() {
  if (!cycleTime) cycleTime = 0;
}

void ParticleSystem::Emit(int count) { Bear(count, Vec3{0}); }

// A generator of its own keeps the game's chance the same however much smoke there is.
void ParticleSystem::OnCreate() { random = Random(World::Current().random.Next()); }

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  // Otherwise an object enabled again a short way off would string its first births back to where
  // it was disabled.
  lastPosition.reset();
}

void ParticleSystem::OnAfterFrame() {
  const Seconds elapsed = World::Current().time.delta;
  if (elapsed <= 0) return;
  Move(elapsed);
  if (cycleTime) RunCycle(elapsed);
  lastPosition = Owner().Position();
}

void ParticleSystem::Move(Seconds elapsed) {
  if (particles.empty()) return;
  // Particles in the object's space need gravity turned into that space, so that they fall towards
  // the world's ground however the object is tilted.
  const Vec3 down = settings.worldSpace ? -kUp : glm::inverse(Owner().Rotation()) * -kUp;
  const Vec3 fall = down * settings.gravity * elapsed;
  // An exponential decays the same however time is cut up: two steps of 0.05 s keep as much speed
  // as one of 0.1 s.
  const float kept = std::exp(-settings.drag * elapsed);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity + fall) * kept;
    particle.position += particle.velocity * elapsed;
    particle.angle += particle.spin * elapsed;
    particle.life += elapsed / particle.lifetime;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.life >= 1; });
}

void ParticleSystem::RunCycle(Seconds elapsed) {
  const Seconds duration = std::max(settings.duration, kShortestTime);
  int births = 0;
  while (cycleTime && elapsed > 0) {
    const Seconds from = *cycleTime;
    const Seconds to = std::min(from + elapsed, duration);
    owed += std::max(settings.rate, 0.0f) * std::max(to - from, 0.0f);
    for (const ParticleBurst& burst : settings.bursts) {
      // The end is left out, so a burst on the seam between two steps fires once.
      if (burst.time >= from && burst.time < to) births += burst.count;
    }

    const bool ended = to >= duration;
    // If the duration was shortened below the current time, `to - from` is negative; the clamp
    // stops that from lengthening the time left.
    elapsed = ended ? elapsed - std::max(to - from, 0.0f) : 0;
    cycleTime = ended ? 0 : to;
    if (ended && !settings.loop) Stop();
  }
  births += static_cast<int>(owed);
  // Only the fraction is carried on, even while `emitting` is off, so switching it on releases no
  // backlog.
  owed -= std::floor(owed);

  const Vec3 trail = lastPosition.value_or(Owner().Position()) - Owner().Position();
  if (emitting) Bear(births, glm::length(trail) <= kLongestTrail ? trail : Vec3{0});
}

void ParticleSystem::Bear(int count, Vec3 trail) {
  // The result is negative if the limit was lowered below the number alive; the loop then bears
  // none.
  count = std::min(count, settings.maxParticles - static_cast<int>(particles.size()));
  for (int i = 0; i < count; ++i) {
    Particle particle = NewParticle(settings, random);
    if (settings.worldSpace) {
      // Strung along the way the object came, so that a fast car leaves a plume and not a row of puffs.
      const Vec3 origin = Owner().Position() + trail * (static_cast<float>(i) / count);
      particle.position = origin + Owner().Rotation() * particle.position;
      particle.velocity = Owner().Rotation() * particle.velocity;
    }
    particles.push_back(particle);
  }
}

}  // namespace kb
