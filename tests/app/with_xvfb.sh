#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: with_xvfb.sh WIDTHxHEIGHT command [args...].
# The X server picks a display number no other server holds and reports it (-displayfd); it
# does not reset when its last client leaves, so a test that opens one window after another
# never meets the server between two lives.
set -u
size="$1"
shift
command -v Xvfb >/dev/null || { echo "FAIL - Xvfb is not installed (scripts/setup installs it)"; exit 1; }
number_file="$(mktemp)"
trap 'rm -f "$number_file"' EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
number="$(tr -dc '0-9' <"$number_file")"
[ -n "$number" ] || { echo "FAIL - Xvfb started no display"; exit 1; }
DISPLAY=":$number" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy VANTARO_WINDOW_TESTS=1 "$@"
