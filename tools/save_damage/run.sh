#!/usr/bin/env bash
# Damages a real save CASES times (single flipped bits and cuts, seeded) and checks that none
# loads, each is refused as damaged and the file is left as the damage made it.
# Usage: tools/save_damage/run.sh [GAME_TESTS] [CASES]   (defaults: build/game_tests, 10000)
set -euo pipefail
game_tests=${1:-build/game_tests}
cases=${2:-10000}
if [ ! -x "$game_tests" ]; then
    echo "no test binary at $game_tests (build it with ./scripts/build --target game_tests)" >&2
    exit 2
fi
VANTARO_SAVE_DAMAGE_CASES=$cases "$game_tests" \
    --gtest_filter='RealSave.NoFlippedByteOrCutLoadsAndEachLeavesTheFileAsItIs'
