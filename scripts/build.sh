#!/usr/bin/env bash
# Configures and builds one preset (default, debug, asan, ci): scripts/build.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
"$(dirname "$0")/setup.sh"
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
