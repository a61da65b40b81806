#!/bin/bash
# A player exchanges diamonds, buys a car and one of everything for it, and drives it out into traffic.
source "$(dirname "$0")/common.bash"

back='tap GameUI.BackButton'
ask='tap GameUI.ConfirmationAskCustomization'
buy="$ask
tap MainGarageManager.ConfirmYes"
pick='drag ColorPad 150 60
drag ColorStrip 40 0'
heading() { tr a-z A-Z <<<"${1/Calipers/Caliper}"; }
bought='expect pref 040CurrentEngineLevel 1
expect pref 040CurrentSuspensionLevel 1
expect pref 040CarLedEnabled 1
expect pref 040CurrentVinylType Camouflage
expect pref 040CurrentCamberValue 15
expect pref 010CurrentEngineLevel null
expect pref 010CarLedEnabled null
expect pref 010CurrentVinylType Plain
expect pref 010CurrentCamberValue 0
expect pref 040CurrentSpoilerID 020
expect pref 040CurrentHoodID 020
expect pref 010CurrentSpoilerID 010
expect pref Cash 21240'

play --data "$scratch/data" <<END
set Clear_data int 1
set Diamond int 20
until scene Menu
tap Menu_Control.Back_DailyRW
tap Menu_Control.BTN_Customize
wait 0.5
tap open(MainGarage)
until scene MainGarage
wait 1

# A short wallet opens the market.
tap MainGarageManager.OpenUpgrade
tap MainGarageManager.UpgradeEngine
wait 0.3
tap ShopManager.AskConfirmation(20)
tap ShopManager.Confirm
wait 1
tap ShopManager.ContinueButton
tap CloseMarketButton.OnClick
wait 0.3
$back
wait 0.3
tap CarShopArrowsButton.OnClick(right)
wait 0.3
tap GameUI.BuyCar
tap MainGarageManager.ConfirmYes
wait 0.5
tap MainGarageManager.ClosePurchased
wait 0.3
tap MainGarageManager.OpenUpgrade
$(printf 'tap MainGarageManager.Upgrade%s\n' Engine Turbo Tires Transmission Chassis Suspension)
expect pref Cash 40600
$back
wait 0.3
tap GameUI.BTN_Customize

# Declining and backing out cost nothing.
tap GameUI.OpenLeds
expect no control Install
$pick
$ask
expect no text Alderman
tap MainGarageManager.BuyNo
$back
expect pref Cash 40600
expect pref 040CarLedEnabled null

tap GameUI.OpenPaint
$(for part in Full Hood Roof Spoiler Rim Caliper; do printf '%s\n' "tap MainGarageManager.Open${part}Paint" "$pick" "$buy"; done)
$back
tap GameUI.OpenMetal
$(for part in "Full body" Hood Roof Spoiler Rims Calipers; do printf '%s\n' "tap \"$part\"" "expect text \"$(heading "$part") METAL\"" "expect no control Install" "tap Cobalt" "$buy"; done)
$back
tap GameUI.OpenVinyls
$(for kind in Plain Colorful Camouflage; do printf '%s\n' "tap GameUI.Open${kind}Vinyls" "expect text \"${kind^^} VINYLS\"" "tap PartSelector.OnClick(1)" "$buy"; done)
$back
$(for panel in WindowTint Leds; do printf '%s\n' "tap GameUI.Open$panel" "$pick" "$buy"; done)
tap GameUI.OpenRims
expect text "4 / 8"
tap PartSelector.OnClick(-1)
tap PartSelector.OnClick(-1)
tap GameUI.LargerRimButton
$buy
tap GameUI.OpenTuningStance
slide Camber 1
slide Height 0.2
$buy
$back
wait 0.3
tap MainGarageManager.OpenParts
$(for kind in Spoilers Hoods; do printf '%s\n' "tap $kind" "expect no control Install" "tap PartSelector.OnClick(1)" "$buy"; done)
$back
wait 0.3
$bought

tap GameUI.BTN_Drive
wait 0.3
tap GameUI.BTN_TrafficMode
until scene Freeroam
wait 1
expect record id_car 1
$clean
END

play --data "$scratch/data" <<END
until scene Menu
load MainGarage
wait 1
$bought
tap GameUI.BTN_Customize
tap GameUI.OpenRims
expect text "2 / 8"
$back
$back
wait 0.3
tap MainGarageManager.OpenParts
tap Spoilers
expect text "2 / 4"
expect text Installed
$clean
END
