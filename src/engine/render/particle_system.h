// Smoke, dust, sparks and flames. The simulation needs no GL context; the renderer draws what it finds here.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kb {

/// Each particle draws its own value from between the two.
struct Spread {
  float min = 0;
  float max = 0;
};

struct ParticleBurst {
  Seconds time{0};  ///< From the start of each cycle, and less than its duration.
  int count = 0;
};

struct ParticleSettings {
  // When particles are born.
  bool playOnEnable = true;
  bool loop = true;
  Seconds duration{1};  ///< Of one cycle.
  float rate = 10;      ///< Particles a second.
  std::vector<ParticleBurst> bursts;
  int maxParticles = 256;  ///< No more are born while this many live.

  // How they start. A change touches only those born after it.
  float coneAngle = 25;   ///< Degrees from the object's forward axis; 180 is every direction.
  float radius = 0;       ///< Metres, of the disc they start on.
  Spread lifetime{1, 1};  ///< Seconds.
  Spread speed{1, 1};     ///< Metres a second.
  Spread size{1, 1};      ///< Metres across.
  Spread spin{0, 0};      ///< Degrees a second. Spinning particles start at any angle.
  Color startColor{1, 1, 1, 1};

  // How they live.
  bool worldSpace = true;  ///< Left behind by a moving object; otherwise they move, turn and scale with it.
  float gravity = 0;       ///< Metres a second squared, downwards; negative rises.
  float drag = 0;          ///< Speed decays as exp(-drag * seconds).
  float endScale = 1;      ///< Size at death, as a multiple of the size at birth.
  Color endTint{1, 1, 1, 0};  ///< Multiplies the start colour at death.
  float fadeIn = 0;           ///< The part of their life, 0..1, over which they appear.

  // How they look.
  std::shared_ptr<Texture> texture;  ///< Empty is a soft dot.
  bool additive = false;             ///< Adds light, and is not dimmed by night.
  Seconds streak{0};                 ///< Stretches each over the way it goes in this time: sparks.
};

struct Particle {
  Vec3 position{0};  ///< In the world or in the object's space, as the settings say.
  Vec3 velocity{0};
  float life = 0;  ///< From 0 at birth to 1 at death.
  float lifetime = 1;
  float startSize = 1;
  float angle = 0;
  float spin = 0;
  Color startColor{1, 1, 1, 1};
};

float SizeOf(const Particle& particle, const ParticleSettings& settings);
Color ColorOf(const Particle& particle, const ParticleSettings& settings);

/// Runs on scaled time. Hiding or disabling it clears its particles.
class ParticleSystem : public Component {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

  ParticleSettings settings;
  bool emitting = true;  ///< When off, a playing system keeps its time but bears nothing.

  /// Starts a cycle, unless one is under way.
  void Play();
  /// Ends the cycle. Particles already born live out their lives.
  void Stop() { cycleTime.reset(); }
  void Clear() { particles.clear(); }
  /// Bears particles at once, playing or not.
  void Emit(int count);

  /// True until the cycle has ended and the last particle has died.
  bool IsPlaying() const { return cycleTime || !particles.empty(); }
  std::span<const Particle> Particles() const { return particles; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  void Move(Seconds elapsed);
  void RunCycle(Seconds elapsed);
  void Bear(int count, Vec3 trail);

  std::vector<Particle> particles;
  std::optional<Seconds> cycleTime;  // Empty when stopped.
  float owed = 0;                    // The part of a particle that the rate has not yet made whole.
  std::optional<Vec3> lastPosition;  // Of the object, a frame ago.
  Random random;
};

}  // namespace kb
