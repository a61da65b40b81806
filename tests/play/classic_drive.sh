#!/bin/bash
# From the garage to the classic map and back: cash, worn tyres, the results and the map's card. Then the three
# places in every order.
source "$(dirname "$0")/common.bash"

drives='press GasButton.OnPress
wait 3
expect car speed 40 120
release GasButton.OnPress'

play --data "$scratch/data" >"$scratch/answers" <<END
$to_garage
$to_classic
tap MenuController.WatchGameplayVideo
until text +500
wait 4
expect pref Cash 500
expect no control MenuController.WatchGameplayVideo
$drives
drive "-534.7,-140 -534.7,-118" 30
expect pref Cash 700

# Notices that have gone do not come back with the HUD.
wait 3
tap MenuController.OpenMap
until control MenuController.CloseMap
tap ShopMapInfoButton.OnClick(TuningShop)
until control close(ShopInfo)
expect text "Paint, wheels and parts"
tap close(ShopInfo)
expect no text "Paint, wheels and parts"
tap MenuController.CloseMap
wait 0.5
expect no text +500
expect no text "Drift to score!"
expect text "Tuning shop"

# Through the countryside, the airport and the port, over the borders at which the areas switch.
drive "-538,180 -538,250 -520,335 -470,425 -390,470 -305,440 -235,425 -215,372 -180,340 -60,325 50,355 150,330" 60
drive "235,380 315,345 325,265 255,190 220,110 218,-177 -92,-177 -92,-490 -362,-490" 70
expect car grounded 1 1
drive "-362,-182 222,-183 222,-520 390,-520" 70

# Circles on the apron, until the tyres burst.
tap MenuController.DriftGripButton
press GasButton.OnPress
wait 1
press ArrowsControlButton.OnPress(left)
until text "Find new tyres!" 60
release ArrowsControlButton.OnPress(left)
release GasButton.OnPress
tap MenuController.DriftGripButton
drive "300,-470 240,-470 240,-420" 40
until text "New tyres" 3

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
drive "-538,45 -509,45" 40
until control SceneOpenerButton.OnClick
tap SceneOpenerButton.OnClick
$to_classic
$drives
drive "-538,45 -509,45" 40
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
