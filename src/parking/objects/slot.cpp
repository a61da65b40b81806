/*
 * Ends the drive when the player's car touches the bay: it holds the brake, turns the markers
 * green and passes control to the HUD or the level's ending.
 */
#include "parking/objects/slot.h"

#include "parking/car/parking_controls.h"
#include "parking/hud/game_ui.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"
#include "parking/objects/machines.h"

namespace kb::Parking {

void Finish::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  if (Vexa_MobileButtons* controls = Vexa_MobileButtons::Find()) controls->HoldBrake();
  for (const Ref<MeshRenderer>& part : {mesh, mesharrrow}) {
    if (Wired(part)) part->material = green;
  }
  // Later touches still reach the HUD, but cannot start the ending again.
  const bool again = std::exchange(is_finish, true);
  if (GameUI* hud = GameUI::Find()) {
    hud->Active_TutParking();
  } else if (!again && col::cl && Gmanager::gm && !Gmanager::gm->Ended()) {
    col::cl->rot_to_comp();
  }
}

}  // namespace kb::Parking
