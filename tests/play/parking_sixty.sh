#!/bin/bash
# From a fresh store, all sixty levels of the parking menu are won by touch, and each mode unlocks the next.
source "$(dirname "$0")/parking.bash"

flags=(20wala 10wala 10wala4 10wala5)
onwards=(next_new mode3_switch_of mode4_switch_of mode5_switch_of)

# From a mode's level list into its first level.
start() {
  when_offered "MainMenu.level_selection(1)"
  echo "until scene ParkingMode$1"
}

{
  echo "ads none"
  open_parking_menu
  when_offered "MainMenu.Buttons(play)"
  when_offered "MainMenu.mode_selection(1)"
  for mode in {1..4}; do
    start $mode
    echo "expect pref ${flags[mode - 1]} null"
    win_levels $mode $((mode == 1 ? 20 : 10))
    printf '%s\n' "expect pref ${flags[mode - 1]} 1" "until text \"Mode $((mode + 1)) is open!\""
    when_offered "Gmanager.${onwards[mode - 1]}"
    # The menu opens on the next mode's list, and its tile leads back there.
    printf '%s\n' "until scene ParkingMenu" "wait 0.3" "expect no control MainMenu.level_selection(2)" "key tap Escape"
    when_offered "MainMenu.mode_selection($((mode + 1)))"
  done
  start 5
  win_levels 5 9
  win 5 10
  when_offered Gmanager.ad_game_close
  printf '%s\n' "until scene ParkingMenu" "expect pref level5 10" "expect pref coins 3600" "expect pref car1 1" "$clean"
} | play
