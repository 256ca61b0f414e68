#!/usr/bin/env bash
# Sets up, builds and plays Drellin; extra arguments go to drellin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default
exec build/default/src/drellin "$@"
