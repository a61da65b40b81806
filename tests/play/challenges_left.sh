#!/bin/bash
# Every way out of a challenge, with and without advertisements, leaves a drivable world and nothing over.
# A driver who loses time, spins or falls off, can still win.
source "$(dirname "$0")/common.bash"

ui=GameUI_GamePlay
enter='until scene Menu
load Freeroam
wait 1'
pause="tap $ui.Pause
until control $ui.CancelEvent
expect no control $ui.Back_Garage"

start() { printf 'teleport %s\nuntil control %s.Start_Event\ntap %s.Start_Event\nuntil text GO!\n' "$1" $ui $ui; }

roaming="until control $ui.BTN_Drift
expect control $ui.BTN_RestartCar
expect no text Checkpoints
expect no text Points
expect no text secs
expect no control $ui.DoubleDrift
teleport 612 0.5 0 0
press GasButton.OnPress
wait 3
expect car speed 40 120
release GasButton.OnPress
tap $ui.Pause
until control $ui.Back_Garage
tap $ui.PlayGame
teleport 612 0.5 0 0
wait 1
print stats"

for ads in none auto; do
  play >"$scratch/answers" <<END
ads $ads
$enter
$roaming

# The clock runs out twice: a retry, and then leaving.
$(start "-255 0.5 -152 0")
until text 00:40
tap $ui.ExtraTimeSmash
expect text "额外时间： +15 秒！"
until control $ui.RetryButton 65
tap $ui.RetryButton
until text GO!
expect record cash -200
until control $ui.LeaveButton 50
tap $ui.LeaveButton
$roaming

# From the pause menu: a restart, and then leaving in the middle of its countdown.
$(start "-540 0.5 95 0")
$pause
tap $ui.RetryPause_Event
until text 01:00:00
wait 1
$pause
tap $ui.CancelEvent
$roaming

$(start "-42 0.5 -580 180")
$pause
tap $ui.CancelEvent
$roaming

$(start "440 0.5 -550 0")
$pause
tap $ui.CancelEvent
$roaming
expect text 漂移
expect no text 不打滑

expect record cash -600
expect pref TotalLose 6
expect pref TotalWin null
$clean
END
  counts=$(grep -o '"objects":[0-9]*' "$scratch/answers" | sort -u)
  (($(wc -l <<<"$counts") == 1)) || fail "objects were left over with ads $ads:" $counts
done

won="autodrive
until control $ui.FinishedContinue
tap $ui.FinishedContinue
until control $ui.BTN_Drift"

play >/dev/null <<END
set Clear_data int 1
set Diamond int 1
$enter
$(start "-540 0.5 95 0")
wait 15
$won

# The boosts that a video buys.
$(start "-30 9 331 80")
tap $ui.ExtraTime
until text 02:1
$pause
tap $ui.CancelEvent
until control $ui.BTN_Drift
$(start "440 0.5 -550 0")
tap $ui.DoubleDrift
wait 4
expect no control $ui.DoubleDrift
until control $ui.DoubleDrift 10
$won

$(start "-255 0.5 -152 0")
wait 25
$won

# A spin into the barrier.
$(start "232 0.5 -455 180")
press GasButton.OnPress
wait 3
press ArrowsControlButton.OnPress(right)
wait 1.5
release ArrowsControlButton.OnPress(right)
release GasButton.OnPress
press BrakeButton.OnPress
wait 1.5
release BrakeButton.OnPress
$won

# A skip, a fall into the sea, and the way back.
$(start "-42 0.5 -580 180")
tap $ui.BTN_NextParkourCheckpoint
until text 已移动到下一个检查点
expect pref Diamond 0
# With no diamond left, the skip's video would pay nothing: it is not offered.
expect no control $ui.BTN_NextParkourCheckpoint
teleport -55 6 -745 270
until text "Fallen off"
tap $ui.BTN_ReturnParkour
wait 3
expect car y 5 7
expect no text "Fallen off"
$won

# Too slow for a camera, which stays.
teleport 0 0.5 115 0
until text "80 KPH"
press GasButton.OnPress
wait 5
expect car z 140 200
expect pref 0SpeedCamera1 null
$clean
END
