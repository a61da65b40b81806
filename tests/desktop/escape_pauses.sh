#!/usr/bin/env bash
# Escape pauses the open world, whose screen has a pause button and no back button, and Escape drives on.
source "$(dirname "$0")/desktop.bash"

# No daily reward is due and no advertisement comes between.
"$1/playtest" --data "$data" - >/dev/null 2>&1 <<'END'
set Clear_data int 1
set Data_User text "{\"timedailybonus\": \"2999-01-01 00:00:00\"}"
END
echo '{"time_load_startapp": 0, "fullads_enable": 0}' >"$data/remote.json"

# The throttle logs its level in every frame in which it is on the screen.
throttle_is() { [[ $(grep -o 'gasInput.*' "$log" | tail -n 1) == "gasInput$1" ]]; }
distance_stored() { [[ -n $(stored DriveKM) ]]; }

click_play_and_free_roam() {
  xdotool mousemove --window "$window" 558 326 click 1 sleep 0.3 mousemove --window "$window" 115 170 click 1
  logged gasInput
}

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
