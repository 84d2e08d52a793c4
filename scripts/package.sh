#!/usr/bin/env bash
# Builds the Debian package of Vexlor (a Release build in build-release/)
# and prints its path; install it with `apt-get install ./vexlor_*.deb`, as
# root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVEXLOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/vexlor_*.deb
