/*
 * Steps the garage's small animations by elapsed time: turns by a rate times the step, fades by
 * the step over their duration. The rest places the menu's car and saves screenshots.
 */
#include "garage/decor/decor.h"

#include "core/the_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace kb {

void Rotate::OnFrame() {
  constexpr float kBallSpeed = 100, kSlowSpeed = 2;  // Degrees a second.
  angle.y += Time().delta * (ball ? kBallSpeed : kSlowSpeed);
  Owner().SetEuler(angle);
  if (ball) angle.z = 0;
}

void RotateObject::OnAfterFrame() {
  const Seconds elapsed = useUnscaledTime ? Time().realDelta : Time().delta;
  // Either turn is expressed in world space, so it is multiplied on the left below.
  const Quat turn = local ? glm::angleAxis(glm::radians(rot_speed_x * elapsed), Owner().Up())
                          : FromEuler(Vec3(rot_speed_x, rot_speed_y, rot_speed_z) * elapsed);
  Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
}

void RigidbodyRotator::OnPhysicsStep() {
  constexpr float kShare = 0.7f;
  // Multiplied on the right, the turn is about the body's own axes. At a velocity of 100 and a
  // step of 0.02 it is 1.4 degrees.
  if (Wired(rb))
    rb->Owner().SetRotation(
        glm::normalize(rb->Rotation() * FromEuler(velocity * kShare * Time().fixedDelta)));
}

void StartAlphaFaderUpdate::OnFrame() {
  value -= Time().delta / duration;
  Owner().Get<Widget>()->alpha = std::max(value, 0.f);
  if (value < 0) Owner().Destroy();
}

void AlphaFaderClose::OnFrame() {
  value = std::min(value + Time().delta / duration, 1.f);
  Owner().Get<Widget>()->alpha = value;
}

void PerformanceManager::OnCreate() {
  if (Wired(carPosition)) TheManager::CreateCarForMenu(*carPosition);
}

void TakeScreenshot::OnFrame() {
  if (!capture || !Service<Input>().KeyPressed("F9")) return;
  std::filesystem::path file;
  do {
    // Counts up before naming, so the first try is screenshot1.png, and later captures search on
    // from the last number.
    file = folder / fmt::format("screenshot{}.png", ++screenshotCount);
  } while (std::filesystem::exists(file));
  if (!SavePng(capture(), file)) log::Warn("Could not write {}", file.string());
}

}  // namespace kb
