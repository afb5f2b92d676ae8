#!/usr/bin/env bash
# Configures and builds. BUILD_DIR (default "build") and QV_SANITIZE=ON select the variant;
# TOLVERMOOR_ROM=<image> embeds a player's own cartridge image instead of the stand-in.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize="${QV_SANITIZE:-OFF}"

rom_option=()
if [[ -n "${TOLVERMOOR_ROM:-}" ]]; then
  rom_option=(-DTOLVERMOOR_ROM="$(realpath -m "$TOLVERMOOR_ROM")")
fi

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DQV_WERROR=ON -DQV_SANITIZE="$sanitize" "${rom_option[@]}"
cmake --build "$build_dir" --parallel
