#!/bin/bash
# With no display, a screenshot has the screen's size and a benchmark counts what it draws.
source "$(dirname "$0")/common.bash"

unset DISPLAY WAYLAND_DISPLAY
play --size 640x480 >"$scratch/out" <<END
shot "$scratch/early.png"
bench 0.2
wait 1
shot "$scratch/late.png"
END
size=$(od -An -tu4 --endian=big -j16 -N8 "$scratch/late.png" | xargs)
[[ $size == "640 480" ]] || fail "the picture's size is $size"
! cmp -s "$scratch/early.png" "$scratch/late.png" || fail "the splash's bar did not move"
grep -q '"draw_calls":[1-9]' "$scratch/out" || fail "nothing was drawn: $(cat "$scratch/out")"
