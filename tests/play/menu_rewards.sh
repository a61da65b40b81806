#!/bin/bash
# A new player earns a week of daily rewards and the free-cash ladder, and finds it all after a relaunch.
source "$(dirname "$0")/common.bash"

# The launch is a minute before midnight, and each later claim is made on the next UTC day.
week() {
  local total=500 amount
  for amount in 1000 2000 3000 5000 7000 1000; do
    total=$((total + amount))
    cat <<END
expect no control DailyRreward.Claim
tap Menu_Control.Back_DailyRW
suspend
wait $([[ $total == 1500 ]] && echo 60 || echo 86400)
resume
tap Menu_Control.DailyRW
tap DailyRreward.Claim
wait 2
expect record cash $total
expect text $total
END
  done
}

play --data "$scratch/data" --utc 2030-01-15T23:59:00 <<END
until scene Menu
expect no control Menu_Control.Play
tap DailyRreward.Claim
expect record timedailybonus "2030-01-16 00:00:01"
wait 2
expect record cash 500
$(week)
expect record count_day 0

# A video brings the next day forward, and the new week starts at 500.
tap DailyRreward.Next_Rw
wait 6
expect record cash 20000
tap Menu_Control.Back_DailyRW

# Opening free cash starts its first video; the sixth pays as the first.
expect text +250
tap Menu_Control.BTN_FreeGem
$(for total in 20250 20750 21500 22500 24000; do printf 'wait 6\nexpect record cash %s\ntap Pn_FreeCash.Btn_Cash\n' $total; done)
wait 6
expect record cash 24250

# A video that is skipped, cannot be shown or is not ready pays nothing.
ads manual
tap Pn_FreeCash.Btn_Cash
wait 2
expect stats master_volume 0 0
tap AdClose
wait 3
expect stats master_volume 1 1
fail ads
tap Pn_FreeCash.Btn_Cash
wait 3
restore ads
ads none
tap Pn_FreeCash.Btn_Cash
expect text "No internet connection!"
wait 3
expect no text "No internet connection!"
expect record cash 24250
tap Menu_Control.Back_FreeCrash
expect text +500
$clean
END

# A doubled claim, and a quit while its coins are in the air.
play --data "$scratch/data" --utc 2030-02-01T12:00:00 <<'END'
until scene Menu
expect record cash 24250
expect record count_freecash 1
tap DailyRreward.ClaimX2
until control DailyRreward.Next_Rw
expect record cash 24250
END

# The menu no longer opens on the reward, and coins in the air outlast their scene.
play --data "$scratch/data" --utc 2030-02-01T13:00:00 <<'END'
until scene Menu
expect record cash 26250
tap Menu_Control.DailyRW
tap DailyRreward.Next_Rw
wait 3.6
load Menu
expect text 28250
END

# A game that was closed on a full week starts the next.
play <<'END'
set Clear_data int 1
set Data_User text "{\"count_day\": 7}"
until scene Menu
tap DailyRreward.Claim
wait 2
expect record cash 500
expect record count_day 1
END
