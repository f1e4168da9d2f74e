#!/usr/bin/env bash
# Runs input storms under the sanitizers, round after round with a new storm seed each, in a
# few processes side by side, until a wall time is up; then reports the rounds, the input
# posted, the error lines the game logged and the first failure with its log. A round started
# before the time is up runs to its end. Not run by CI.
#
#   tools/storm/storm_for_a_while.sh [SECONDS=3600] [FIRST_SEED=1000] [GTEST_FILTER]
#
# The filter defaults to the house's storms; '*StormTest*' adds every screen's. Processes:
# VANTARO_STORM_JOBS (4). Builds build-sanitize/ first, as scripts/sanitized_tests does.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-3600}"
first_seed="${2:-1000}"
filter="${3:-*HouseStormTest*}"
jobs="${VANTARO_STORM_JOBS:-4}"
build_dir="${VANTARO_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
logs="$(mktemp -d /tmp/vantaro-storm.XXXXXX)"

"$root/scripts/setup"
cmake -S "$root" -B "$build_dir" -G Ninja -DVANTARO_SANITIZE=ON -DVANTARO_BUILD_BENCH=OFF >/dev/null &&
  cmake --build "$build_dir" --parallel "${VANTARO_JOBS:-$(nproc)}" --target sanitized_tests ||
  { echo "storm: the sanitized build failed"; exit 2; }

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/leaks.supp:print_suppressions=0"

# The list is read whole: a reader that stops at the first match would end the lister early.
listed="$("$build_dir/sanitized_tests" --gtest_list_tests --gtest_filter="$filter")" ||
  { echo "storm: the tests cannot be listed"; exit 2; }
grep -q '^  ' <<<"$listed" || { echo "storm: no test matches '$filter'"; exit 2; }

start=$SECONDS
end=$((start + seconds))
# One process: rounds with seeds first, first + jobs, ... until the time is up or one fails.
worker() {
  local seed="$1"
  while [ $SECONDS -lt $end ] && [ ! -e "$logs/failed" ]; do
    VANTARO_STORM_SEED=$seed "$build_dir/sanitized_tests" --gtest_filter="$filter" \
      >"$logs/seed-$seed.log" 2>&1 || { echo "$seed" >>"$logs/failed"; return; }
    seed=$((seed + jobs))
  done
}
for ((j = 0; j < jobs; ++j)); do worker $((first_seed + j)) & done
wait

rounds="$(ls "$logs"/seed-*.log | wc -l)"
echo "storm: $rounds rounds of '$filter' in $((SECONDS - start)) s by $jobs processes (seeds from $first_seed)"
cat "$logs"/seed-*.log | grep -o '[0-9]* pointer moves.*pad events' |
  awk '{m+=$1; b+=$4; w+=$9; k+=$12; t+=$14; p+=$17} END {
    printf "storm: %d pointer moves, %d button presses and releases, %d wheel turns, %d keys, %d typed texts, %d pad events\n", m, b, w, k, t, p }'
lines="$(cat "$logs"/seed-*.log | grep -h '^error line in the storm' | sed 's/ ([0-9]*x)//' |
  sort | uniq -c | sort -rn)"
if [ -n "$lines" ]; then
  echo "storm: error lines the game logged (storms that logged each):"
  echo "$lines" | head -40
fi
if [ -e "$logs/failed" ]; then
  seed="$(head -1 "$logs/failed")"
  echo "storm: FAILED with VANTARO_STORM_SEED=$seed; its log: $logs/seed-$seed.log"
  grep -m1 -A40 -E 'ERROR: (Address|Leak)Sanitizer|runtime error|Failure|exception' \
    "$logs/seed-$seed.log"
  exit 1
fi
echo "storm: no crash, exception or sanitizer report; logs in $logs"
