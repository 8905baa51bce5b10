#!/usr/bin/env bash
# Runs every fuzz target for FUZZ_SECONDS (default 60) from its seed corpus
# and prints the executions each made. New inputs collect in
# build-fuzz/corpus/<target>/, never in the checked-in seeds; a crash leaves
# its input in build-fuzz/crashes/ and fails the run.
# Usage: scripts/fuzz-smoke.sh [target...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/*/; do [ -f "$dir/fuzz_$(basename "$dir").cpp" ] && targets+=("$(basename "$dir")"); done
fi
mkdir -p build-fuzz/crashes
export QT_QPA_PLATFORM=offscreen
# The same leak suppressions as the sanitizer run: Qt's and fontconfig's own.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for t in "${targets[@]}"; do
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  args=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1
        -artifact_prefix="build-fuzz/crashes/$t-")
  for dict in fuzz/"$t"/*.dict; do [ -f "$dict" ] && args+=(-dict="$dict"); done
  log="build-fuzz/fuzz-$t.log"
  if "build-fuzz/fuzz/fuzz_$t" "${args[@]}" "$work" "fuzz/$t/corpus" >"$log" 2>&1; then result=clean; else result=FAILED; status=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo "fuzz_$t: ${runs:-?} executions in ${seconds} s, $result (log: $log)"
done
exit $status
