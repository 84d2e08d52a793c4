#!/usr/bin/env bash
# Builds the benchmarks and runs every one of them.  Not part of ./test.sh.
#   scripts/bench.sh [MiB for the dump against xxd (1024)]
# The dump is compared with xxd, the keys on Xvfb with ghex when it is
# installed (neither is a dependency of the project; a missing one is
# skipped), the search with grep and ripgrep (installed here).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# ripgrep, which the find benchmark runs beside grep; the benchmarks alone
# need it, so install-deps.sh leaves it out.
if ! command -v rg >/dev/null; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  { $sudo apt-get install -y -qq ripgrep || { $sudo apt-get update -qq && $sudo apt-get install -y -qq ripgrep; }; } >/dev/null ||
    echo "ripgrep could not be installed: the find benchmark runs without it"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)"
mib=${1:-1024}
for bench in build-bench/bench/bench_*; do
  [[ -x "$bench" ]] || continue
  name=$(basename "$bench")
  # The start-up benchmark's floor, which that benchmark runs itself.
  [[ "$name" == bench_bare_window ]] && continue
  echo "== $name"
  case "$name" in
    bench_dump_vs_xxd) "$bench" "$mib" ;;
    bench_dump_limit) "$bench" build-bench/bench ;;
    bench_xvfb_keys)
      "$bench" build-bench/vexlor
      echo "-- the same with the value inspector hidden"
      VEXLOR_BENCH_INSPECTOR=hidden "$bench" build-bench/vexlor
      "$bench" build-bench/vexlor "" 3 3840x2160 500 ;;
    bench_xvfb_start) "$bench" build-bench/vexlor ;;
    bench_live_append) "$bench" build-bench/vexlor ;;
    bench_print_dump) "$bench" --vs-xxd ;;
    *) "$bench" ;;
  esac
done
