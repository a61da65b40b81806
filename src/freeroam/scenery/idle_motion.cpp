/*
 * Works out every angle and offset afresh from the clock instead of adding to the last one, so no
 * error builds up.
 */
#include "freeroam/scenery/idle_motion.h"

#include "engine/scene/time.h"

namespace kb {

void IdleMotion::OnFrame() {
  const double now = Time().now;
  for (const Spin& spin : spins) {
    // Wrapped while still a double, since a large angle held in a float would turn in jerks.
    const auto angle = static_cast<float>(std::fmod(now * spin.speed, 360));
    if (spin.object) spin.object->SetLocalRotation(glm::angleAxis(glm::radians(angle), spin.axis));
  }
  for (const Flow& flow : flows) flow.material->offset = glm::fract(glm::dvec2(flow.speed) * now);
}

}  // namespace kb
