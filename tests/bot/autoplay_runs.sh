#!/usr/bin/env bash
# The bot plays the runs asked for: one JSON line per run with every member, then the speed
# line; the same seed in a fresh data folder plays the same runs again.
set -euo pipefail
drellin="$1"
assets="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

play() {
  rm -rf "$data/$1"
  "$drellin" --headless --autoplay --runs 2 --run-seconds 15 --seed 7 --level 0 \
    --data-dir "$data/$1" --assets "$assets" --no-ads --no-analytics
}

first="$(play first)"
[[ "$(wc -l <<<"$first")" -eq 3 ]] || { echo "expected 2 run lines and a speed line:"; echo "$first"; exit 1; }
for run in 1 2; do
  line="$(sed -n "${run}p" <<<"$first")"
  pattern='^\{"run":'"$run"',"level":0,"seed":7,"score":[0-9]+,"coins":[0-9]+,"shadows":[0-9]+,'
  pattern+='"lifetime_s":[0-9.]+,"frames":[0-9]+,"end":"(dead|frames)","money":[0-9]+\}$'
  grep -Eq "$pattern" <<<"$line" || { echo "run $run: unexpected line: $line"; exit 1; }
done
grep -Eq '^\{"simulated_s":[0-9.]+,"wall_s":[0-9.]+,"simulated_per_wall_s":[0-9.]+\}$' \
  <<<"$(sed -n 3p <<<"$first")" || { echo "no speed line: $first"; exit 1; }

second="$(play second)"
[[ "$(head -2 <<<"$first")" == "$(head -2 <<<"$second")" ]] || {
  echo "the same seed played differently:"; echo "$first"; echo "$second"; exit 1; }

# Without --level the bot plays the first stage rather than waiting in the menus.
plain="$("$drellin" --headless --autoplay --run-seconds 2 --data-dir "$data/plain" --assets "$assets")"
grep -q '^{"run":1,"level":0,' <<<"$plain" || { echo "no run without --level: $plain"; exit 1; }
