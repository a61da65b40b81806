#!/bin/bash
# A failure ends a script file with status 1 and its line number; standard input goes on.
source "$(dirname "$0")/common.bash"

status=0
play >"$scratch/out" <<'END' || status=$?
# Comments and blank lines count as lines.

wait 0.1
expect scene Nowhere
print scene
END
[[ $status == 1 ]] || fail "the status is $status"
[[ $(wc -l <"$scratch/out") == 2 ]] || fail "the run went on: $(cat "$scratch/out")"
grep -q '^{"ok":false,"error":"line 4: ' "$scratch/out" || fail "no line number: $(cat "$scratch/out")"

# Each answer is read before the next command is sent, as a driving program would.
coproc game { "$playtest" -; }
game_pid=$game_PID
while IFS='|' read -r command wanted; do
  echo "$command" >&"${game[1]}"
  read -r -t 30 answer <&"${game[0]}" || fail "no answer to: $command"
  [[ $answer == *"$wanted"* ]] || fail "$command: $answer"
done <<'END'
dance|"ok":false,"error":"there is no command 'dance'"
wait|usage: wait S
wait 1s|'1s' is not a number
ads often|"ok":false
set note text "open|a quote is not closed
expect text Nonsense|"ok":false
expect no text Version|"ok":false
expect pref Clear_data 2|Clear_data is 1, not 2
expect record level 5|level is 1, not 5
expect record nonsense 5|there is no field
expect stats time_scale 2 3|"ok":false
until scene Menu 0.1|after 0.1 s
tap Nothing|control 'Nothing' is missing
tap @5000,10|off the screen
release @10,10|not being held
load Nowhere|there is no scene
load Menu|"ok":true
suspend|"ok":true
tap @10,10|the game is suspended
print scene # a comment|{"ok":true,"value":"Menu"}
END
exec {game[1]}>&-
wait "$game_pid" || fail "standard input ended with status $?"
