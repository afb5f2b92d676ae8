#!/usr/bin/env bash
# How long a whole 2 MiB image takes to translate and compile: the synthetic
# image of bench/recompile/ (dense code in all 128 banks), translated with
# discovery and compiled unit by unit, in an optimised build without link-time
# optimisation (with it the units' code would be generated at the link instead).
# The tools are built first and not counted.
#
# Prints the wall time with JOBS jobs and the CPU time of the translation and
# the compiles together, which on a machine with other work is the sounder
# figure: CPU / JOBS is the wall time that JOBS free cores would take. Then the
# translation's wall time and the units that took most CPU time to compile,
# with their cases (translated instructions).
#   BUILD_DIR  (default build-recompile-bench)  JOBS (default 8)
#   BUILD_TYPE (default Release, which compiles at -O3)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-recompile-bench}"
jobs="${JOBS:-8}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DQV_LTO=OFF -DQV_WERROR=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$root/bench/recompile/time_compile.sh" >/dev/null
cmake --build "$build_dir" --target qv_recompile qv_synthetic_image qv_runtime >/dev/null
units="$build_dir/bench/synthetic_translations"
rm -rf "$units" "$build_dir/bench/CMakeFiles/synthetic_translations.dir" "$build_dir/bench/synthetic.qv"

times="$(mktemp)"
log="$(mktemp)"
compiles="$(mktemp)"
trap 'rm -f "$times" "$log" "$compiles"' EXIT
TIMEFORMAT="%R %U %S"
if ! { time QV_COMPILE_TIMES="$compiles" cmake --build "$build_dir" --target synthetic_translations \
    --parallel "$jobs" >"$log" 2>&1; } 2>"$times"; then
  tail -n 30 "$log"
  exit 1
fi
awk -v jobs="$jobs" '{ cpu = $2 + $3; printf "wall %.0f s with %d jobs; CPU %.0f s, %.0f s for each of %d jobs\n",
                       $1, jobs, cpu, cpu / jobs, jobs }' "$times"
# .ninja_log: start and end in milliseconds, mtime, output.
awk '$4 ~ /discovered\.manifest$/ { printf "translation: %.1f s wall\n", ($2 - $1) / 1000 }' "$build_dir/.ninja_log" |
  tail -n 1
echo "units compiled: $(wc -l <"$compiles"); the most CPU (seconds, unit, cases):"
# sed rather than head, which stops reading and so fails the pipeline (pipefail).
awk '{ printf "%.1f %s\n", $1 + $2, $3 }' "$compiles" | sort -rn | sed -n 1,5p |
  while read -r seconds output; do
    source="$units/$(basename "$output" .o)"
    printf "%8s  %s  %s\n" "$seconds" "$(basename "$source")" "$(grep -c '^    case 0x' "$source" || true)"
  done
