# Shared by the play-throughs of the parking modes.
source "$(dirname "$0")/common.bash"

when_offered() { printf '%s\n' "until control $1" "wait 0.3" "tap $1"; }

# Wins level $2 of mode $1, played in order, and closes what comes before its completion panel.
win() {
  echo autodrive
  (($2 % 5)) || when_offered "Gmanager.buttons_func(popclose)"
  [[ $1.$2 != 1.10 ]] || when_offered Gmanager.for_car_level10_close
}

# Plays the first $2 levels of mode $1, and moves on after each.
win_levels() {
  for ((level = 1; level <= $2; ++level)); do
    win "$1" $level
    when_offered "Gmanager.buttons_func(next)"
  done
}

# From the main menu's first screen of the day to the parking menu's.
open_parking_menu() {
  for control in Menu_Control.{Back_DailyRW,Play,"Tap_mode(0)"} "open(ParkingMenu)"; do when_offered "$control"; done
  printf '%s\n' "until scene ParkingMenu" "wait 0.5"
}
