# A visit to the test track by touch: tune the car and save it, find it again after a relaunch, reset it, look
# through every camera, change cars on foot and from the panel, and go back to the garage.
source "$(dirname "$0")/common.bash"

tune=Vexa_CustomizerExample30

play --data "$scratch/data" >/dev/null <<END
load TestTrack
tap Tune
slide $tune.ChangeWheelsBySlider 1
slide $tune.SetFrontCambersBySlider 0.25
expect text -5.0
drag $tune.CameraOrbitDrag 200 0
tap Engine
tap Turbo
tap $tune.SetMaximumSpeedByInputField
tap InputField.Type(6)
tap InputField.Type(0)
tap InputField.Type(9)
tap InputField.Erase
tap InputField.Confirm
tap Save
expect pref 010_Car_MaximumSpeed 60
expect pref 010_Car_FrontCamber -5
expect pref 010_CarTurbo 0
$clean
END

play --data "$scratch/data" >/dev/null <<END
load TestTrack
tap Tune
expect no text -5.0
tap Load
expect text -5.0
tap TrackVisit.Tune(false)
press Gas
wait 9
expect car speed 35 62
release Gas

teleport 0 0.2 0 0
tap Tune
tap Reset
expect no text -5.0
expect pref 010_Car_FrontCamber 0
expect pref 010_CarTurbo 1
tap TrackVisit.Tune(false)

# The full dashboard has the control panel's pedals and a lever.
tap Switches
wait 0.3
tap Dials
press Vexa_UIController30.OnPress(gas)
$(for view in Hood Wheel Roadside Cinema Top Orbit Chase; do
  printf 'tap Vexa_MobileButtons30.ChangeCamera\nwait 1\nexpect text %s\n' $view
done)
expect car speed 75 200
expect text KMH
teleport 0 0.2 0 0
slide Vexa_UIDashboardButton30.ChangeGear 1
wait 2
expect car direction -1 -1
expect car z -30 -1
release Vexa_UIController30.OnPress(gas)
slide Vexa_UIDashboardButton30.ChangeGear 0.5
tap Dials
tap Switches

# The keys that fly the camera leave the car alone, and it drives again afterwards.
teleport 0 0.2 0 0
$(for view in "Circle the car" "Fly round"; do
  printf 'tap Cars\nwait 0.3\ntap "%s"\nkey down W\nwait 1\nkey up W\nexpect no control Gas\n' "$view"
  printf 'expect car speed 0 2\nkey tap Escape\nwait 0.1\nexpect control Gas\n'
done)

# The mound is as solid as it looks.
teleport 72 3 570 0
wait 1
expect car y 2 3
teleport 0 0.2 0 0
press Gas
wait 2
expect car speed 10 150
release Gas

# Out, over to a parked car, and away in it.
wait 1
teleport 0 0.2 0 0
wait 0.5
tap "Get out"
expect no control Gas
expect no control "Get in"
press Left
wait 0.25
release Left
press Walk
until control "Get in" 4
release Walk
tap "Get in"
expect car x -8 -5
expect no control "Get out"
press Gas
wait 4
expect car speed 30 150
release Gas

tap Cars
wait 0.3
tap Vexa_Demo30.SelectVehicle(3)
tap Vexa_Demo30.Spawn
wait 2
expect car speed 0 2
press Gas
wait 3
expect car speed 30 150
release Gas
tap "Get out"
expect control Walk

tap TrackVisit.BackToGarage
until scene MainGarage
$clean
END
