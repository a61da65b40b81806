#!/bin/bash
# The race stays within the drawing budget at speed, in traffic.
source "$(dirname "$0")/common.bash"

for seed in 1 5; do
  play --seed $seed --size 640x360 >"$scratch/out" <<'END'
until scene Menu
load RacingGame
wait 0.5
press Gas
wait 6
bench 0.1
END
  for limit in draw_calls=250 triangles=80000; do
    drawn=$(grep -oP "\"${limit%=*}\":\K[0-9]+" "$scratch/out")
    ((drawn > 0 && drawn <= ${limit#*=})) || fail "${limit%=*} is $drawn with seed $seed"
  done
done
