#!/usr/bin/env bash
# The compiler launcher of bench/recompile_benchmark.sh: runs the compile and,
# when QV_COMPILE_TIMES names a file, appends to it the compile's CPU seconds
# (user and system) and its output file. CPU time rather than wall time, so
# that other work on the machine changes the figure little.
if [[ -z "${QV_COMPILE_TIMES:-}" ]]; then exec "$@"; fi
output=""
previous=""
for argument in "$@"; do
  if [[ "$previous" == "-o" ]]; then output="$argument"; fi
  previous="$argument"
done
TIMEFORMAT="%U %S"
exec 3>&1 4>&2
cpu="$( { time "$@" 1>&3 2>&4; } 2>&1 )"
status=$?
read -r user system <<<"$cpu"
echo "$user $system $output" >>"$QV_COMPILE_TIMES"
exit "$status"
