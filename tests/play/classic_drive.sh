#!/bin/bash
# From the garage to the classic map and back: cash, worn tyres, the results and the map's card. Then the three
# places in every order.
source "$(dirname "$0")/common.bash"

to_classic='until control MainGarageManager.OpenMaps
tap MainGarageManager.OpenMaps
until control MainGarageManager.SelectMap
tap MainGarageManager.SelectMap
until scene FreeroamClassic
wait 1'

drives='press GasButton.OnPress
wait 3
expect car speed 40 120
release GasButton.OnPress'

play --data "$scratch/data" >"$scratch/answers" <<END
until scene Menu
load MainGarage
$to_classic
tap MenuController.WatchGameplayVideo
until text +500
wait 4
expect pref Cash 500
expect no control MenuController.WatchGameplayVideo
$drives
teleport -534.7 0.3 -120 0
wait 0.5
expect pref Cash 700

# Notices that have gone do not come back with the HUD.
wait 3
tap MenuController.OpenMap
until control MenuController.CloseMap
tap MenuController.CloseMap
wait 0.5
expect no text +500
expect no text "Drift to score!"

# Along the roads out of the city, over the borders at which the areas switch.
press GasButton.OnPress
teleport -90 0.3 -180 90
wait 11
expect car x 60 240
expect car grounded 1 1
teleport -360 0.3 -200 180
wait 12
expect car z -560 -440
expect car grounded 1 1
teleport -90 0.3 -40 0
wait 12
expect car z 195 320
expect car grounded 1 1
release GasButton.OnPress

# Circles on the apron, until the tyres burst.
teleport 400 0.3 -500 0
tap MenuController.DriftGripButton
press GasButton.OnPress
wait 2
press ArrowsControlButton.OnPress(left)
until text "Find new tyres!" 60
release ArrowsControlButton.OnPress(left)
release GasButton.OnPress
teleport 240 0.3 -430 0
press GasButton.OnPress
until text "New tyres" 6
release GasButton.OnPress

tap MenuController.PauseGame
until control MenuController.EndDriveButton
tap MenuController.EndDriveButton
until control MenuController.RestartGameButton
expect text "New best!"
tap MenuController.RestartGameButton
until scene SceneLoader
until scene FreeroamClassic
wait 1
$drives
tap MenuController.PauseGame
until control MenuController.BackToGarageButton
tap MenuController.BackToGarageButton
until control MainGarageManager.OpenMaps
tap MainGarageManager.OpenMaps
wait 1
print pref Map010BestScore
print texts
tap MainGarageManager.BackToCarsButton

until control GameUI.BTN_Drive
tap GameUI.BTN_Drive
until control GameUI.BTN_TrafficMode
tap GameUI.BTN_TrafficMode
until scene Freeroam
wait 1
$drives
teleport -508 0.5 45 90
until control SceneOpenerButton.OnClick
tap SceneOpenerButton.OnClick
$to_classic
$drives
teleport -508 0.5 45 90
until control SceneOpenerButton.OnClick
tap SceneOpenerButton.OnClick
until control MainGarageManager.DisableEnyingAsk
tap MainGarageManager.DisableEnyingAsk
until control MainGarageManager.OpenMarket
tap MainGarageManager.OpenMarket
until control CloseMarketButton.OnClick
tap CloseMarketButton.OnClick
until control GameUI.BTN_Drive
$clean
END
best=$(grep -o '"value":[0-9]\+}' "$scratch/answers" | tr -dc 0-9)
((best > 1000)) || fail "the best score is $best"
grep '"Best score"' "$scratch/answers" | tr -d , | grep -q "\"$best\"" || fail "the map's card does not show $best"
