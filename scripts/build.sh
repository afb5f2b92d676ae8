#!/usr/bin/env bash
# Configures and builds. BUILD_DIR (default "build") and QV_SANITIZE=ON select the variant;
# TOLVERMOOR_ROM=<image> embeds a player's own cartridge image instead of the stand-in.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize="${QV_SANITIZE:-OFF}"

# The image is named on every configure, empty for the stand-in, so that the
# build folder's cache never keeps one that the environment no longer names.
rom="${TOLVERMOOR_ROM:-}"
if [[ -n "$rom" ]]; then
  rom="$(realpath -m "$rom")"
fi

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DQV_WERROR=ON -DQV_SANITIZE="$sanitize" -DTOLVERMOOR_ROM="$rom"
cmake --build "$build_dir" --parallel
