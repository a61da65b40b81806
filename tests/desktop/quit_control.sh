#!/usr/bin/env bash
# The menu's settings end the game by touch, as closing the window does: status 0, and the record saved.
source "$(dirname "$0")/desktop.bash"

# No daily reward is due, so the menu opens on its home page.
"$1/playtest" --data "$data" - >/dev/null 2>&1 <<'END'
set Clear_data int 1
set Data_User text "{\"timedailybonus\": \"2999-01-01 00:00:00\"}"
END

# Settings, then the music switch, then Quit game, in the 640 x 360 window. Until the menu is up, the touches
# land on nothing; a round that is cut short closes the panel again with its first touch.
settings_music_and_quit() {
  xdotool mousemove --window "$window" 28 28 click 1 sleep 0.5 \
    mousemove --window "$window" 412 103 click 1 sleep 0.3 \
    mousemove --window "$window" 320 286 click 1 sleep 0.5
  game_ended
}

start_display
start_game --data "$data"
window=$(game_window)
await settings_music_and_quit
wait "$game" || fail "the game ended with status $?"
game=
[ "$(grep -oE '(Paused|Quit)$' "$log" | xargs)" = 'Paused Quit' ] || fail "no pause and quit"
expect_record_saved
[[ $(stored Data_User) == *'"music":false'* ]] || fail "the switched-off music was not saved"
