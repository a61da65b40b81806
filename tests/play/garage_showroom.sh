#!/bin/bash
# The garage apart from its tuning shop: buying cars and maps, settings, prompts and the permission gate.
source "$(dirname "$0")/common.bash"

enter='until scene Menu
load MainGarage
wait 0.5'
G=MainGarageManager

# A first visit and a purchase keep what the player has chosen before, and a car won in the menu is owned here.
play --data "$scratch/store" >/dev/null <<END
set Clear_data int 1
set Data_User text "{\"list_unlock\": {\"items\": [{\"unlock\": true}, {}, {\"unlock\": true}]}}"
set AudioVolume float 0.25
set 010CurrentRimID text 050
set 040CurrentCamberValue float 2.5
set Cash int 4999
$enter
expect pref GameStatus 1
expect pref DistanceUnit KM
expect stats master_volume 0.25 0.25
expect pref 010CurrentRimID 050
expect pref 010CurrentBuildType Street
expect pref 050 1
expect no control CarShopArrowsButton.OnClick(left)

# One short of the price opens the market; a video makes up for it.
tap CarShopArrowsButton.OnClick(right)
wait 0.3
expect no control GameUI.BTN_Drive
tap GameUI.BuyCar
until control CloseMarketButton.OnClick
tap CloseMarketButton.OnClick
until control $G.ShowRewardedVideo
tap $G.ShowRewardedVideo
until control $G.CloseRewardedAdSucces
tap $G.CloseRewardedAdSucces
expect text 5,499
expect no control $G.ShowRewardedVideo
tap GameUI.BuyCar
until control $G.BuyNo
expect no control CarShopArrowsButton.OnClick(right)
tap $G.BuyNo
expect pref Cash 5499
tap GameUI.BuyCar
until control $G.ConfirmYes
tap $G.ConfirmYes
until control $G.ClosePurchased
tap $G.ClosePurchased
expect pref Cash 499
expect pref 040CurrentRimID 040
expect pref 040CurrentCamberValue 2.5
expect record list_unlock.items.1.unlock true

# The test track costs its own price, and only the card in the middle answers.
tap $G.OpenMaps
until control $G.SelectMap
tap MapButton.OnClick(020)
expect no control CloseMarketButton.OnClick
drag MapButton.OnClick(010) -400 0
until control $G.UnlockMap
tap MapButton.OnClick(020)
until control CloseMarketButton.OnClick
tap CloseMarketButton.OnClick
set Cash int 5000
until control $G.UnlockMap
tap $G.UnlockMap
until control $G.ConfirmYes
tap $G.ConfirmYes
expect pref Cash 0
expect pref Map020 1
until control close(MapUnlocked)
tap close(MapUnlocked)
key tap Escape

until control $G.OpenSettings
tap $G.OpenSettings
until control $G.UseMile
tap $G.UseMile
tap $G.ActivateSteeringController
slide $G.SetCameraViewDistance 1
expect text MPH
key tap Escape
expect pref DistanceUnit Mile
expect pref CurrentControllerType 1
expect pref CarViewDistanceMultiplier 1.15

until control $G.OpenMaps
tap $G.OpenMaps
until control $G.SelectMap
tap $G.SelectMap
until scene TestTrack
expect pref LastMap 020
expect record id_car 1
$clean
END

# The fourth opening asks for a rating, and the eleventh for a follow.
play --data "$scratch/store" >/dev/null <<END
set MainGarageOpenedNew int 3
$enter
tap $G.EnyingButton
until control $G.NoReviewButton
tap $G.NoReviewButton
until control $G.OpenTwitterFromWindow
tap $G.DisableEnyingAsk
expect text Alderman
load MainGarage
wait 0.5
expect control GameUI.BTN_Drive
set MainGarageOpenedNew int 10
load MainGarage
until control $G.OpenFacebookFromWindowAsk
tap $G.DisableFollowAsk
tap $G.Home
until scene Menu
$clean
END

# Without its data, the garage asks for leave to read the storage, counts each refusal, and starts again.
cp -r "$(dirname "$0")/../../assets" "$scratch/assets"
rm "$scratch/assets/garage/readable"
play --assets "$scratch/assets" >/dev/null <<END
fail permission
$enter
until text "needs your leave"
expect no control GameUI.BTN_Drive
until control AskPermissionButton.OnClick
tap AskPermissionButton.OnClick
until text "cannot open"
expect pref DeniedPermission 2
restore permission
tap AskPermissionButton.OnClick
until control Permission.Allow
tap Permission.Allow
until text "Thank you!"
wait 1
expect pref MainGarageOpenedNew 2
END
