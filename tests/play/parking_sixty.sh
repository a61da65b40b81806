#!/bin/bash
# From a fresh store, all sixty levels of the parking menu are won by touch, and each mode unlocks the next.
source "$(dirname "$0")/parking.bash"

flags=(20wala 10wala 10wala4 10wala5)
{
  printf '%s\n' "ads none" "until scene Menu"
  for mode in {1..4}; do
    printf '%s\n' "load ParkingMode$mode" "expect pref ${flags[mode - 1]} null"
    win_levels $mode $((mode == 1 ? 20 : 10))
    printf '%s\n' "expect pref ${flags[mode - 1]} 1" "until text \"Mode $((mode + 1)) is open!\""
  done
  echo "load ParkingMode5"
  win_levels 5 9
  printf '%s\n' autodrive "expect pref level5 10" "expect pref coins 3550" "expect pref car1 1" "$clean"
} | play
