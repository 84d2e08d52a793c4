#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh             GCC, RelWithDebInfo, in build/
#   ./test.sh --sanitize  the same with ASan and UBSan, in build-asan/
#   ./test.sh --clang     built by clang, in build-clang/
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=${VEXLOR_JOBS:-$(nproc)}
build=build config=() ctest_args=()
case "${1:-}" in
  --sanitize) build=build-asan config=(-DVEXLOR_SANITIZE=ON); source tests/sanitizers/setup.sh ;;
  --clang) build=build-clang; export CC=clang CXX=clang++ ;;
  "") ;;
  *) echo "usage: $0 [--sanitize | --clang]" >&2; exit 2 ;;
esac
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${config[@]}" >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" "${ctest_args[@]}"
