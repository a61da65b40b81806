#!/bin/bash
# What one run stores, the next run on the same folder finds.
source "$(dirname "$0")/common.bash"

# Neither `ads` nor `set` launches the game, which would miss the record that is set after them.
play --data "$scratch/data" <<'END'
ads none
set Clear_data int 1
set Data_User text "{\"cash\": 1250}"
set volume float 0.1
set name text "Zo\u00eb #1"
expect record cash 1250
wait 11
END

# The session was counted after the launch, so only the save at the quit can have kept it.
play --data "$scratch/data" <<'END'
expect pref volume 0.1
expect pref name "Zoë #1"
expect record cash 1250
expect record session 1
END

play <<'END'
expect pref name null
END

# A suspension saves at once: a phone may end a suspended game without a word.
coproc game { exec "$playtest" --data "$scratch/killed" -; }
for command in "wait 11" suspend; do
  echo "$command" >&"${game[1]}"
  read -r -t 30 <&"${game[0]}" || fail "no answer to: $command"
done
kill -KILL "$game_PID"
wait 2>/dev/null
play --data "$scratch/killed" <<<"expect record session 1"
