#!/bin/bash
# The parking menu by touch: its shop, its wheel, its free coins and the way back from every panel.
source "$(dirname "$0")/parking.bash"

taps() { for control; do when_offered "$control"; done; }
# Escape leads to the panel that offers this control.
back_to() { printf '%s\n' "wait 0.3" "expect no control $1" "key tap Escape" "wait 0.3" "expect control $1"; }
home="MainMenu.Buttons(play)"

play --data "$scratch/shop" <<END
set Clear_data int 1
set coins int 1399
$(open_parking_menu)
expect pref music 0.25
$(taps MainMenu.garage_open "MainMenu.Buttons(stickers)" "Modifications.coin_item_no(4)" "Modifications.btn(coines)")
$(taps MainMenu.next_car)
expect no control MainMenu.garage_close
expect no control MainMenu.Buttons(stickers)
$(taps MainMenu.buy_car "Modifications.coin_item_no(1)" "Modifications.btn(coines)")
expect pref garicolor 4
$(taps "MainMenu.Buttons(rims)" "Modifications.coin_item_no(3)" "Modifications.btn(coines)")
expect pref coins 99

# Too few coins buy nothing, and browsing leaves the paint alone.
$(taps "MainMenu.Buttons(color)" "Modifications.coin_item_no(2)" "Modifications.btn(coines)")
$(back_to "Modifications.btn(no)")
expect pref sold7 null
$(taps MainMenu.next_car MainMenu.buy_car)
$(back_to MainMenu.pervs_car)
expect pref car2 null
expect pref color 3
$(taps MainMenu.pervs_car "Modifications.rewarded_item_no(10)" "Modifications.btn(reward)")
expect pref sold23 null
$(taps MainMenu.garage_close)
expect pref sold23 23
$clean
END

play --data "$scratch/shop" <<END
$(open_parking_menu)
$(taps MainMenu.garage_open)
expect text Alderman
expect pref coins 99
expect pref garicolor 18
$(taps "Modifications.color_selction(17)" "Modifications.color_selction(3)" "MainMenu.Buttons(rims)")
$(taps "Modifications.rim_selction(2)" MainMenu.pervs_car "MainMenu.Buttons(stickers)" "Modifications.sticker_selction(4)")
$clean
END

# The wheel turns after a race that was left while paused. One seed in six wins the coins.
win_coins() {
  rm -rf "$scratch/wheel"
  play --seed "$1" --data "$scratch/wheel" <<END
until scene Menu
load RacingGame
wait 1
key tap P
$(taps PauseView.MenuButtonClicked)
$(open_parking_menu)
$(taps "show(wheel_panel)" Spinner.start_spin)
until text "You won!" 30
$(taps "Spinner.btns(coins)" "show(wheel_panel)")
expect no control Spinner.start_spin
$(taps "Spinner.btns(feedmore)" Spinner.spiner_result)
until control Spinner.start_spin
$clean
END
}
seed=1
until win_coins $seed; do ((++seed <= 40)) || fail "the wheel never paid its coins"; done
play --data "$scratch/wheel" <<END
$(open_parking_menu)
expect pref coins 50
$(taps "show(wheel_panel)" Spinner.start_spin)
END

play <<END
$(open_parking_menu)
$(for panel in MainMenu.Buttons\({setting,about,free,quit,custom}\) "show(wheel_panel)"; do
  taps "$panel"
  back_to "$home"
done)
$(taps "$home")
$(for control in MainMenu.{mode_selection\({2..5}\),share_check,mode_3_check,mode4_check,mode5_check}; do
  taps "$control"
  echo 'expect text "is locked"'
  back_to "MainMenu.mode_selection(1)"
done)
$(taps "MainMenu.mode_selection(1)" "show(pop_panel_levels)")
$(back_to "MainMenu.level_selection(1)")
$(back_to "MainMenu.mode_selection(1)")
$(back_to MainMenu.garage_close)
$(back_to "$home")
$(back_to "MainMenu.Buttons(no)")
$(back_to "$home")

# Only a visit that is pending and long enough pays, and only once.
$(taps "MainMenu.Buttons(free)")
$(printf '%s\n' suspend "wait 9" resume "tap MainMenu.Buttons(youtube)" suspend "wait 2" resume)
expect pref coins null
$(printf '%s\n' suspend "wait 3" resume suspend "wait 9" resume)
expect pref coins 100
expect no control MainMenu.Buttons(youtube)
expect control MainMenu.Buttons(twitter)
# A link that leads nowhere leaves the other offers switched off for a moment only.
wait 3
tap MainMenu.Buttons(twitter)
expect no control MainMenu.Buttons(facebook)
until control MainMenu.Buttons(facebook) 4
expect no control MainMenu.Buttons(youtube)
$(back_to "$home")

fail sign-in
$(taps SignIn.Authenticate)
wait 1
expect pref Name null
restore sign-in
$(taps SignIn.Authenticate)
until text Driver
$clean
END

# The main menu's levels are the same after a visit to a night level against the clock.
play <<END
set Clear_data int 1
set 10wala4 int 1
$(open_parking_menu)
$(taps "$home" "MainMenu.mode_selection(4)" "MainMenu.level_selection(1)")
until scene ParkingMode4
wait 6
key tap Escape
$(taps "Gmanager.buttons_func(home)" Menu_Control.{Back_DailyRW,Play,"Tap_mode(0)"} "Item_Level.Click(1)")
until scene Scene1
autodrive
until text "Parked!"
expect pref coins null
$clean
END

# A visit that ends as the parking menu opens again is paid there, before the menu's shop has had a frame.
play <<END
set Clear_data int 1
$(open_parking_menu)
$(taps "MainMenu.Buttons(free)" "MainMenu.Buttons(twitter)")
load Menu
$(open_parking_menu | head -n -1)
$(printf '%s\n' suspend "wait 3" resume "wait 0.5")
expect pref coins 100
expect pref TwitterClicked 1
$clean
END
