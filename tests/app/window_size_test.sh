#!/usr/bin/env bash
# The command line's window size and mode win over the saved options, on a 1920x1080 virtual
# X display: the frame saved at the end has the window's size.
set -u
bin="$1"
here="$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
size_of() { python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" "$1" 2>/dev/null; }
for case in "1024x768|--size 1024x768 --windowed" "1024x768|--size 1024x768" "1920x1080|--fullscreen"; do
  want="${case%%|*}"
  args="${case#*|}"
  rm -rf "$work/root" "$work/shot.png"
  # shellcheck disable=SC2086
  "$here/with_xvfb.sh" 1920x1080 "$bin" $args --frames 90 --screenshot "$work/shot.png" \
    --data-root "$work/root" >"$work/run.log" 2>&1
  got="$(size_of "$work/shot.png")"
  if [ "$got" = "$want" ]; then echo "ok   - $args: $got"; else echo "FAIL - $args: $got, not $want"; fail=1; fi
done
exit $fail
