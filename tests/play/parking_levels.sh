#!/bin/bash
# Every level can be won by touch without a contact, which would fail `autodrive`.
source "$(dirname "$0")/common.bash"

# All twenty in a row from the menu, and then the first again.
{
  cat <<'END'
ads none
until scene Menu
until control Menu_Control.Back_DailyRW
tap Menu_Control.Back_DailyRW
tap Menu_Control.Play
wait 0.5
tap Menu_Control.Tap_mode(0)
until control Item_Level.Click(1)
tap Item_Level.Click(1)
END
  for level in {1..20}; do
    printf '%s\n' "until scene Scene$level" "expect text \"Level : $level\"" autodrive "wait 0.3" "tap GameUI.Next"
  done
  printf '%s\n' "until scene Scene1" 'expect text "Level : 21"' "expect record cash 4000"
  echo "$clean"
} | play

# The tightest levels in every car, the longest and the widest among them; every other car steers by buttons.
for car in {0..11}; do
  buttons=$( ((car % 2)) && echo true || echo false)
  {
    printf '%s\n' "set Clear_data int 1" "set Data_User text \"{\\\"id_car\\\": $car, \\\"control\\\": $buttons}\""
    printf '%s\n' "until scene Menu" "load Scene20" autodrive "load Scene8" autodrive
    echo "$clean"
  } | play
done
