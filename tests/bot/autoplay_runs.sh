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
  pattern='^\{"run":'"$run"',"seed":7,"level":0,"hero":[0-9]+,"score":[0-9]+,"coins":[0-9]+,'
  pattern+='"pickups":\{"coin":[0-9]+,"shadow_killer":[0-9]+,"treasure":[0-9]+,"bonus_gold":[0-9]+,'
  pattern+='"bonus_treasure":[0-9]+,"powerup":[0-9]+,"diamond":[0-9]+\},"shadows":[0-9]+,'
  pattern+='"shadow_kills":[0-9]+,"bosses":[0-9]+,"boss_kills":[0-9]+,"deaths":[0-9]+,'
  pattern+='"retries":[01],"retry_kind":"(none|money|ads)","game_seconds":[0-9.]+,"frames":[0-9]+,'
  pattern+='"end":"(dead|time)","money":-?[0-9]+,"best_score":[0-9]+,"new_record":(true|false)\}$'
  grep -Eq "$pattern" <<<"$line" || { echo "run $run: unexpected line: $line"; exit 1; }
done
grep -Eq '^\{"simulated_s":[0-9.]+,"wall_s":[0-9.]+,"simulated_per_wall_s":[0-9.]+\}$' \
  <<<"$(sed -n 3p <<<"$first")" || { echo "no speed line: $first"; exit 1; }

second="$(play second)"
[[ "$(head -2 <<<"$first")" == "$(head -2 <<<"$second")" ]] || {
  echo "the same seed played differently:"; echo "$first"; echo "$second"; exit 1; }

# With --retry always and adverts on, a run that ends dead took its retry when one was offered;
# and a wrong policy is refused.
retried="$("$drellin" --headless --autoplay --runs 2 --run-seconds 40 --seed 7 --level 0 \
  --retry always --data-dir "$data/retried" --assets "$assets" --no-analytics | grep '^{"run"')"
[[ "$(wc -l <<<"$retried")" -eq 2 ]] || { echo "--retry always: expected 2 run lines: $retried"; exit 1; }
if grep '"end":"dead"' <<<"$retried" | grep -q '"retries":0'; then
  echo "--retry always: a dead run with adverts ready took no retry: $retried"; exit 1
fi
refused="$("$drellin" --headless --autoplay --retry sometimes 2>&1 || true)"
grep -q "sometimes" <<<"$refused" || { echo "--retry sometimes was not refused: $refused"; exit 1; }

# Without --level the bot plays the first stage rather than waiting in the menus.
plain="$("$drellin" --headless --autoplay --run-seconds 2 --data-dir "$data/plain" --assets "$assets")"
grep -Eq '^\{"run":1,"seed":[0-9]+,"level":0,' <<<"$plain" || { echo "no run without --level: $plain"; exit 1; }
