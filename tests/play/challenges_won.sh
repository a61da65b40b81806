#!/bin/bash
# In one visit the first car wins every challenge and trips every camera. They are gone at the next launch.
source "$(dirname "$0")/common.bash"

# The name, where to put the car, what a win nets, and the most that jumps and slides may add to that.
events='TimeTrial1 -540 0.5 95 0 900 0
TimeTrial2 -30 9 331 80 1300 0
Parkour1 -42 0.5 -580 180 700 100
Parkour2 -90 0.5 -470 180 1700 200
StreetShow1 -255 0.5 -152 0 700 0
StreetShow2 624 0.5 -645 0 1300 0
DriftExtreme1 232 0.5 -455 180 900 200
DriftExtreme2 440 0.5 -550 0 1100 300
SpeedCamera1 0 0.5 -60 0 500 0
SpeedCamera2 -435 0.5 -490 90 500 0
SpeedCamera3 512 0.5 -380 0 500 0'

script() {
  printf 'until scene Menu\nload Freeroam\nwait 1\n'
  while read -r name x y z yaw _; do
    printf 'teleport %s\nwait 2\nprint record\n' "$x $y $z $yaw"
    if [[ $name == SpeedCamera* ]]; then
      printf 'autodrive\nexpect stats time_scale 0 0\nprint record\ntap GameUI_GamePlay.PlayGame\n'
      echo 'expect no text "Drive on"'
    else
      printf 'tap GameUI_GamePlay.Start_Event\nuntil text GO!\nautodrive\n'
      printf 'until control GameUI_GamePlay.FinishedContinue\nprint record\ntap GameUI_GamePlay.FinishedContinue\n'
    fi
    printf 'until control GameUI_GamePlay.BTN_Drift\nexpect stats time_scale 1 1\nexpect pref 0%s 1\n' "$name"
  done <<<"$events"
  printf 'expect pref TotalWin 11\nexpect pref TotalLose 0\nexpect pref CurrentCompletedEventCount0 8\n%s\n' "$clean"
}

script | play --data "$scratch/data" >"$scratch/answers"
grep -o '"cash":-\?[0-9]*' "$scratch/answers" | cut -d: -f2 | paste - - | paste - <(echo "$events") >"$scratch/wallets"
while read -r before after name _ _ _ _ net bonus; do
  ((after - before >= net && after - before <= net + bonus)) || fail "$name took the wallet from $before to $after"
done <"$scratch/wallets"

play --data "$scratch/data" >"$scratch/answers" <<END
until scene Menu
load Freeroam
wait 1
print tagged event
print tagged speedCamera
$clean
END
(($(grep -c '"value":\[\]' "$scratch/answers") == 2)) || fail "what has been won is still in the world"
