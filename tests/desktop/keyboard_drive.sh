#!/usr/bin/env bash
# Keys drive the car in the open world, and none stays down after the pause menu or a lost focus.
source "$(dirname "$0")/desktop.bash"

skip_to_the_menu "$1"

arrow_is() { [[ $(grep -o 'Press: .*' "$log" | tail -n 1) == "Press: $1" ]]; }

hold_gas_and_right() {
  xdotool keydown w keydown d
  await throttle_is 1
  await arrow_is True
}

expect_nothing_held() {
  await throttle_is 0
  await arrow_is False
}

start_display
start_game --data "$data"
window=$(game_window)
xdotool windowfocus --sync "$window"
await click_play_and_free_roam

# The keys come up while the pause menu, which stores the distances, hides their controls.
hold_gas_and_right
xdotool key p
distance_stored() { [[ -n $(stored DriveKM) ]]; }
await distance_stored
xdotool keyup w keyup d key p
expect_nothing_held

# They come up while another window has the focus.
hold_gas_and_right
xdotool mousemove 0 0 windowfocus "$(xdotool search --maxdepth 0 --name '')"
await_log Paused
xdotool keyup w keyup d windowfocus "$window"
await_log Resumed
expect_nothing_held

hold_gas_and_right
stop_game
