#!/usr/bin/env bash
# The window carries the game's icon and the desktop entry's window class, even when the
# executable goes by another name, on a virtual X display. Skipped (77) without xprop.
set -u
bin="$1"
resources="$2"
here="$(dirname "$0")"
command -v xprop >/dev/null || { echo "skip - xprop is not installed (x11-utils)"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$bin" "$work/renamed-game"
VANTARO_RESOURCES="$resources" "$here/with_xvfb.sh" 1280x720 bash -c '
  "$1/renamed-game" --frames 400 --data-root "$1/root" >"$1/run.log" 2>&1 &
  game=$!
  for _ in $(seq 150); do xprop -name Vantaro WM_CLASS >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
  { xprop -name Vantaro -notype WM_CLASS; xprop -name Vantaro -notype -len 8 _NET_WM_ICON; } >"$1/props.txt" 2>&1
  wait $game' _ "$work"
fail=0
check() { if grep -q "$2" "$work/props.txt"; then echo "ok   - $1"; else echo "FAIL - $1"; fail=1; fi; }
check "window class is the desktop entry's" 'WM_CLASS = "vantaro", "vantaro"'
check "window icon is the 256x256 logo" 'Icon (256 x 256)'
[ $fail -eq 0 ] || { cat "$work/props.txt"; tail -5 "$work/run.log"; }
exit $fail
