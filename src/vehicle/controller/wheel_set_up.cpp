// Building a car's physics wheels from its wheel models.
#include "engine/log/log.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/get_bounds.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

Vexa_WheelCollider30& AddWheelFor(Object& model, Object& holder) {
  Object& hub = holder.AddChild(model.name).SetPosition(model.Position());
  WheelCollider& wheel = hub.Add<WheelCollider>();
  // The radius is half the model's height, divided by the holder's scale: bounds 0.8 high at scale
  // 2 give 0.2. Without bounds the collider keeps the radius it was created with.
  if (const auto bounds = Vexa_GetBounds30::GetBounds(model))
    wheel.radius = (bounds->max.y - bounds->min.y) / 2 / holder.Scale().y;
  wheel.suspension = {.distance = 0.2f, .spring = 40'000, .damper = 1'500, .target = 0.5f};
  wheel.forceAppPointDistance = 0.1f;
  wheel.mass = 40;
  wheel.dampingRate = 1;
  wheel.forwardFriction = {0.3f, 1, 0.8f, 0.6f, 1.5f};
  wheel.sidewaysFriction = {0.3f, 1, 0.5f, 0.8f, 1.5f};
  return hub.Add<Vexa_WheelCollider30>();
}

}  // namespace

void Vexa_CarControllerV30::CreateWheelColliders() {
  const std::vector<Ref<Object>> models = WheelModels();
  // One unset model stops the work before the car is turned or given a child, so a failure leaves
  // it as it was.
  if (std::ranges::any_of(models, [](const Ref<Object>& model) { return !model; })) {
    log::Error("Choose the wheel models of {} before creating its wheel colliders", Owner().name);
    return;
  }
  // The models are measured along the world's axes.
  const Quat rotation = Owner().Rotation();
  // With the car unturned, a model's height in the world is its height along the car's own up
  // axis. The rotation is put back only after the last wheel has been measured and placed.
  Owner().SetRotation(Quat{1, 0, 0, 0});
  Object& holder = Owner().AddChild("Wheel Colliders");
  std::vector<Ref<Vexa_WheelCollider30>> wheels;
  wheels.reserve(models.size());
  for (const Ref<Object>& model : models) wheels.emplace_back(AddWheelFor(*model, holder));
  Owner().SetRotation(rotation);

  // The order of WheelModels() matters: front left, front right, rear left, rear right, then any
  // extra rear wheels. At least four entries are needed.
  FrontLeftWheelCollider = wheels[0];
  FrontRightWheelCollider = wheels[1];
  RearLeftWheelCollider = wheels[2];
  RearRightWheelCollider = wheels[3];
  ExtraRearWheelsCollider.assign(wheels.begin() + 4, wheels.end());
}

}  // namespace kb
