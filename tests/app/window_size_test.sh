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
# The top-right pixel of a frame, as "r,g,b,a": a window smaller than its frame leaves it
# unwritten (clear, or white).
corner_of() {
  python3 - "$1" <<'PY' 2>/dev/null
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
at, idat, width, height, kind = 8, b'', 0, 0, 0
while at < len(data):
    n, tag = struct.unpack('>I4s', data[at:at + 8])
    body = data[at + 8:at + 8 + n]
    if tag == b'IHDR':
        width, height, _, kind = struct.unpack('>IIBB', body[:10])
    elif tag == b'IDAT':
        idat += body
    at += 12 + n
bpp = 4 if kind == 6 else 3
raw, stride, prev = zlib.decompress(idat), width * bpp, bytearray(width * bpp)
kind_of_filter, row = raw[0], bytearray(raw[1:1 + stride])
for i in range(stride):
    a = row[i - bpp] if i >= bpp else 0
    b, c = prev[i], 0
    p = a + b - c
    pr = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else (b if abs(p - b) <= abs(p - c) else c)
    row[i] = (row[i] + [0, a, b, (a + b) // 2, pr][kind_of_filter]) & 255
x = (width - 1) * bpp
print('%d,%d,%d,%d' % (row[x], row[x + 1], row[x + 2], row[x + 3] if bpp == 4 else 255))
PY
}
# Full screen is the desktop's: the display's size, whatever size the options name.
for case in "1024x768|--size 1024x768 --windowed" "1024x768|--size 1024x768" "1920x1080|--fullscreen" \
  "1920x1080|--size 1280x720 --fullscreen"; do
  want="${case%%|*}"
  args="${case#*|}"
  rm -rf "$work/root" "$work/shot.png"
  # shellcheck disable=SC2086
  "$here/with_xvfb.sh" 1920x1080 "$bin" $args --frames 90 --screenshot "$work/shot.png" \
    --data-root "$work/root" >"$work/run.log" 2>&1
  got="$(size_of "$work/shot.png")"
  corner="$(corner_of "$work/shot.png")"
  if [ "$got" = "$want" ] && [ -n "$corner" ] && [ "${corner##*,}" != 0 ] &&
    [ "${corner%,*}" != "255,255,255" ]; then
    echo "ok   - $args: $got"
  else
    echo "FAIL - $args: $got (corner $corner), not a whole $want frame"
    fail=1
  fi
done
exit $fail
