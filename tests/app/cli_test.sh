#!/usr/bin/env bash
# The executable's command line: a headless run writes a screenshot; bad flags exit with 2.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
check() { if eval "$2"; then echo "ok   - $1"; else echo "FAIL - $1"; fail=1; fi; }

"$bin" --headless --frames 3 --screenshot "$work/out.png" --data-root "$work/root" >"$work/run.log" 2>&1
rc=$?
check "headless run exits 0" "[ $rc -eq 0 ]"
check "screenshot is a PNG" "[ \"\$(head -c 8 '$work/out.png' | od -An -tx1 | tr -d ' \n')\" = 89504e470d0a1a0a ]"

# Without any OpenGL driver the run goes on undrawn and the screenshot fails with a message.
__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json "$bin" --headless --frames 2 --screenshot "$work/none.png" --data-root "$work/rootgl" >"$work/nogl.log" 2>&1
rc=$?
check "no OpenGL: exits 1, not a crash" "[ $rc -eq 1 ]"
check "no OpenGL: says why" "grep -q 'running on without drawing' '$work/nogl.log' && grep -q 'Screenshot cannot be saved' '$work/nogl.log'"
check "no OpenGL: no file" "[ ! -e '$work/none.png' ]"

# The GL loader is opened with the first context: without it the same, and a start that saves no
# frame never asks for it. A library lacking the loader's functions stands in for it.
mkdir -p "$work/noloader"
ln -s "$(ldd "$bin" | awk '$1 == "libm.so.6" { print $3 }')" "$work/noloader/libepoxy.so.0"
LD_LIBRARY_PATH="$work/noloader" "$bin" --headless --frames 2 --screenshot "$work/noloader.png" --data-root "$work/rootnoloader" >"$work/noloader.log" 2>&1
rc=$?
check "no GL loader: exits 1, not a crash" "[ $rc -eq 1 ]"
check "no GL loader: says why" "grep -q 'libepoxy.so.0 cannot be opened; running on without drawing' '$work/noloader.log' && grep -q 'Screenshot cannot be saved' '$work/noloader.log'"
check "no GL loader: no file" "[ ! -e '$work/noloader.png' ]"
LD_LIBRARY_PATH="$work/noloader" "$bin" --headless --frames 2 --data-root "$work/rootnoloader2" >"$work/noloader2.log" 2>&1
rc=$?
check "no GL loader, no screenshot: exits 0 with no error" "[ $rc -eq 0 ] && ! grep -q '\\[error\\]' '$work/noloader2.log'"

# SDL2 is opened only for a window: without it a headless run saves the same frame, text and
# pictures included, and never asks for it; a window run stops there with 1, naming the package.
# The stand-in lacks SDL2's functions.
check "the executable does not link SDL2" "! ldd '$bin' | grep -q libSDL2"
mkdir -p "$work/nosdl"
ln -s "$(ldd "$bin" | awk '$1 == "libm.so.6" { print $3 }')" "$work/nosdl/libSDL2-2.0.so.0"
"$bin" --headless --frames 2 --screenshot "$work/withsdl.png" --data-root "$work/rootwithsdl" >/dev/null 2>&1
LD_LIBRARY_PATH="$work/nosdl" "$bin" --headless --frames 2 --screenshot "$work/nosdl.png" --data-root "$work/rootnosdl" >"$work/nosdl.log" 2>&1
rc=$?
check "no SDL2, headless: exits 0 with the same screenshot" "[ $rc -eq 0 ] && [ -s '$work/nosdl.png' ] && cmp -s '$work/nosdl.png' '$work/withsdl.png'"
check "no SDL2, headless: never asks for it" "! grep -q 'libSDL2' '$work/nosdl.log'"
LD_LIBRARY_PATH="$work/nosdl" "$bin" --frames 2 --data-root "$work/rootnosdl2" >"$work/nosdl2.log" 2>&1
rc=$?
check "no SDL2, window asked for: exits 1 naming the package" "[ $rc -eq 1 ] && grep -q 'install the package libsdl2-2.0-0' '$work/nosdl2.log'"

"$bin" --version >"$work/version.txt" 2>&1
rc=$?
check "--version names the game and its version" "[ $rc -eq 0 ] && grep -qx 'vantaro [0-9]*\.[0-9]*\.[0-9]*' '$work/version.txt'"

# A screen opened alone shows the same fixture on every run.
for run in 1 2; do
  "$bin" --headless --open-screen CEO_SPONSORS --frames 20 --screenshot "$work/sponsors_$run.png" \
    --data-root "$work/rootpreview_$run" >/dev/null 2>&1
done
check "a preview draws the same on every run" "cmp -s '$work/sponsors_1.png' '$work/sponsors_2.png'"

