# Shared by the shell tests, whose argument is the build folder.
set -euo pipefail

playtest=$1/playtest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# play [OPTION...] runs standard input as a script file, so that a failed command fails the call.
play() {
  cat >"$scratch/script.play"
  "$playtest" "$@" "$scratch/script.play"
}

# The commands with which a play-through ends.
clean=$(printf 'expect stats %s 0 0\n' errors_logged missing_resources missing_glyphs skipped_steps)

# The taps from a first launch to the garage, and from the garage to the classic map.
to_garage='until scene Menu
tap Menu_Control.Back_DailyRW
wait 0.5
tap Menu_Control.BTN_Customize
until control open(MainGarage)
tap open(MainGarage)
until scene MainGarage'
to_classic='until control MainGarageManager.OpenMaps
tap MainGarageManager.OpenMaps
until control MainGarageManager.SelectMap
tap MainGarageManager.SelectMap
until scene FreeroamClassic
wait 1'
