#!/bin/bash
# A level's panels and buttons, with advertisements and without.
source "$(dirname "$0")/common.bash"

# Drives into the cones on the right.
crash() {
  printf '%s\n' "key down D" "key down W" 'until text "Crashed!"' "key up W" "key up D" "wait 0.3"
}

# What needs no video works either way.
for ads in none auto; do
  play <<END
ads $ads
until scene Menu
load Scene1
expect pref first_lv 1

# Pausing stops time, and the settings choose the steering.
key tap P
until text Paused
expect stats time_scale 0 0
expect no control gasButton
tap GameUI.Continue
expect control steeringWheel
expect no control leftButton
tap GameUI.BTN_Settings
wait 0.3
tap Settings_Control.Btn_Tapping
tap Settings_Control.Back_Setting
until control leftButton 1
expect no control steeringWheel

# A crash can be declined once the count has run out.
$(crash)
expect no control GameUI.BTN_Nothank
expect no control gasButton
until control GameUI.BTN_Nothank 5.2
tap GameUI.BTN_Nothank
until text "Game over"
wait 0.3
tap GameUI.Restart
until control gasButton
expect control leftButton

autodrive
wait 0.3
expect record level 2
tap GameUI.Next
until scene Scene2
expect record cash 200

# An advertisement may come due at any of these, also while time stands still.
wait 120
key tap Escape
until text Paused
wait 120
tap GameUI.Restart
until control gasButton
tap GameUI.BTN_Pause
until text Paused
wait 120
tap GameUI.Home
until scene Menu
expect stats time_scale 1 1
$clean
END
done

play --data "$scratch/data" <<END
until scene Menu
load Scene1
$(crash)
tap GameUI.BTN_revival
until control gasButton

# Backs away from the cones, and parks after all.
slide gearLever 1
press gasButton
wait 1.1
release gasButton
wait 2
autodrive
wait 0.3
tap GameUI.X2_Coin
until text +600
expect no control GameUI.Next
until scene Scene2
expect record cash 600
expect text 600

tap GameUI.BTN_Pause
until text Paused
tap GameUI.Skip_LV
until scene Scene3
expect record level 3
expect stats time_scale 1 1

# The level jump goes round the levels that have been reached, and no further.
tap GameUI.BTN_Pause
until text Paused
wait 0.3
tap LevelDial.Turn(1)
tap GameUI.OK
until scene Scene1
expect record level 3
expect stats time_scale 1 1
$clean
END
for event in _start _finish skip_lv2 Revival_parking x3_coin; do
  grep -q -- "$event" "$scratch/data/analytics.jsonl" || fail "analytics never heard of $event"
done

# Without a video there is no revival, tripling or skip, and nothing is lost by asking.
play <<END
ads none
until scene Menu
load Scene1
$(crash)
tap GameUI.BTN_revival
until text "No internet connection!"
expect text "Crashed!"
load Scene1
autodrive
wait 0.3
tap GameUI.X2_Coin
wait 3
expect record cash 0
tap GameUI.Next
until scene Scene2
tap GameUI.BTN_Pause
wait 0.3
tap GameUI.Skip_LV
wait 1
expect record level 2
$clean
END
