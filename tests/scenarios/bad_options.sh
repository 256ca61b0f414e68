#!/usr/bin/env bash
# Options drellin cannot use print the usage or a reason and exit with status 2, before any
# game is played or saved.
set -uo pipefail
drellin="$1"
assets="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Each case: the reason the message must give, then the arguments.
refused() {
  local reason="$1"
  shift
  local output
  output="$("$drellin" --assets "$assets" --data-dir "$data/run" "$@" 2>&1 >/dev/null)"
  local status=$?
  [[ $status -eq 2 ]] || { echo "$* exited $status, not 2"; exit 1; }
  grep -q -- "$reason" <<<"$output" || { echo "$*: no \"$reason\" in: $output"; exit 1; }
}

refused "no-such-option" --no-such-option
refused "klingon" --headless --lang klingon
refused "must be a positive number" --headless --autoplay --run-seconds nan
refused "must be a positive number" --headless --autoplay --run-seconds inf
refused "frames" --headless --frames 0
for level in 6 7 101 99999 -1; do
  refused "the stages are 0-5, 99, 100" --headless --frames 1 --level "$level"
done
refused "must not be empty" --headless --frames 1 --data-dir ""
[[ ! -e "$data/run" ]] || { echo "a refused launch touched the data folder"; exit 1; }

version="$("$drellin" --version)"
[[ "$version" == drellin\ * ]] || { echo "version printed as: $version"; exit 1; }
