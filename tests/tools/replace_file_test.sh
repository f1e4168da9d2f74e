#!/usr/bin/env bash
# The navigation module is placed beside the executables as a new file renamed over the old one:
# a reader that opened the old file keeps reading it whole, and the place then holds the new one.
set -eu
cmake_bin="$1"
script="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL - $*"; exit 1; }

printf 'new module' >"$work/built.so"
# A first placing where nothing stands yet.
"$cmake_bin" -DFROM="$work/built.so" -DTO="$work/placed.so" -P "$script"
[ "$(cat "$work/placed.so")" = "new module" ] || fail "the first placing holds '$(cat "$work/placed.so")'"

# A running game's view of the old file, opened before the next placing.
printf 'old module, loaded' >"$work/placed.so"
exec 3<"$work/placed.so"
old_inode="$(stat -c %i "$work/placed.so")"
"$cmake_bin" -DFROM="$work/built.so" -DTO="$work/placed.so" -P "$script"
[ "$(cat "$work/placed.so")" = "new module" ] || fail "the place holds '$(cat "$work/placed.so")'"
[ "$(stat -c %i "$work/placed.so")" != "$old_inode" ] || fail "the old file was written in place"
[ "$(cat <&3)" = "old module, loaded" ] || fail "the loaded file changed under its reader"
[ ! -e "$work/placed.so.new" ] || fail "the staged copy was left behind"
echo "ok - the module is replaced by a rename"
