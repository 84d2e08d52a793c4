#!/usr/bin/env bash
# `cmake --install` into a temporary prefix installs exactly the program, its
# desktop entry, its icons, its manual page (gzipped) and its documentation
# with the copyright file, all under the prefix; the icons are PNG files of
# their sizes, every link of the installed README leads to an installed file,
# and the program runs.
set -euo pipefail
build=${1:?usage: install_files.sh BUILD_DIR SOURCE_DIR}
work=$(mktemp -d /tmp/vexlor-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix with blank"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install failed: $(cat "$work/install.log")"

expected="bin/vexlor
lib/vexlor/vexlor-access.so
share/applications/vexlor.desktop
share/doc/vexlor/README.md
share/doc/vexlor/copyright
share/doc/vexlor/decisions.md
share/doc/vexlor/profile.md
share/doc/vexlor/screenshot.png
share/icons/hicolor/128x128/apps/vexlor.png
share/icons/hicolor/16x16/apps/vexlor.png
share/icons/hicolor/256x256/apps/vexlor.png
share/icons/hicolor/32x32/apps/vexlor.png
share/icons/hicolor/48x48/apps/vexlor.png
share/icons/hicolor/64x64/apps/vexlor.png
share/icons/hicolor/scalable/apps/vexlor.svg
share/man/man1/vexlor.1.gz"
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
[[ "$actual" == "$(LC_ALL=C sort <<<"$expected")" ]] ||
  fail "installed files differ from the expected list:$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual"))"

# Every installed path lies under the prefix.
while IFS= read -r path; do
  [[ "$path" == "$prefix"/* ]] || fail "installed outside the prefix: $path"
done < "$build/install_manifest.txt"

[[ -x "$prefix/bin/vexlor" ]] || fail "bin/vexlor is not executable"
for size in 16 32 48 64 128 256; do
  kind=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/vexlor.png")
  [[ "$kind" == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] || fail "${size}px icon is: $kind"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/vexlor.svg" || fail "the SVG icon is no SVG"

# The manual page is compressed, and is the page of the source.
doc="$prefix/share/doc/vexlor"
cmp -s <(gzip -dc "$prefix/share/man/man1/vexlor.1.gz") "${2:?}/packaging/vexlor.1" ||
  fail "the installed manual page is not the gzipped packaging/vexlor.1"
# Every link of the installed README leads to a file installed beside it.
links=$(grep -o '](\([^)]*\))' "$doc/README.md" | sed 's/^](//; s/)$//')
[[ -n "$links" ]] || fail "the installed README has no links to check"
while IFS= read -r link; do
  [[ "$link" == *://* ]] && fail "the installed README links out of the installation: $link"
  [[ -e "$doc/$link" ]] || fail "the installed README links to $link, which is not installed"
done <<<"$links"
# The copyright file carries the licence of LICENSE.
license_body() { sed -n '/^Permission is hereby granted/,$p' | tr -s ' \n' ' '; }
[[ "$(license_body <"$2/LICENSE")" == "$(sed 's/^ //; s/^\.$//' "$doc/copyright" | license_body)" ]] ||
  fail "the copyright file's licence differs from LICENSE"

# The installed program is the program: without a display it says so.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" "$prefix/bin/vexlor" /dev/null \
  >"$work/run.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "installed vexlor without a display ended with $status: $(cat "$work/run.log")"
echo "installed files as expected"
