#!/usr/bin/env bash
# A level file that cannot be read ends the game with status 1 and names the file.
set -euo pipefail
drellin="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$assets" "$work/assets"
printf '{"width": 10, "layers": [' > "$work/assets/levels/stage_0.json"

set +e
output="$("$drellin" --headless --level 0 --frames 30 --assets "$work/assets" --data-dir "$work/data" 2>&1)"
status=$?
set -e
[[ $status -eq 1 ]] || { echo "status $status, expected 1"; echo "$output"; exit 1; }
grep -q 'stage_0' <<<"$output" || { echo "the message does not name the file"; echo "$output"; exit 1; }
