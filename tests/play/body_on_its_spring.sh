#!/bin/bash
# The first car's visible body in the open world, read frame by frame: it lifts its nose under throttle,
# dips it under the brakes, and stays on the car when the car is stopped dead by a shop front at speed.
source "$(dirname "$0")/common.bash"

frames() { for ((i = 0; i < $1; i++)); do printf 'wait 0.02\nprint car\n'; done; }

play >"$scratch/answers" <<END
ads none
until scene Menu
tap Menu_Control.Back_DailyRW
tap Menu_Control.Play
tap Menu_Control.Tap_mode(2)
until scene Freeroam
wait 2
# Up the seafront, and hard on the brakes.
teleport -541 0.3 -330 0
wait 1
key down Up
$(frames 100)
key up Up
key down Down
$(frames 100)
key up Down
# Veering off the seafront into the corner of a shop, at over 100 km/h.
teleport -541 0.3 -330 4
wait 1
key down Up
$(frames 380)
key up Up
$clean
END

# The greatest and least of a field, over the lines from FIRST to LAST.
span() {
  sed -n "$2,$3p" "$scratch/answers" | grep -o "\"$1\":[-0-9.e]*" | cut -d: -f2 |
    sort -g | sed -n '1p;$p' | paste -sd' '
}
car=$(grep -n '"body_pitch"' "$scratch/answers" | cut -d: -f1)
first=$(head -n 1 <<<"$car")
read -r _ lift <<<"$(span body_pitch "$first" $((first + 200)))"
read -r dip _ <<<"$(span body_pitch $((first + 200)) $((first + 400)))"
read -r _ gap <<<"$(span body_gap 1 '$')"
read -r _ fastest <<<"$(span speed $((first + 400)) '$')"
stop=$(sed -n "$((first + 400)),\$p" "$scratch/answers" | grep -o '"speed":[-0-9.e]*' | cut -d: -f2 |
  awk 'NR > 1 && last - $1 > most { most = last - $1 } { last = $1 } END { print most + 0 }')
echo "lift $lift, dip $dip, widest gap $gap m, fastest $fastest km/h, stopped by $stop km/h in a frame"
awk -v x="$lift" 'BEGIN { exit !(x >= 0.5 && x <= 3) }' || fail "the throttle lifted the nose by $lift degrees"
awk -v x="$dip" 'BEGIN { exit !(x <= -1 && x >= -4) }' || fail "the brakes dipped the nose by $dip degrees"
awk -v x="$fastest" 'BEGIN { exit !(x >= 60) }' || fail "the car reached only $fastest km/h before the shop"
awk -v x="$stop" 'BEGIN { exit !(x >= 50) }' || fail "the shop took only $stop km/h off the car in a frame"
awk -v x="$gap" 'BEGIN { exit !(x <= 0.01) }' || fail "the body stood $gap m off the car"
