#!/usr/bin/env bash
# A bot run recorded with --record plays back with --replay and prints the same run line, also
# for a later run of a session and a run that outlived its time; a replay watched leaves the
# player's saved data as it was. A cut, changed, foreign or other-version replay is refused
# (status 1, a line naming the file and why) and never played.
set -euo pipefail
drellin="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# record_and_replay <name> <bot options...>
record_and_replay() {
  local name="$1"
  shift
  local recorded replayed
  recorded="$("$drellin" --headless --autoplay --assets "$assets" --no-analytics \
    --data-dir "$work/$name-data" --record "$work/$name.replay" "$@" | grep '^{"run"' | tail -1)"
  cp "$work/$name-data/prefs.json" "$work/$name-prefs.before"
  replayed="$("$drellin" --headless --replay "$work/$name.replay" --assets "$assets" \
    --no-analytics --data-dir "$work/$name-data" | grep -v simulated)"
  [[ -n "$recorded" && "$recorded" == "$replayed" ]] || {
    echo "$name: the replay printed another line"
    echo "  recorded: $recorded"
    echo "  replayed: $replayed"
    exit 1
  }
  cmp -s "$work/$name-prefs.before" "$work/$name-data/prefs.json" || {
    echo "$name: watching the replay changed the saved data"
    exit 1
  }
  replayed_line="$replayed"
}

# The first run ends dead (seed 3 on stage 5): a run left from the pause panel is not kept.
record_and_replay first --level 5 --seed 3 --run-seconds 30
record_and_replay later --level 3 --seed 11 --runs 3 --run-seconds 12
record_and_replay outlived --level 4 --seed 11 --run-seconds 6
grep -q '"end":"time"' <<<"$replayed_line" || {
  echo "the run that outlived its time is not reported as such: $replayed_line"
  exit 1
}

# The bot's runs are kept in the data folder's replays too.
ls "$work/first-data/replays/"run-*.replay >/dev/null || { echo "no replay kept"; exit 1; }

# rewrite <file> <sed expression>: a changed replay with its checksum made right again.
rewrite() {
  local body="$work/body"
  sed '$d' "$1" | sed "$2" >"$body"
  python3 - "$body" "$1" <<'PY'
import sys
body = open(sys.argv[1], 'rb').read()
frames = open(sys.argv[2]).read().rstrip('\n').rsplit('\n', 1)[1].split()[1]
h = 14695981039346656037
for c in body:
    h = ((h ^ c) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
sys.stdout.write(body.decode() + "end %s %016x\n" % (frames, h))
PY
}

good="$work/first.replay"
head -c "$(($(stat -c %s "$good") / 2))" "$good" >"$work/cut.replay"
sed 's/+SPACE.k/+SPACE.c/' "$good" >"$work/changed.replay"
printf 'GIF89a junk\n' >"$work/foreign.replay"
rewrite "$good" 's/"game":"[^"]*"/"game":"0.0.0-old"/' >"$work/old.replay"
rewrite "$good" '0,/+SPACE.k/s//+RIGHT.k/' >"$work/astray.replay"

# refused <file> <reason text>
refused() {
  local output status=0
  output="$("$drellin" --headless --replay "$1" --assets "$assets" --data-dir "$work/refused" 2>&1)" ||
    status=$?
  [[ $status -eq 1 ]] || { echo "$1: status $status, not 1: $output"; exit 1; }
  grep -q "$1" <<<"$output" || { echo "$1 is not named: $output"; exit 1; }
  grep -q "$2" <<<"$output" || { echo "$1: no \"$2\": $output"; exit 1; }
  if grep -q '^{"run"' <<<"$output"; then echo "$1 was played: $output"; exit 1; fi
}

refused "$work/cut.replay" "cut short"
refused "$work/changed.replay" "damaged"
refused "$work/foreign.replay" "not a Drellin replay"
refused "$work/missing.replay" "cannot be read"
refused "$work/old.replay" "recorded by Drellin 0.0.0-old"
# A replay the game no longer plays as recorded stops at the first check that disagrees.
refused "$work/astray.replay" "no longer plays as recorded"
echo "replays play back"
