#!/bin/bash
# The same script and seed print the same, and another seed does not.
source "$(dirname "$0")/common.bash"

run() {
  play --seed "$1" <<'END'
monkey 100
print texts
print record
END
}

run 7 >"$scratch/first"
run 7 >"$scratch/again"
run 8 >"$scratch/other"
diff "$scratch/first" "$scratch/again" || fail "one seed gave two different runs"
! cmp -s "$scratch/first" "$scratch/other" || fail "two seeds gave the same run"
