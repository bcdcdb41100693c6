#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with, when any is missing.
# "deps.sh clang" adds clang and libFuzzer's runtime, for the clang build and the fuzz targets.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  nlohmann-json3-dev libicu-dev libcurl4-openssl-dev libssl-dev fonts-dejavu-core wamerican wamerican-small libgtest-dev libgmock-dev
  libbenchmark-dev libpixman-1-dev python3 tzdata xvfb xauth xdotool x11-utils x11-apps)
if [ "${1:-}" = "clang" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
