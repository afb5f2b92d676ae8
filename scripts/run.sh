#!/usr/bin/env bash
# Sets up, builds the program (and only what it needs: scripts/test.sh builds the
# tests) and starts the game. With a display it opens the ROM dialog (the
# desktop's file chooser, installed here) and then the window; without one it says
# so and runs the program headless for a limited number of frames instead.
# Arguments are passed on to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
headless_frames=600

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  "$root/scripts/setup.sh" zenity || echo "The file chooser (zenity) could not be installed: the ROM dialog is skipped."
  BUILD_DIR="$build_dir" "$root/scripts/build.sh" tolvermoor
  exec "$build_dir/bin/tolvermoor" "$@"
fi

BUILD_DIR="$build_dir" "$root/scripts/build.sh" tolvermoor
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running headless for $headless_frames frames."
exec "$build_dir/bin/tolvermoor" --headless --limit-frames "$headless_frames" "$@"