# The real start: splash (its launch wait is 8 s), loading scene and main scene, with no error
# on the way. The user's documents folder holds the saves.
mkdir -p "$work/root800/documents"
"$bin" --headless --frames 800 --data-root "$work/root800" >"$work/run800.log" 2>&1
rc=$?
check "800-frame start exits 0" "[ $rc -eq 0 ]"
check "800-frame start reaches the main scene" "grep -q 'Loading 100' '$work/run800.log'"
check "800-frame start logs no error" "! grep -q '\\[error\\]' '$work/run800.log'"

# The log goes to the state folder too, the previous run's is kept, and a crash leaves a line.
log="$work/root800/state/vantaro.log"
check "the log file holds the run" "grep -q 'Loading 100' '$log'"
(ulimit -c 0; exec "$bin" --headless --frames 100000 --data-root "$work/root800" >/dev/null 2>&1) &
pid=$!
# Once the previous log is set aside and the new one has a line, the game is running.
for _ in $(seq 100); do [ -s "$log.old" ] && [ -s "$log" ] && break; sleep 0.1; done
kill -SEGV "$pid"
wait "$pid"
rc=$?
check "a crash still ends the game by its signal" "[ $rc -eq 139 ]"
check "a crash leaves its line in the log" "tail -n 1 '$log' | grep -q 'The game stopped: fatal signal SIGSEGV'"
check "the previous run's log is kept" "grep -q 'Loading 100' '$log.old'"

# A headless run is stopped by SIGTERM as a window is by its close, also once its sound has
# started SDL, which catches the signal: it ends by itself, 0, with its screenshot saved.
"$bin" --headless --frames 1000000 --open-screen CEO_FISIO --screenshot "$work/term.png" --data-root "$work/rootterm" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 600); do grep -q 'audio driver' "$work/rootterm/state/vantaro.log" 2>/dev/null && break; sleep 0.1; done
kill -TERM "$pid"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
wait "$pid"
rc=$?
check "SIGTERM ends a headless run with 0" "[ $rc -eq 0 ]"
check "SIGTERM still saves the screenshot" "[ -s '$work/term.png' ]"

# A screen opened alone over the main scene for the screenshot.
"$bin" --headless --frames 2 --open-screen HUD_CEO --screenshot "$work/hud.png" --data-root "$work/rootscreen" >"$work/screen.log" 2>&1
rc=$?
check "--open-screen run exits 0" "[ $rc -eq 0 ]"
check "--open-screen opens the screen" "grep -q 'Open Gui:HUD_CEO' '$work/screen.log'"
check "--open-screen logs no error" "! grep -q '\\[error\\]' '$work/screen.log'"
# The frame's size: a 5:4 screenshot is as wide and high as asked.
"$bin" --headless --frames 2 --size 1350x1080 --open-screen HUD_CEO --screenshot "$work/hud54.png" --data-root "$work/rootsize" >"$work/size.log" 2>&1
rc=$?
check "--size run exits 0" "[ $rc -eq 0 ]"
check "--size sets the screenshot's size" "[ \"\$(od -An -tx1 -j16 -N8 '$work/hud54.png' | tr -d ' \n')\" = 0000054600000438 ]"
for bad in 1350 1350x 0x0 x1080 1350x1080x2 99999x1080; do
    "$bin" --size "$bad" >"$work/badsize.log" 2>&1
    rc=$?
    check "bad --size '$bad' exits 2 naming the flag" "[ $rc -eq 2 ] && grep -q -- '--size' '$work/badsize.log'"
done
"$bin" --headless --open-screen CITY >"$work/noscreen.log" 2>&1
rc=$?
check "--open-screen of a type without a layout exits 2" "[ $rc -eq 2 ] && grep -q CITY '$work/noscreen.log'"
check "--open-screen of a type without a layout lists those with one" "grep -q '^  HUD_CEO$' '$work/noscreen.log' && ! grep -q '^  CITY$' '$work/noscreen.log'"
"$bin" --list-screens >"$work/list.log" 2>&1
rc=$?
check "--list-screens exits 0 and lists the stacked gamer card" "[ $rc -eq 0 ] && grep -q '^CEO_PLAYER_INFO$' '$work/list.log'"

"$bin" --frames x >"$work/bad.log" 2>&1
rc=$?
check "bad --frames exits 2" "[ $rc -eq 2 ]"
check "bad --frames says why" "grep -q -- '--frames' '$work/bad.log'"

"$bin" --no-such-flag >"$work/unknown.log" 2>&1
rc=$?
check "unknown flag exits 2" "[ $rc -eq 2 ]"
check "unknown flag is named" "grep -q -- 'no-such-flag' '$work/unknown.log'"

"$bin" --seed >"$work/missing.log" 2>&1
rc=$?
check "missing value exits 2" "[ $rc -eq 2 ]"

"$bin" --help >"$work/help.log" 2>&1
rc=$?
check "help exits 0 and lists flags" "[ $rc -eq 0 ] && grep -q -- '--screenshot' '$work/help.log'"

exit $fail
