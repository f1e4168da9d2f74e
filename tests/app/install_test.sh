#!/usr/bin/env bash
# The game installed into a temporary prefix starts from another folder with its content, and
# the desktop finds its entry, icon and metadata there. Without its content it stops with a
# clear error instead of starting empty.
set -u
cmake="$1"
build="$2"
built_game="$(realpath "$3")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail=0
check() { if eval "$2"; then echo "ok   - $1"; else echo "FAIL - $1"; fail=1; fi; }
unset VANTARO_RESOURCES

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
rc=$?
check "install succeeds" "[ $rc -eq 0 ]"
[ $rc -eq 0 ] || { cat "$work/install.log"; exit 1; }
share="$prefix/share"
desktop="$share/applications/org.vantaro.Vantaro.desktop"
check "game, module and content in their folders" "[ -x '$prefix/bin/vantaro' ] && [ -f '$prefix/lib/vantaro/libvantaro_navigation.so' ] && [ -f '$share/vantaro/catalog/resources.tsv' ]"
check "desktop entry names the game, its icon and window class" "grep -qx 'Exec=vantaro' '$desktop' && grep -qx 'Icon=vantaro' '$desktop' && grep -qx 'StartupWMClass=vantaro' '$desktop'"
check "icon is a PNG" "[ \"\$(head -c 8 '$share/icons/hicolor/256x256/apps/vantaro.png' | od -An -tx1 | tr -d ' \n')\" = 89504e470d0a1a0a ]"
check "metadata and licence" "[ -f '$share/metainfo/org.vantaro.Vantaro.metainfo.xml' ] && grep -q 'The Vantaro developers' '$share/doc/vantaro/LICENSE'"
if command -v appstreamcli >/dev/null; then
  check "metadata is valid" "appstreamcli validate --no-net '$share/metainfo/org.vantaro.Vantaro.metainfo.xml' >'$work/appstream.log' 2>&1"
fi

# Started from / (no checkout around it): the same first frames as the built game's.
run() { (cd / && "$@" --headless --frames 30 --data-root "$work/root_$RANDOM" >"$work/last.log" 2>&1); }
run "$prefix/bin/vantaro" --screenshot "$work/installed.png"
rc=$?
check "installed game exits 0" "[ $rc -eq 0 ]"
check "installed game logs no error and misses no resource" "! grep -qE '\\[error\\]|Resource not (found|readable)' '$work/last.log'"
run "$built_game" --screenshot "$work/built.png"
check "installed game draws what the built game draws" "cmp -s '$work/installed.png' '$work/built.png'"
# Content with nothing but its catalog draws something else: the picture shows the content.
mkdir -p "$work/bare/catalog"
cp "$share/vantaro/catalog/resources.tsv" "$work/bare/catalog/"
VANTARO_RESOURCES="$work/bare" run "$prefix/bin/vantaro" --screenshot "$work/bare.png"
check "the picture depends on the content" "[ -s '$work/installed.png' ] && ! cmp -s '$work/installed.png' '$work/bare.png'"

# A screen over the house builds its navigation mesh through the installed module.
run "$prefix/bin/vantaro" --open-screen CEO_3DTASKS
check "installed game opens its navigation module" "! grep -qE '\\[error\\]|navigation module' '$work/last.log'"

# Its content gone: a clear error naming where it looked, and no start.
mv "$share/vantaro" "$share/vantaro-gone"
run "$prefix/bin/vantaro" --screenshot "$work/gone.png"
rc=$?
check "without content: exits 1" "[ $rc -eq 1 ]"
check "without content: names the folder it looked in" "grep -q \"\\[error\\] The game's content is missing: .*$share/vantaro\" '$work/last.log'"
check "without content: draws nothing" "[ ! -e '$work/gone.png' ]"
mv "$share/vantaro-gone" "$share/vantaro"
VANTARO_RESOURCES="$work/absent" run "$prefix/bin/vantaro"
rc=$?
check "a chosen folder that is missing: exits 1 naming it" "[ $rc -eq 1 ] && grep -q \"content is missing: .*$work/absent\" '$work/last.log'"
exit $fail
