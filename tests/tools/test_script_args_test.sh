#!/usr/bin/env bash
# scripts/test's arguments: --quick stops after the first CTest run, an unknown argument is
# refused before anything is built, --help only prints the usage. The script runs from a copy
# beside stand-ins for the build, CTest and the sanitized run, which write down that they ran.
# Usage: test_script_args_test.sh [SCRIPTS_DIR] (default: the repository's scripts/).
set -u
scripts="${1:-$(cd "$(dirname "$0")/../../scripts" && pwd)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL - $*"
  exit 1
}

mkdir -p "$work/root/scripts" "$work/root/build" "$work/bin"
cp "$scripts/test" "$work/root/scripts/test"
for step in build sanitized_tests; do
  printf '#!/bin/sh\necho %s >>"%s/ran"\n' "$step" "$work" >"$work/root/scripts/$step"
done
printf '#!/bin/sh\necho ctest >>"%s/ran"\nexit "${CTEST_STATUS:-0}"\n' "$work" >"$work/bin/ctest"
chmod +x "$work/root/scripts/"* "$work/bin/ctest"

# arguments | CTest's status | the script's status | the steps run, in order
cases=(
  "|0|0|build ctest sanitized_tests"
  "--quick|0|0|build ctest"
  "--quick|8|8|build ctest"
  "|8|8|build ctest"
  "--help|0|0|"
  "--quik|0|2|"
  "--quick extra|0|2|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r args ctest_status want_status want_steps <<<"$entry"
  : >"$work/ran"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  CTEST_STATUS="$ctest_status" PATH="$work/bin:$PATH" VANTARO_BUILD_DIR="$work/root/build" \
    "$work/root/scripts/test" $args >"$work/out" 2>&1
  status=$?
  steps="$(tr '\n' ' ' <"$work/ran" | sed 's/ $//')"
  [ "$status" = "$want_status" ] ||
    fail "'test $args' (CTest $ctest_status) ends $status, not $want_status: $(cat "$work/out")"
  [ "$steps" = "$want_steps" ] ||
    fail "'test $args' (CTest $ctest_status) runs '$steps', not '$want_steps'"
  case "$want_status:$args" in
    2:*) grep -q "usage:" "$work/out" || fail "'test $args' names no usage" ;;
    0:--help) grep -q "usage: .*--quick" "$work/out" || fail "--help does not name --quick" ;;
  esac
done
echo "ok - scripts/test takes --quick and --help and refuses anything else"
