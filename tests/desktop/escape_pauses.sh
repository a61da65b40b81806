#!/usr/bin/env bash
# Escape pauses the open world, whose screen has a pause button and no back button, and Escape drives on.
source "$(dirname "$0")/desktop.bash"

skip_to_the_menu "$1"

distance_stored() { [[ -n $(stored DriveKM) ]]; }

start_display
start_game --data "$data"
window=$(game_window)
xdotool windowfocus --sync "$window"
await click_play_and_free_roam
distance_stored && fail "the distances were stored before the pause"

# Pausing stores the distances, and hides the throttle that a held W would press until the drive goes on.
xdotool key Escape
await_log 'Key Escape up'
await distance_stored
xdotool keydown w
await_log 'Key W down'
sleep 0.3
throttle_is 0 || fail "the throttle answered while paused"
xdotool key Escape
await throttle_is 1
xdotool keyup w
await throttle_is 0

stop_game
