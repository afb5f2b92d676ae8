#!/usr/bin/env bash
# Configures and builds. BUILD_DIR (default "build") and QV_SANITIZE=ON select the variant.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize="${QV_SANITIZE:-OFF}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DQV_WERROR=ON -DQV_SANITIZE="$sanitize"
cmake --build "$build_dir" --parallel
