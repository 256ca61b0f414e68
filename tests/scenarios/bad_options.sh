#!/usr/bin/env bash
# Unknown options and languages print the usage or a reason and exit with status 2.
set -uo pipefail
drellin="$1"
"$drellin" --no-such-option >/dev/null 2>&1
[[ $? -eq 2 ]] || { echo "unknown option did not exit 2"; exit 1; }
"$drellin" --headless --lang klingon >/dev/null 2>&1
[[ $? -eq 2 ]] || { echo "unknown language did not exit 2"; exit 1; }
version="$("$drellin" --version)"
[[ "$version" == drellin\ * ]] || { echo "version printed as: $version"; exit 1; }
