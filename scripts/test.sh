#!/usr/bin/env bash
# Sets up, builds everything and runs every test through CTest, with as many
# parallel jobs as CMAKE_BUILD_PARALLEL_LEVEL says (CTEST_PARALLEL_LEVEL for the
# tests alone; default: one per core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

BUILD_DIR="$build_dir" "$root/scripts/build.sh"
ctest --test-dir "$build_dir" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$jobs}"
