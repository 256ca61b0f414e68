#!/usr/bin/env bash
# Installs the Debian packages Drellin needs, when they are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev fonts-wqy-microhei
  libbox2d-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libtweeny-dev zlib1g-dev
  libebur128-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox x11-utils
  appstream desktop-file-utils
  clang-format python3
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  SUDO=(sudo)
fi
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
