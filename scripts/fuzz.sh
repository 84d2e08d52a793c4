#!/usr/bin/env bash
# Fuzzes Vexlor's input surfaces with libFuzzer (clang, ASan, UBSan).
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]
#
# Builds the fuzz targets into build-fuzz/ and runs each TARGET (all of
# profile_text profile_store drive_map path_name dump_line text_decode
# dialog_template menu_template help_flow pattern_scan uri_list by default) for
# SECONDS (default 60; 0 runs until stopped) on all cores, starting from the
# seed corpus in fuzz/corpus/<target>/.  New inputs go to
# build-fuzz/corpus/<target>/, findings to build-fuzz/findings/<target>/; a
# finding worth keeping as a test goes into fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(profile_text profile_store drive_map path_name dump_line text_decode dialog_template menu_template help_flow pattern_scan uri_list)
scripts/install-deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLOR_FUZZ=ON \
  -DVEXLOR_SANITIZE=ON -DBUILD_TESTING=OFF -DVEXLOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
source tests/sanitizers/setup.sh
export ASAN_OPTIONS=$ASAN_OPTIONS:abort_on_error=0

# One libFuzzer process per target, all at once.
pids=()
for target in "${targets[@]}"; do
  corpus="$PWD/$build/corpus/$target" findings="$PWD/$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  limit=()
  [[ "$seconds" -gt 0 ]] && limit=(-max_total_time="$seconds")
  "$build/fuzz/fuzz_$target" "${limit[@]}" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$PWD/fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
echo "fuzzing ${targets[*]} for ${seconds}s (0: until Ctrl+C); logs in $build/<target>.log"
trap 'kill "${pids[@]}" 2>/dev/null || true' INT TERM
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  wait "${pids[$i]}" || status=1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log" | tail -n1)
  echo "$target: ${runs:-?} inputs"
  if compgen -G "$build/findings/$target/*" >/dev/null; then
    echo "  findings: $(ls "$build/findings/$target")"
    status=1
  fi
done
exit $status
