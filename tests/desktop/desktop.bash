# What the desktop tests share. Each runs the real program, and is given the build folder.
set -euo pipefail

kerbside=$1/kerbside
work=$(mktemp -d)
data=$work/data
log=$work/game.log
patience=120 # Seconds. Only a failing test waits this long.
launcher=()  # A command to start the game through.
game=
server=

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$work/share ALSOFT_DRIVERS=null

clean_up() {
  [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $*" >&2
  tail -n 40 "$work"/*.log >&2
  exit 1
}

# Runs a command again and again until it succeeds.
await() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for: $*"
    sleep 0.05
  done
}

game_ended() { ! kill -0 "$game" 2>/dev/null; }

logged() {
  if game_ended; then
    grep -qE -- "$1" "$log" || fail "the game ended without logging '$1'"
  else
    grep -qE -- "$1" "$log"
  fi
}

await_log() { await logged "$1"; }

# The server picks a free display number itself, so tests can run side by side.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
  server=$!
  await test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
}

start_game() {
  : >"$log"
  "${launcher[@]}" "$kerbside" --verbose --size 640x360 "$@" 2>"$log" &
  game=$!
  await_log Launched
}

game_window() { xdotool search --sync --onlyvisible --name '^Kerbside$'; }

# Sends a signal, TERM unless another is named, and expects an ordinary end.
stop_game() {
  kill "-${1:-TERM}" "$game"
  await game_ended
  wait "$game" || fail "the game ended with status $?"
  game=
}

# Expects a start with these arguments to give status 1 and a single line that matches the pattern.
expect_refusal() {
  local pattern=$1 status=0
  shift
  timeout "$patience" "$kerbside" "$@" >"$work/refused.log" 2>&1 || status=$?
  ((status == 1)) || fail "expected status 1, not $status"
  (($(wc -l <"$work/refused.log") == 1)) || fail "expected a single line"
  grep -qi -- "$pattern" "$work/refused.log" || fail "expected to read '$pattern'"
}

stored() { sqlite3 -cmd '.timeout 10000' "$data/prefs.db" "SELECT value FROM prefs WHERE key = '$1'"; }

expect_record_saved() {
  [[ $(stored Data_User) == '{'*'}' ]] || fail "the player's record is not in the store"
}

# A store in which no daily reward is due and no advertisement comes between, so that two clicks reach the
# open world.
skip_to_the_menu() {
  "$1/playtest" --data "$data" - >/dev/null 2>&1 <<'END'
set Clear_data int 1
set Data_User text "{\"timedailybonus\": \"2999-01-01 00:00:00\"}"
END
  echo '{"time_load_startapp": 0, "fullads_enable": 0}' >"$data/remote.json"
}

# The throttle logs its level in every frame in which it is on the screen.
throttle_is() { [[ $(grep -o 'gasInput.*' "$log" | tail -n 1) == "gasInput$1" ]]; }

# Play, then Free roam, in the 640 x 360 window; true once the throttle is on the screen.
click_play_and_free_roam() {
  xdotool mousemove --window "$window" 558 326 click 1 sleep 0.3 mousemove --window "$window" 115 170 click 1
  logged gasInput
}
