#!/bin/bash
# A new player buys cars with coins and with videos, changes the settings and rates the game.
source "$(dirname "$0")/common.bash"

play --data "$scratch/data" <<END
until scene Menu
tap Menu_Control.Back_DailyRW

# Browsing wraps round. A car that is too dear is neither bought nor driven.
tap Menu_Control.BackCar
expect text 50000
tap Menu_Control.BTN_BuyCar
expect record list_unlock.items.11.unlock false
tap Menu_Control.Play
expect record id_car 0
key tap Escape
tap Menu_Control.NextCar
expect no control Menu_Control.BTN_BuyCar

tap Menu_Control.DailyRW
tap DailyRreward.Claim
$(for _ in 1 2 3 4; do printf 'tap DailyRreward.Next_Rw\nwait 6\n'; done)
tap Menu_Control.Back_DailyRW
expect record cash 11500

# Buying the browsed car does not choose it; playing does.
tap Menu_Control.NextCar
tap Menu_Control.BTN_BuyCar
expect text 10000
expect no control Menu_Control.BTN_BuyCar
expect record id_car 0
tap Menu_Control.Play
expect record id_car 1
tap Menu_Control.Back_Selectmode

tap Menu_Control.Btn_Shop
tap Item_Shop.Click(3)
expect no text "more coins"
expect record id_car 1
tap Menu_Control.BTN_UnlockCarCoin
expect record cash 5000
expect record id_car 3
expect no control Menu_Control.BTN_UnlockCarCoin
tap Item_Shop.Click(2)
$(for seen in 0 1 2; do printf 'expect text %s/3\nexpect record id_car 3\ntap Menu_Control.BTN_UnlockCarAds\nwait 4\n' $seen; done)
expect record id_car 2

# The car that leaves the shop is the one that is driven.
tap Item_Shop.Click(9)
expect text "25000 more coins needed"
tap Menu_Control.Back_Shop
until control Menu_Control.Play
expect text Haybarn
tap Menu_Control.Play
expect record id_car 2
tap Menu_Control.Back_Selectmode

# The shop opens again on the car last picked in it, and after it the browsing goes on from the car on show.
tap Menu_Control.NextCar
tap Menu_Control.NextCar
expect text Cragmoor
expect control Menu_Control.BTN_BuyCar
tap Menu_Control.Btn_Shop
expect text "25000 more coins needed"
tap Menu_Control.Back_Shop
until control Menu_Control.Play
expect text Haybarn
expect no control Menu_Control.BTN_BuyCar
tap Menu_Control.NextCar
expect text Longacre
expect no control Menu_Control.BTN_BuyCar

tap Menu_Control.BTN_Customize
tap Menu_Control.Back_Customize
tap Menu_Control.BTN_Upgrade
tap Menu_Control.Back_UPgrade
drag Turntable.OnDrag 200 0

tap Menu_Control.BTN_Settings
tap Settings_Control.Btn_Music
tap Settings_Control.Btn_Effect
tap Settings_Control.Btn_Tapping
tap Menu_Control.BTN_BackSetings

tap Menu_Control.Btn_PopupRate
tap Menu_Control.BTN_rate(2)
until control Menu_Control.Btn_PopupRate 1.2
expect record rate false
tap Menu_Control.Btn_PopupRate
tap Menu_Control.BTN_rate(3)
until control Menu_Control.Play 1.2
expect no control Menu_Control.Btn_PopupRate
$clean
END

play --data "$scratch/data" <<'END'
until scene Menu
expect text Haybarn
expect text 5000
expect control Menu_Control.Play
expect no control Menu_Control.Btn_PopupRate
expect record list_unlock.items.1.unlock true
expect record list_unlock.items.3.unlock true
expect record music false
expect record sound false
expect record control true
END
grep -q '"status_Ad_position":"ads_unlockCar2","status_result":"_succeed"' "$scratch/data/analytics.jsonl" ||
  fail "the videos were not reported"
