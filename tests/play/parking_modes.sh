#!/bin/bash
# What particular levels of the parking modes add: tutorials, checkpoints, lifts, mines, water and the clock.
source "$(dirname "$0")/parking.bash"

button() { echo "tap Gmanager.buttons_func($1)"; }
drive_into() { printf '%s\n' "wait 0.1" "until control gasButton" "key down D" "key down W" "until text \"$1\"" "key up W" "key up D" "wait 0.3"; }

# Plays mode $1 as far as the start of level $2.
open_level() {
  printf '%s\n' "until scene Menu" "load ParkingMode$1"
  win_levels "$1" $(($2 - 1))
  echo "wait 2.8"
  (($2 > 1)) || echo "tap Gmanager.buttons_func(startnow)"
}

play <<END
$(open_level 1 2)
# The reverse tutorial leaves only the lever, which selects the gear.
expect no control gasButton
tap Gmanager.gear_value
wait 0.5
expect pref le2 1
expect car direction -1 -1

# Escape presses the pause button and then Resume, once each, though the level also reads the key itself for
# the panels that have no button for it.
key tap Escape
wait 0.3
expect control Gmanager.buttons_func(resume)
key tap Escape
wait 0.3
expect no control Gmanager.buttons_func(resume)
expect control Gmanager.buttons_func(pause)

$(button pause)
wait 0.3
$(button setting)
wait 0.3
tap Gmanager.car_control_side_again(2)
tap Gmanager.drive_side_again(2)
key tap Escape
key tap Escape
until control leftButton 1
autodrive
until text Parked!
expect pref coins 100
$clean
END

play 2>"$scratch/log" <<END
$(open_level 1 4)
autodrive
$(when_offered Gmanager.rates)
$(when_offered "Gmanager.buttons_func(now)")
expect pref rates 1
expect pref coins 200
END
grep -q "Link: store" "$scratch/log" || fail "agreeing to rate did not open the store"

play <<END
$(open_level 1 7)
# The map tutorial holds the car.
expect no control gasButton
tap Gmanager.map_of
expect pref map7 1
expect control gasButton
$clean
END

play <<END
$(open_level 1 15)
# A first crash fails the level; a second, beyond the checkpoint, can be revived from there.
$(drive_into "Level failed")
$(button restart)
wait 2.8
teleport 0 3.1 21 0
press gasButton
until text "One more go?"
release gasButton
wait 0.3
tap Checkpoints.Reward_ad
wait 2.8
expect car z 23.5 24.5
$(win 1 15)
$(when_offered "Gmanager.buttons_func(restart)")
$(drive_into "One more go?")
tap Gmanager.new_fail
until text "Level failed"
$clean
END

play <<END
$(open_level 1 18)
# Put back to a checkpoint below a lift, the car is given the ride again.
press gasButton
wait 5
release gasButton
wait 5
expect car y 3.3 3.7
tap Gmanager.Reset_car
wait 2
expect car y -0.2 0.2
press gasButton
wait 4
release gasButton
wait 5
expect car y 3.3 3.7
$clean
END

play <<END
$(open_level 1 16)
# A mine offers the skip at once.
tap col.of_ho
$(drive_into "Level failed")
tap Gmanager.level_skip
until text "Round the block"
$clean
END

play <<END
$(open_level 2 7)
$(drive_into Splash!)
until text "Level failed"
$clean
END

play <<END
$(open_level 4 1)
expect control Gmanager.Head_lights_on_of
until text "Level failed" 40
key tap Escape
until scene Menu
# The main menu's levels are as they were.
load Scene3
expect control gearLever
autodrive
until text Parked!
$clean
END
