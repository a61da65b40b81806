#!/usr/bin/env bash
# Each quit signal is a pause and then a quit, and saves the record in the user's data folder.
source "$(dirname "$0")/desktop.bash"

start_display
data=$XDG_DATA_HOME/kerbside
for signal in TERM INT HUP; do
  rm -rf "$data"
  start_game
  stop_game "$signal"
  [ "$(grep -oE '(Paused|Quit)$' "$log" | xargs)" = 'Paused Quit' ] || fail "SIG$signal: no pause and quit"
  expect_record_saved
done
