#!/usr/bin/env bash
# With no display, or one that is not there, the game says so in one line.
source "$(dirname "$0")/desktop.bash"

expect_refusal 'no usable display' --data "$data"
DISPLAY=unix:59999 expect_refusal 'no usable display' --data "$data"
XDG_RUNTIME_DIR=$work expect_refusal 'no usable display' --data "$data"
