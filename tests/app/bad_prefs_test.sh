#!/usr/bin/env bash
# Start-up with a bad preferences file: the game reaches the main menu, exits 0 and warns once.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
check() { if eval "$2"; then echo "ok   - $1"; else echo "FAIL - $1"; fail=1; fi; }

# name | prefs.json text
cases=(
  'options not a record|{"optionFile":5}'
  'options record without a value|{"optionFile":{"type":"string"}}'
  'options value a number|{"optionFile":{"type":"string","value":5}}'
  'not JSON|{ not json'
  'JSON but not an object|[1,2,3]'
)
for entry in "${cases[@]}"; do
  name="${entry%%|*}"
  text="${entry#*|}"
  root="$work/${name// /_}"
  # The user's documents folder holds the saves.
  mkdir -p "$root/config" "$root/documents"
  printf '%s' "$text" >"$root/config/prefs.json"
  timeout 120 "$bin" --headless --frames 600 --data-root "$root" >"$root/run.log" 2>&1
  rc=$?
  check "$name: exits 0" "[ $rc -eq 0 ]"
  check "$name: reaches the main menu" "grep -q 'Loading 100' '$root/run.log'"
  check "$name: one warning" "[ \$(grep -c '\\[warning\\]' '$root/run.log') -eq 1 ]"
  check "$name: no error" "! grep -q '\\[error\\]' '$root/run.log'"
done

# A damaged file is kept beside the new one.
root="$work/not_JSON"
check "damaged file is kept" "[ \"\$(cat '$root/config/prefs.json.damaged')\" = '{ not json' ]"

exit $fail
