#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh                     GCC, RelWithDebInfo, in build/
#   ./test.sh --sanitize          the same with ASan and UBSan, in build-asan/
#   ./test.sh --clang             built by clang, in build-clang/
#   ./test.sh --clang --sanitize  both, in build-clang-asan/
#   ./test.sh --tsan              with ThreadSanitizer, in build-tsan/ (by hand:
#                                 not in CI)
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=${VEXLOR_JOBS:-$(nproc)}
build=build config=()
for arg in "$@"; do
  case "$arg" in
    --clang) build=$build-clang; export CC=clang CXX=clang++ ;;
    --sanitize) build=$build-asan config=(-DVEXLOR_SANITIZE=ON); source tests/sanitizers/setup.sh ;;
    --tsan) build=$build-tsan config=(-DVEXLOR_TSAN=ON); source tests/sanitizers/tsan-setup.sh ;;
    *) echo "usage: $0 [--clang] [--sanitize | --tsan]" >&2; exit 2 ;;
  esac
done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${config[@]}" >/dev/null
cmake --build "$build" -j"$jobs"
status=0
ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=$?
scripts/skipped-tests.sh "$build"
exit "$status"
