#!/usr/bin/env bash
# A damaged store is set aside as it is, and the game starts a new one.
source "$(dirname "$0")/desktop.bash"

mkdir "$data"
seq 1000 | tee "$work/damage" >"$data/prefs.db"

start_display
start_game --data "$data"
await_log 'saved game is damaged'
stop_game

cmp "$work/damage" "$data"/prefs.db.damaged* || fail "the damaged file was not kept"
expect_record_saved
