#!/bin/bash
# From a fresh store, all sixty levels of the parking menu are won by touch, and each mode opens the next.
source "$(dirname "$0")/common.bash"

when_offered() { printf '%s\n' "until control $1" "wait 0.3" "tap $1"; }
flags=(20wala 10wala 10wala4 10wala5)

{
  printf '%s\n' "ads none" "until scene Menu"
  for control in Menu_Control.Back_DailyRW Menu_Control.Play "Menu_Control.Tap_mode(0)" "open(ParkingMenu)" \
    "MainMenu.Buttons(play)" "MainMenu.mode_selection(1)"; do when_offered "$control"; done
  for mode in {1..5}; do
    when_offered "MainMenu.level_selection(1)"
    echo "until scene ParkingMode$mode"
    last=$((mode == 1 ? 20 : 10))
    for ((level = 1; level <= last; ++level)); do
      ((mode == 5)) || echo "expect pref ${flags[mode - 1]} null"
      echo autodrive
      ((level % 5)) || when_offered "Gmanager.buttons_func(popclose)"
      [[ $mode.$level != 1.10 ]] || when_offered Gmanager.for_car_level10_close
      [[ $mode.$level == 5.10 ]] || when_offered "Gmanager.buttons_func(next)"
    done
    echo "expect pref level$mode $last"
    case $mode in
      1) when_offered Gmanager.next_new ;;
      5) when_offered Gmanager.ad_game_close ;;
      *) when_offered "Gmanager.mode$((mode + 1))_switch_of" ;;
    esac
    ((mode == 5)) || echo "expect pref ${flags[mode - 1]} 1"
    echo "until scene ParkingMenu"
  done
  printf '%s\n' "expect pref coins 3600" "expect pref car1 1" "$clean"
} | play
