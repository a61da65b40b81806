/*
 * Reacts to what the car touches and to what follows when it is parked, blown up or revived.
 * Contact handlers compare the other object's tag first and ignore the rest. A checkpoint's place
 * is kept in the component for a return within the running scene, and copied to a static when the
 * scene is to be loaded again. Level results and freezing go through the shared Gmanager. Timed
 * steps run by names registered in OnCreate, so those strings must agree with the Invoke calls.
 */
#include "parking/objects/car_side.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/device.h"
#include "parking/manager/gmanager.h"
#include "vehicle/controller/car_controller.h"

namespace kb::Parking {
namespace {

constexpr int kCompletionsBetweenPopUps = 4;
constexpr Seconds kBlinkTime = 0.15f;
constexpr float kBlastForce = 200000;  // N, for one step.
constexpr Seconds kBlastTime = 0.1f;
constexpr float kPropMass = 4;  // kg

// A lift counts as moving while its animator is enabled. Only levels 13, 15 and 18 of mode 1 have
// one; elsewhere the answer is false.
bool LiftIsMoving() {
  if (!col::cl || MainMenu::current_mode != 1) return false;
  const int level = MainMenu::currentlevel;
  const Ref<Animator> lift = level == 13   ? col::cl->lifter_check
                             : level == 15 ? col::cl->lifter_check_2
                             : level == 18 ? col::cl->lifter_18
                                           : nullptr;
  return lift && lift->Enabled();
}

}  // namespace

void Checkpoints::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != kCheckpointTag) return;
  laspos = {other.Owner().Position(), other.Owner().Rotation()};
  // Switching this animator off also makes LiftIsMoving false on level 13, which lets Reward put
  // the car back.
  if (MainMenu::currentlevel == 13 && col::cl && col::cl->lifter_check)
    col::cl->lifter_check->SetEnabled(false);
}

void Checkpoints::Reward() {
  if (laspos && !LiftIsMoving() && Wired(Gmanager::gm))
    Gmanager::gm->PutCar(laspos->position, laspos->rotation);
}

void Checkpoints::Reward_ad() {
  // Copied before the load, which destroys this component. If no checkpoint was passed, the empty
  // value also wipes a place left from an earlier revival.
  isrewarded_revival = laspos;
  if (Wired(Gmanager::gm)) Hide(Gmanager::gm->revive_panel);
  World::Current().LoadScene(World::Current().SceneName());
}

void col::OnCreate() {
  cl = this;
  // The names are crossed on purpose of the cycle: Red schedules "Red_color", which runs
  // orignal_mat, and that schedules "white_color", which runs Red again. Pairing each name with
  // its own colour would stop the alternation.
  Expose("Red_color", [this] { orignal_mat(); });
  Expose("white_color", [this] { Red(); });
  // Either step may be the one waiting, so both are cancelled.
  Expose("cancel_all", [this] {
    CancelInvoke("white_color");
    CancelInvoke("Red_color");
  });
}

void col::stop() {
  if (RigidBody* body = Owner().Get<RigidBody>()) body->isKinematic = true;
}

void col::of_ho() {
  if (!Wired(Gmanager::gm)) return;
  Hide(Gmanager::gm->next_panel);
  Gmanager::gm->FreezeCar(false);
}

void col::rot_to_comp() {
  Gmanager* manager = Wired(Gmanager::gm);
  if (!manager) return;
  // The counter goes from 0 to 4: four calls raise it and complete the level directly, and the
  // fifth resets it, shows the pop-up and only records the completion.
  if (Gmanager::completecounter < kCompletionsBetweenPopUps) {
    ++Gmanager::completecounter;
    return manager->comp_level();
  }
  Gmanager::completecounter = 0;
  Show(manager->pop_up_panel);
  manager->RecordCompletion();
}

void col::Red() { Blink(objmat1, "Red_color", 0.5f); }

void col::orignal_mat() { Blink(redmat, "white_color", 0.7f); }

// Each step sets one material and books the next 0.15 s later. Started by Red, the marker changes
// at about 0.15, 0.3 and 0.45 s, until the first "cancel_all" at 0.5 s ends the chain.
void col::Blink(const std::shared_ptr<Material>& material, std::string next, Seconds stopAfter) {
  if (Wired(hpark)) hpark->material = material;
  Invoke(std::move(next), kBlinkTime);
  Invoke("cancel_all", stopAfter);
}

void blast::OnCreate() {
  Expose("stop", [this] { stop(); });
}

void blast::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != kMineTag || oneblast || !Wired(Gmanager::gm)) return;
  // Set before anything else, so touching another mine can't fail the level twice.
  oneblast = true;
  Gmanager& manager = *Gmanager::gm;
  if (manager.cans && manager.cans->volume > 0 && Wired(manager.blast_sound)) manager.blast_sound->Play();
  Service<Device>().Vibrate();
  if (RigidBody* body = manager.CarBody()) body->AddForce(kUp * kBlastForce);
  // The freeze waits a tenth of a second so that the upward push can first lift the car; stop then
  // also removes the smoke.
  Invoke("stop", kBlastTime);
  temp = Instantiate(manager.blast_smoke, {.position = other.Owner().Position()});
  // The counter has to be raised before fail_levl runs, so that this failure already counts as the
  // last one before a skip.
  Gmanager::failcounter = Gmanager::kFailuresBeforeSkip;
  manager.fail_levl();
}

void blast::stop() {
  if (Gmanager::gm) Gmanager::gm->FreezeCar(true);
  if (temp) temp->Destroy();
}

void propcollision::OnCollisionEnter(const Collision& collision) {
  Object& prop = collision.other.Owner();
  // A prop has no body until it is first hit; the check keeps later hits from adding a second.
  if (prop.tag == kLooseTag && !prop.Get<RigidBody>()) prop.Add<RigidBody>().mass = kPropMass;
}

void Tyre::SetTorque(const Collider& zone, float torque) {
  // Does nothing unless the controller sits on this same object. While the car stays in a zone the
  // torque is set to 600, and leaving sets it to 150, whatever it was before.
  auto* car = Owner().Get<Vexa_CarControllerV30>();
  if (car && zone.Owner().tag == kTorqueZoneTag) car->engineTorque = torque;
}

}  // namespace kb::Parking
