#!/usr/bin/env bash
# A first launch stores the inventory with one random hero; a second launch reads the same hero back.
set -euo pipefail
drellin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

first="$("$drellin" --headless --frames 120 --data-dir "$data" --verbose 2>&1)"
grep -q '"GAMEDATA.INVENTORY"' "$data/prefs.json" || { echo "no inventory stored"; exit 1; }
hero_first="$(grep -o 'Inventory (first launch): hero [0-9]*' <<<"$first" | grep -o '[0-9]*$')"
[[ -n "$hero_first" ]] || { echo "first launch not logged"; echo "$first"; exit 1; }

second="$("$drellin" --headless --frames 120 --data-dir "$data" --verbose 2>&1)"
hero_second="$(grep -o 'Inventory (stored): hero [0-9]*' <<<"$second" | grep -o '[0-9]*$')"
[[ "$hero_first" == "$hero_second" ]] || { echo "hero $hero_first became $hero_second"; exit 1; }
