#!/usr/bin/env bash
# A folder that cannot be written to is reported once, and play goes on.
source "$(dirname "$0")/desktop.bash"

mkdir -m 555 "$data"
# Root may write anywhere unless it gives up that power.
((EUID != 0)) || launcher=(setpriv --bounding-set -dac_override --inh-caps -dac_override)

start_display
start_game --data "$data"
await_log 'cannot be saved'
xdotool mousemove --window "$(game_window)" 100 60 click 1
await_log 'down at 100, 300$'
stop_game

(($(grep -c 'cannot be saved' "$log") == 1)) || fail "the trouble was reported more than once"
[ -z "$(ls -A "$data")" ] || fail "the folder was written to"
