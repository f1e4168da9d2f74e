#!/usr/bin/env bash
# The first house drawn by the window back end on a virtual X display, against the same
# reference as the headless drawing.
set -u
tests="$1"
command -v Xvfb >/dev/null || { echo "FAIL - Xvfb is not installed (scripts/setup installs it)"; exit 1; }
display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy VANTARO_WINDOW_TESTS=1 \
    "$tests" --gtest_filter='HouseWindow*'
