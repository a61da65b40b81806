// The fire of an explosion.
#pragma once

#include "engine/render/particle_system.h"

namespace kb {

/// Makes a spray of any shape glow orange, slow down, swell and redden as it dies.
inline ParticleSettings Fireball(ParticleSettings spray) {
  spray.startColor = Color::Hex(0xFF9A2E);
  spray.drag = 3.5f;
  spray.endScale = 1.6f;
  spray.endTint = {1, 0.3f, 0.1f, 0};
  spray.additive = true;
  return spray;
}

}  // namespace kb
