#!/usr/bin/env bash
# Shows FILE in Vexlor: installs what is missing (Debian packages), builds,
# and runs build/vexlor on FILE, or on a sample file of its own when no FILE
# is given.
#
#   ./run.sh [FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-deps.sh"
echo "run.sh: building build/vexlor (the first build takes a while)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target vexlor

# A sample of every byte value and some text, made once.
sample() {
  local dir="${XDG_CACHE_HOME:-$HOME/.cache}/vexlor"
  local file="$dir/sample.bin"
  if [[ ! -s "$file" ]]; then
    mkdir -p "$dir"
    {
      printf 'Vexlor sample file: every byte value from 0x00 to 0xFF, then this text again.\r\n'
      for i in $(seq 0 255); do printf "\\$(printf %03o "$i")"; done
      for _ in $(seq 40); do printf 'The quick brown fox jumps over the lazy dog. 0123456789\n'; done
    } >"$file.tmp"
    mv "$file.tmp" "$file"
  fi
  printf '%s' "$file"
}

file="${1:-$(sample)}"
exec "$root/build/vexlor" "$file"
