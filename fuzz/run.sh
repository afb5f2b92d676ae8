#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a
# bounded time (FUZZ_SECONDS, default 60) from its seeds, all at the same time;
# any crash, leak or sanitizer report fails the script. Prints the runs each
# target did.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQV_FUZZ=ON -DQV_WERROR=ON >/dev/null
cmake --build "$build" --parallel "${BUILD_JOBS:-6}"

rm -rf "$build/seeds" "$build/work" "$build/artifacts"
mkdir -p "$build/artifacts"
"$build/bin/fuzz_make_seeds" "$build/seeds"

# Each target runs in a process of its own, all at once; the script waits for
# them all and fails if any failed.
fuzz_one() {
  local target="$1" name="$2"
  local corpora=("$build/work/$name")
  mkdir -p "${corpora[0]}"
  for seeds in "$root/fuzz/corpus/$name" "$build/seeds/$name"; do
    [ -d "$seeds" ] && corpora+=("$seeds")
  done
  "$target" -max_total_time="$seconds" -artifact_prefix="$build/artifacts/$name-" "${corpora[@]}" \
    >"$build/work/$name.log" 2>&1
}

mkdir -p "$build/work"
names=()
pids=()
for target in "$build"/bin/fuzz_*; do
  name="${target##*/fuzz_}"
  [ "$name" = make_seeds ] && continue
  echo "== fuzz_$name for ${seconds}s"
  fuzz_one "$target" "$name" &
  names+=("$name")
  pids+=("$!")
done

failed=0
summary=()
for i in "${!names[@]}"; do
  name="${names[$i]}"
  log="$build/work/$name.log"
  if ! wait "${pids[$i]}"; then
    tail -n 60 "$log"
    echo "fuzz_$name failed; the input is in $build/artifacts/" >&2
    failed=1
    continue
  fi
  runs="$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)"
  summary+=("fuzz_$name: ${runs:-?} runs in ${seconds}s")
done
printf '%s\n' "${summary[@]}"
exit "$failed"
