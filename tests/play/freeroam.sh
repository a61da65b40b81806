#!/bin/bash
# A new player's first drive in the open world, with and without advertisements, and the next launch.
source "$(dirname "$0")/common.bash"

clean='expect stats errors_logged 0 0
expect stats skipped_steps 0 0
expect stats missing_resources 0 0
expect stats missing_glyphs 0 0'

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

# Up the seafront, and through a trail of cash.
press GasButton.OnPress
wait 3
expect car speed 40 120
teleport -534.7 0.3 -135 0
wait 2.5
expect record cash 200

# A slide on the airport's apron, and then its ramp.
teleport 400 0.3 -450 0
wait 5
press HandBrakeButton.OnPress
key down D
wait 0.5
release HandBrakeButton.OnPress
until text 好漂移 8
key up D
teleport 400 0.3 -400 0
until text 跳得好 10
wait 3

# Into the sea, twice.
teleport -590 0.5 -230 270
wait 7
expect car x -539 -537
expect car z -301 -250
teleport -590 0.5 -230 270
wait 7
expect car x -539 -537
expect car z -301 -250
release GasButton.OnPress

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
  ((cash > 250)) || fail "the drift and the jump paid nothing: $cash"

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
