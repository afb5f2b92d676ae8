#!/usr/bin/env bash
# Configures and builds the targets named as arguments, or everything without any.
# BUILD_DIR (default "build") and QV_SANITIZE=ON select the variant;
# TOLVERMOOR_ROM=<image> embeds a player's own cartridge image instead of the
# stand-in; CMAKE_BUILD_PARALLEL_LEVEL sets the number of parallel jobs (default:
# one per core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize="${QV_SANITIZE:-OFF}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# The image is named on every configure, empty for the stand-in, so that the
# build folder's cache never keeps one that the environment no longer names.
rom="${TOLVERMOOR_ROM:-}"
if [[ -n "$rom" ]]; then
  rom="$(realpath -m "$rom")"
fi

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DQV_WERROR=ON -DQV_SANITIZE="$sanitize" -DTOLVERMOOR_ROM="$rom"
"$root/scripts/build_notice.sh" "$build_dir" "$jobs" "$@"
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" --parallel "$jobs" "${targets[@]}"
