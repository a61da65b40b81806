/*
 * Moves a trailer between parked and in tow, told apart by whether a car is among its parents.
 * While it is parked, AwaitCar watches the player's car and calls Hitch once that is close, in
 * line and slow; Unhitch undoes the coupling. Parent, joint, stand, view and the added
 * Vexa_TruckTrailer30 have to change together.
 */
#include "vehicle/trailer/trailer_hitch.h"

#include "core/the_manager.h"
#include "engine/scene/world.h"
#include "vehicle/camera/camera_config.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"
#include "vehicle/trailer/truck_trailer.h"

namespace kb {
namespace {

constexpr float kReach = 1.3f;                               // m between the ball and the coupling
constexpr float kFastestCoupling = 30;                       // km/h
constexpr float kLeastAlignment = 0.5f;                      // The cosine of the angle between the two.
constexpr float kBallHeight = 0.45f, kBallStandOff = 0.12f;  // m
constexpr float kParkingBrake = 1500, kServiceBrake = 400;   // N m
constexpr float kViewBack = 5.5f, kViewUp = 1;               // m that bring the trailer into the picture

void WidenView(Vexa_CarControllerV30& car, float sign) {
  auto* view = car.Owner().Get<Vexa_CameraConfig30>();
  view->distance += sign * kViewBack;
  view->height += sign * kViewUp;
  if (TheManager::vexa_controller == &car) view->SetCameraSettings();
}

}  // namespace

Vec3 TrailerHitch::TowBall(const Vexa_CarControllerV30& car) {
  // The hull's rearmost point sets the ball: a tail at -2.2 puts it at z -2.32. The hull must have
  // points.
  const float tail = std::ranges::min(car.Owner().Get<ConvexCollider>()->points, {}, &Vec3::z).z;
  return {0, kBallHeight, tail - kBallStandOff};
}

Vexa_CarControllerV30* TrailerHitch::Tower() const { return Owner().GetInParents<Vexa_CarControllerV30>(); }

void TrailerHitch::OnFrame() {
  if (!joint->connectedBody) Unhitch();
  if (!Tower() && TheManager::vexa_controller) AwaitCar(*TheManager::vexa_controller);
  const Vexa_CarControllerV30* car = Tower();
  for (const Ref<WheelCollider>& wheel : wheels)
    wheel->brakeTorque = car ? kServiceBrake * car->_brakeInput() : kParkingBrake;
  TurnWheels();
}

void TrailerHitch::AwaitCar(Vexa_CarControllerV30& car) {
  const float gap =
      glm::distance(car.Owner().TransformPoint(TowBall(car)), Owner().TransformPoint(joint->anchor));
  // Just after release the gap is still within reach, and the trailer would couple again at once;
  // the car must first get more than 2.6 m away.
  armed = armed || gap > 2 * kReach;
  const bool inLine = glm::dot(car.Owner().Forward(), Owner().Forward()) > kLeastAlignment;
  if (armed && inLine && gap < kReach && car.speed < kFastestCoupling) Hitch(car);
}

void TrailerHitch::Hitch(Vexa_CarControllerV30& car) {
  joint->connectedBody = car.rigid;
  joint->connectedAnchor = TowBall(car);
  Owner().SetParent(&car.Owner());
  RigidBody& body = *Owner().Get<RigidBody>();
  const Vec3 ball = car.rigid->Position() + car.rigid->Rotation() * joint->connectedAnchor;
  // Keeps the trailer's rotation and shifts it so that the coupling lands on the ball: unrotated,
  // with the ball at z 10 and the anchor at z 3, the body goes to z 7.
  body.Teleport(ball - body.Rotation() * joint->anchor, body.Rotation());
  body.velocity = car.rigid->velocity;
  Hide(stand);
  // Added after SetParent, because on its first frame it looks for the car among its parents and
  // switches itself off without one.
  auto& trailer = Owner().Add<Vexa_TruckTrailer30>();
  trailer.COM = COM;
  trailer.wheelColliders = wheels;
  Vexa_CreateAudioSource30::NewAudioSource(car.Owner(), "Hitch AudioSource",
                                           {.clip = clunk, .playNow = true, .destroyAfterFinished = true});
  WidenView(car, 1);
}

void TrailerHitch::Unhitch() {
  Vexa_CarControllerV30* car = Tower();
  if (!car) return;
  WidenView(*car, -1);
  Owner().Get<Vexa_TruckTrailer30>()->Destroy();
  Owner().SetParent(nullptr);
  joint->connectedBody = nullptr;
  armed = false;
  Show(stand);
}

void TrailerHitch::TurnWheels() {
  constexpr float kDegreesPerSecondPerRpm = 6;
  // One turn a minute is 6 degrees a second, so 60 rpm over 0.02 s adds 7.2. The first wheel
  // speaks for all, so the list must not be empty.
  wheelTurn = Repeat(wheelTurn + wheels.front()->Rpm() * kDegreesPerSecondPerRpm * Time().delta, 360);
  for (const Ref<WheelCollider>& wheel : wheels)
    wheel->Owner()
        .Children()
        .front()
        ->SetLocalPosition(-kUp * wheel->Extension())
        .SetLocalEuler({wheelTurn, 0, 0});
}

}  // namespace kb
