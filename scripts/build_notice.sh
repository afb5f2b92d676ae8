#!/usr/bin/env bash
# Before a long build, one line: what comes (the translation of the cartridge
# image, the files to compile, the link-time optimised links) and roughly how
# long it takes. A build of less than a minute says nothing.
# Usage: build_notice.sh BUILD_DIR JOBS [TARGET...]
set -uo pipefail
build_dir="$1"
jobs="$2"
shift 2

# Seconds that each kind of step took on the project's shared development
# machine (15 cores, busy): the compiles and links run side by side, a link with
# link-time optimisation after all of them.
translated_unit_seconds=0.35  # a unit of translated code (most of them hold none)
other_unit_seconds=3          # any other source file
optimised_link_seconds=15     # the program or the benchmark

# The steps still to run, from a dry run that shows their commands. It reads the
# build through a file of its own that includes it: given build.ninja itself, a
# dry run stops at the check that would regenerate it.
plan_file="$(mktemp)"
trap 'rm -f "$plan_file"' EXIT
echo "include build.ninja" >"$plan_file"
plan="$(ninja -C "$build_dir" -f "$plan_file" -n -v "$@" 2>/dev/null)" || exit 0
count() { grep -c -- "$1" <<<"$plan"; }
translations=$(count 'qv_recompile --image')
translated_units=$(count '_translations\.dir/[^ ]*\.o -c ')
units=$(($(count ' -c ') - translated_units))
optimised_links=$(count '-flto=[0-9][0-9]* .*-o bin/')

seconds=$(awk -v t="$translated_units" -v u="$units" -v l="$optimised_links" -v j="$jobs" \
  -v ts="$translated_unit_seconds" -v us="$other_unit_seconds" -v ls="$optimised_link_seconds" \
  'BEGIN { printf "%d", (t * ts + u * us) / j + l * ls }')
((seconds >= 60)) || exit 0

# A translation again leaves the units whose code did not change as they are,
# and their compiles do not run: then the figures are the most it can take.
bound="roughly"
files="$((translated_units + units)) files"
if ((translations > 0)) && [[ -e "$build_dir/game/tolvermoor_translations/translated_program.h" ]]; then
  bound="at most"
  files="up to $files"
fi
steps="compiling $files"
if ((translations > 0)); then
  steps="translating the cartridge image into C++, then $steps"
fi
if ((optimised_links > 0)); then
  steps="$steps and linking with link-time optimisation"
fi
echo "Building ${*:-everything}: $steps; $bound $(((seconds + 30) / 60)) minutes with $jobs parallel jobs"
