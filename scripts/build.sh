#!/usr/bin/env bash
# Configures and builds one preset (default, debug, asan, ci), all of it or the targets named:
#   scripts/build.sh [preset [target...]]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
"$(dirname "$0")/setup.sh"
cmake --preset "$preset" -G Ninja >/dev/null
targets=()
if (($# > 0)); then targets=(--target "$@"); fi
cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
