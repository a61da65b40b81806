// A wheel of the player's car that has lost its tyre: it sparks and scrapes for as long as it rolls.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class AudioSource;
class ParticleSystem;

/// On a child of the wheel's hub.
class BareRim : public Component {
 public:
  Ref<ParticleSystem> sparks;
  Ref<AudioSource> scrape;
  float radius = 0;  ///< Metres.

  void OnAfterFrame() override;
};

}  // namespace kb
