#!/bin/bash
# A new player's first drive in the open world, with and without advertisements, and the next launch.
source "$(dirname "$0")/common.bash"

enter='until scene Menu
tap Menu_Control.Back_DailyRW
tap Menu_Control.Play
tap Menu_Control.Tap_mode(2)
until scene Freeroam
wait 2'

for ads in none auto; do
  play --data "$scratch/$ads" >"$scratch/answers" <<END
ads $ads
$enter
expect stats master_volume 1 1

# Across the city and on to the airport, through two trails of cash.
drive "-538,-182 30,-183 222,-183 222,-520 330,-520" 80
expect record cash 3200

# A slide on the apron, and then its ramp.
press GasButton.OnPress
press HandBrakeButton.OnPress
press ArrowsControlButton.OnPress(left)
wait 0.9
release HandBrakeButton.OnPress
until text 好漂移 8
release ArrowsControlButton.OnPress(left)
release GasButton.OnPress
drive "350,-470 400,-420 400,-322" 90
until text 跳得好 10
wait 3

# Over the runway and into the sea, twice; the second time it turns round on the runway, clear of the ramp
# beside the place where the car comes back.
drive "430,-220 730,-220" 90
wait 7
expect car x 611 613
drive "600,-150 640,-220 730,-220" 90
wait 7
expect car x 611 613

tap GameUI_GamePlay.Pause
until control GameUI_GamePlay.PlayGame
expect stats time_scale 0 0
expect stats master_volume 1 1
tap GameUI_GamePlay.OpenPauseSettings
tap GameUI_GamePlay.UseMile
tap GameUI_GamePlay.ActivateTiltController
tap GameUI_GamePlay.ActivateSteeringController
tap GameUI_GamePlay.ManualShiftingButton
slide GameUI_GamePlay.SetAudioVolume 0.5
slide GameUI_GamePlay.SetCameraViewDistance 1
slide GameUI_GamePlay.SetGuiSizeValue 0
slide GameUI_GamePlay.SetArrowSensitivity 1
slide GameUI_GamePlay.SetSteeringWheelSensitivity 0
slide GameUI_GamePlay.SetTiltSensitivity 1
tap GameUI_GamePlay.OpenPauseGeneral
tap GameUI_GamePlay.Back_Garage
until scene Menu
expect stats time_scale 1 1
$clean
print record
END
  cash=$(grep -o '"cash":[0-9]*' "$scratch/answers" | cut -d: -f2)
  ((cash > 3250)) || fail "the drift and the jump paid nothing: $cash"

  play --data "$scratch/$ads" <<END
$enter
expect record cash $cash
expect text MPH
expect control GameUI_GamePlay.GearUp
expect control SteeringWheel.OnPress
expect stats master_volume 0.49 0.51
expect pref ArrowSensitivity 0.5
expect pref SteeringWheelSensitivity -0.5
expect pref TiltSensitivity 0.5
expect pref CarViewDistanceMultiplier 1.37
expect pref GuiSizeMultiplier -0.6
$clean
END
done
