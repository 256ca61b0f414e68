#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test: scripts/test.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
