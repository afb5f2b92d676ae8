#!/usr/bin/env bash
# Installs, with apt-get, whatever a fresh Debian 12 machine lacks to build and test,
# and any further packages named as arguments.
set -euo pipefail

# SDL2 and Dear ImGui for the program; Xvfb, xwd (x11-apps) and xwininfo (x11-utils) for the test
# that screenshots its window; nlohmann-json for the tests that parse the JSON dump; clang
# and its runtime for the fuzz targets.
packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev libsdl2-dev xvfb x11-apps x11-utils
  libimgui-dev nlohmann-json3-dev clang libclang-rt-14-dev "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
