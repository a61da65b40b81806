#!/bin/bash
# A short run of each way of trying to break the game, always on the same seeds.
set -euo pipefail
soak() { JOBS=2 "$(dirname "$0")/../../tools/soak" -b "$build" -s 1 "$@"; }
build=$1

soak monkey 4 1000
soak store 4 40
soak assets 8
soak scenes 36
