#!/usr/bin/env bash
# A real click and a real key reach the input layer, also after the window has changed size.
source "$(dirname "$0")/desktop.bash"

start_display
start_game --data "$data"
window=$(game_window)

xdotool mousemove --window "$window" 100 60 click 1
await_log 'down at 100, 300$'
await_log 'up at 100, 300$'

xdotool windowfocus --sync "$window" key space
await_log 'Key Space down'
await_log 'Key Space up'

xdotool windowsize --sync "$window" 800 500 mousemove --window "$window" 700 60 click 1
await_log 'down at 700, 440$'

stop_game
