#include "vehicle/effects/chassis.h"

#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/scene/world.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr Degrees kMostLean = 3;
constexpr Degrees kNoLean = 1e-30f;
constexpr float kLeanRate = 5;       // a second
constexpr float kJointBodyRise = 1;  // m from the car's centre of mass to the hung body's

Degrees Leaned(Degrees lean, Degrees goal) {
  return std::clamp(Lerp(lean, goal, kLeanRate * Time().fixedDelta), -kMostLean, kMostLean);
}

}  // namespace

Vexa_Settings30& Vexa_Chassis30::VexaSettings() const {
  if (!VexaSettingsInstance) VexaSettingsInstance = &Vexa_Settings30::Instance();
  return *VexaSettingsInstance;
}

Quat Vexa_Chassis30::BodyAgainstCar() const {
  const auto* car = Owner().GetInParents<Vexa_CarControllerV30>();
  return car ? glm::inverse(car->Owner().Rotation()) * Owner().Rotation() : Quat(1, 0, 0, 0);
}

Degrees Vexa_Chassis30::BodyPitch() const {
  const Vec3 nose = BodyAgainstCar() * kForward;
  return glm::degrees(std::atan2(nose.y, nose.z));
}

Degrees Vexa_Chassis30::BodyRoll() const {
  const Vec3 roof = BodyAgainstCar() * kUp;
  return glm::degrees(std::atan2(roof.x, roof.y));
}

float Vexa_Chassis30::BodyGap() const {
  const auto* joint = Owner().GetInParents<ConfigurableJoint>();
  if (!joint || !joint->connectedBody) return 0;
  const Object& hung = joint->Owner();
  const Object& car = joint->connectedBody->Owner();
  return glm::distance(hung.Position() + hung.Rotation() * joint->anchor,
                       car.Position() + car.Rotation() * joint->connectedAnchor);
}

void Vexa_Chassis30::OnEnable() {
  if (!VexaSettings().dontUseChassisJoint) StartRoutine(ReEnable());
}

void Vexa_Chassis30::OnFirstFrame() {
  const auto* car = Owner().GetInParents<Vexa_CarControllerV30>();
  if (!car) return SetEnabled(false);
  mainRigid = car->rigid;
  chassisVerticalLean = car->chassisVerticalLean;
  chassisHorizontalLean = car->chassisHorizontalLean;
  if (!VexaSettings().dontUseChassisJoint) HangOnJoint();
}

void Vexa_Chassis30::HangOnJoint() {
  const std::string& path = VexaSettings().chassisJoint;
  // Without a template the body stays fixed to the car, as it was.
  if (path.empty() || !World::Current().resources.Has(path)) return;
  Object& car = mainRigid->Owner();
  const Ref<Object> hanger = Instantiate(path, {.parent = &car});
  if (!hanger) return;
  KeepCollidersOnTheCar(car);

  // The joint leads one way: a body that pulled back on the car would change how it drives (one car's peak
  // cornering rose from 1.30 to 1.32 g).
  if (auto* joint = hanger->Get<ConfigurableJoint>()) joint->connectedBody = mainRigid;
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
    collider->SetEnabled(false);  // Or it would be a part of the hung body until the frame ends.
    collider->Destroy();
  }
  Owner().SetParent(hanger.Get(), /*keepWorldPose=*/false);

  if (RigidBody* hung = RigidBody::Carrying(Owner()); hung && hung != mainRigid.Get()) {
    const Vec3 centre =
        glm::inverse(mainRigid->Rotation()) * (mainRigid->WorldCenterOfMass() - mainRigid->Position());
    hung->centerOfMass = centre + kUp * kJointBodyRise;
  }
}

void Vexa_Chassis30::KeepCollidersOnTheCar(Object& car) {
  Object& colliders = car.AddChild("Colliders");
  std::vector<Object*> solids;
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
    Object& holder = collider->Owner();
    if (holder.Active() && std::ranges::find(solids, &holder) == solids.end()) solids.push_back(&holder);
  }
  for (Object* source : solids) {
    // Whatever hangs below it stays on the body.
    if (source != &Owner()) {
      for (Object* below : std::vector(source->Children())) below->SetParent(&Owner());
    }
    Object& copy = colliders.AddChild(source->name);
    copy.SetPose(source->Position(), source->Rotation());
    // The copy keeps the size that the original has in the world, on a scaled car too.
    copy.SetLocalScale(source->Scale() / colliders.Scale());
    for (const auto& component : source->Components()) {
      if (const auto* collider = dynamic_cast<const Collider*>(component.get())) collider->CopyOnto(copy);
    }
  }
}

Routine Vexa_Chassis30::ReEnable() {
  if (!Owner().Get<ConfigurableJoint>()) co_await NextFrame();
  const ConfigurableJoint* joint = Owner().GetInParents<ConfigurableJoint>();
  const Ref<RigidBody> hung = joint ? joint->Owner().Get<RigidBody>() : nullptr;
  if (!hung) co_return;
  hung->interpolate = false;
  co_await NextPhysicsStep();
  if (hung) hung->interpolate = true;
}

void Vexa_Chassis30::OnPhysicsStep() {
  if (!VexaSettings().dontUseChassisJoint) return;
  const Quat toLocal = glm::inverse(mainRigid->Rotation());
  const Vec3 spin = mainRigid->angularVelocity;
  const float heading = (toLocal * mainRigid->velocity).z < 0 ? -1 : 1;
  verticalLean = Leaned(verticalLean, spin.x * chassisVerticalLean);
  horizontalLean = Leaned(horizontalLean, (toLocal * spin).y * heading * chassisHorizontalLean);
  const Vec3 euler(verticalLean, Owner().LocalRotation().y + spin.z, horizontalLean);
  if (!IsFinite(euler)) return;
  if (std::abs(verticalLean) < kNoLean || std::abs(horizontalLean) < kNoLean) return;
  Owner().SetLocalEuler(euler);
}

}  // namespace kb
