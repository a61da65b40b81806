// Flames from an exhaust pipe: a pop when the throttle is lifted at high revolutions, a jet while boosting.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kb {

class AudioSource;
class LensFlare;
class Light;
class ParticleSystem;
class Vexa_CarControllerV30;

class Vexa_Exhaust30 : public Component {
 public:
  // Each is optional. The light and the flare have objects of their own, which are shown while it burns.
  Ref<ParticleSystem> flame;
  Ref<Light> flameLight;
  Ref<LensFlare> lensFlare;
  Color flameColor{1, 0, 0, 1};
  Color boostFlameColor{0, 0, 1, 1};
  bool previewFlames = false;  ///< Burns for as long as the engine runs.

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Burn(Color color);

  Ref<Vexa_CarControllerV30> carController;
  Ref<AudioSource> flameSource;
  Seconds flameTime = 0;  ///< Burned since the throttle was last open.
};

/// Marks where the player's car gets an exhaust effect, everywhere but indoors.
class ExhaustParticleSpawner : public Component {
 public:
  std::string exhaustParticle;  ///< The path of its template.

  void SpawnParticle();
};

}  // namespace kb
