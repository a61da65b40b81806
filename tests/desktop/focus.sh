#!/usr/bin/env bash
# Losing focus pauses the game and saves the record; regaining it resumes.
source "$(dirname "$0")/desktop.bash"

start_display
start_game --data "$data"
window=$(game_window)

# The key shows that the game knows it has the focus.
xdotool windowfocus --sync "$window" key w
await_log 'Key W up'

desktop=$(xdotool search --maxdepth 0 --name '')
xdotool mousemove 0 0 windowfocus "$desktop"
await_log Paused
expect_record_saved

xdotool windowfocus "$window"
await_log Resumed
xdotool key h
await_log 'Key H down'

stop_game
