#!/usr/bin/env bash
# A second copy on the same folder is refused, but a killed game does not keep the folder locked.
source "$(dirname "$0")/desktop.bash"

start_display
start_game --data "$data"
expect_refusal 'another copy' --data "$data"
game_ended && fail "the first copy ended too"

kill -KILL "$game"
wait "$game" || true
start_game --data "$data"
stop_game
