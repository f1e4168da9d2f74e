#!/usr/bin/env bash
# Every screen type with a layout opens alone over the main scene through --open-screen, headless,
# and its log has no error line. A "NOT BUILT:" line names a fill still to come and is not one.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One screen: "ok" or "FAIL" with the reason, into its result file.
open_one() {
    local bin="$1" work="$2" screen="$3"
    local log="$work/$screen.log"
    "$bin" --headless --frames 3 --open-screen "$screen" --screenshot "$work/$screen.png" \
        --data-root "$work/root-$screen" >"$log" 2>&1
    local rc=$?
    local errors
    errors="$(grep '\[error\]' "$log" | grep -v '\[error\] NOT BUILT: ')"
    {
        if [ $rc -ne 0 ] || [ -n "$errors" ] || [ ! -s "$work/$screen.png" ]; then
            echo "FAIL - $screen (exit $rc)"
            [ -n "$errors" ] && echo "$errors" | head -5 | sed 's/^/       /'
        else
            echo "ok   - $screen"
        fi
    } >"$work/$screen.result"
}
export -f open_one

screens="$("$bin" --list-screens)" || { echo "FAIL - --list-screens exits $?"; exit 1; }
[ -n "$screens" ] || { echo "FAIL - --list-screens lists nothing"; exit 1; }
echo "$screens" | xargs -P 4 -I{} bash -c 'open_one "$@"' _ "$bin" "$work" {}
for screen in $screens; do cat "$work/$screen.result"; done >"$work/results"
cat "$work/results"
echo "$(grep -c '^ok' "$work/results") of $(echo "$screens" | wc -l) screens open"
! grep -q '^FAIL' "$work/results"
