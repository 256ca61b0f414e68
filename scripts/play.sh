#!/usr/bin/env bash
# Sets up, builds what playing needs (the game, its art and sound) and plays Drellin; extra
# arguments go to drellin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default drellin drellin_assets
exec build/default/src/drellin "$@"
