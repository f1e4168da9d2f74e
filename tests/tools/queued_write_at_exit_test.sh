#!/usr/bin/env bash
# Runs queued_write_at_exit many times: every run must end well and leave its file whole.
set -u
tool="$1"
runs="${2:-40}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
expected="$(printf '%s' 'a save queued at exit' | sha256sum | cut -d' ' -f1)"
failed=0
for run in $(seq "$runs"); do
    file="$folder/save_$run"
    timeout 20 "$tool" "$file"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "run $run: the program did not end well (status $status)"
        failed=$((failed + 1))
    elif [ "$(cat "$file" 2>/dev/null)" != "$expected" ]; then
        echo "run $run: the queued file is missing or not whole"
        failed=$((failed + 1))
    fi
done
echo "$failed of $runs runs lost or damaged the queued write"
[ "$failed" -eq 0 ]
