#!/usr/bin/env bash
# A save file made outside the game by a standard pipeline loads in the game, and a file the
# game writes decodes with the same pipeline run backwards.
# Usage: save_interop.sh LZF_TOOL GAME_TESTS KEY_HEX IV_HEX
set -euo pipefail
if [ $# -ne 4 ]; then
    echo "usage: $0 LZF_TOOL GAME_TESTS KEY_HEX IV_HEX" >&2
    exit 2
fi
lzf_tool=$1
game_tests=$2
key=$3
iv=$4
for tool in iconv openssl base64 cmp; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A small game text with accents, CJK and a letter outside the BMP (a surrogate pair in UTF-16).
printf '###Save_Game_Data\nid\tPath\tLastLoadedScene\tEndGameSaveSlot\tGameType\tInitialGameVersion\tLastGameVersion\tHouse\t\n0123456789abcdef0123456789abcdef\t0123456789abcdef0123456789abcdef\tHOME\t\tPRO_MODE\t0.1.0\t0.1.0\t2\t\n\n###player_history_sheet\nid\tValue\t\nnombre\tPeñaflor Ümit 東京 \xf0\x9f\x8e\xae\t\n\n' \
    >"$work/text.txt"

# Into a save file: UTF-16LE, AES-256-CBC with PKCS#7, Base64 without line breaks, raw LZF.
iconv -f UTF-8 -t UTF-16LE "$work/text.txt" \
    | openssl enc -aes-256-cbc -K "$key" -iv "$iv" \
    | base64 -w0 \
    | "$lzf_tool" >"$work/external.ksv"

log=$work/gtest.log
if ! VANTARO_SAVE_INTEROP_FILE="$work/external.ksv" \
    VANTARO_SAVE_INTEROP_TEXT="$work/text.txt" \
    VANTARO_SAVE_INTEROP_OUT="$work/game.ksv" \
    "$game_tests" --gtest_filter='SaveInterop.*' >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
for name in ReadsExternalFile WritesFile; do
    if ! grep -q "\[       OK \] SaveInterop.$name" "$log"; then
        cat "$log"
        echo "SaveInterop.$name did not run" >&2
        exit 1
    fi
done

# Out of the game's file with the same pipeline run backwards.
"$lzf_tool" -d <"$work/game.ksv" \
    | base64 -d \
    | openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" \
    | iconv -f UTF-16LE -t UTF-8 >"$work/game.txt"
if ! cmp -s "$work/text.txt" "$work/game.txt"; then
    echo "the game's save file does not decode to its text" >&2
    exit 1
fi
echo "save_interop: OK"
