#!/usr/bin/env bash
# cpack builds the Debian package: its control fields, its dependencies
# (every shared library the program needs is covered by a package that
# provides it, as dpkg-shlibdeps found them) and its file list.
set -euo pipefail
build=${1:?usage: debian_package.sh BUILD_DIR SOURCE_DIR}
work=$(mktemp -d /tmp/vexlor-deb-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps objdump; do
  command -v "$tool" >/dev/null || fail "missing $tool"
done

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/vexlor_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "no single vexlor_*.deb: $(ls "$work")"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ "$(basename "$deb")" == "vexlor_1.0_${arch}.deb" ]] || fail "package file is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == vexlor ]] || fail "Package is $(field Package)"
[[ "$(field Version)" == 1.0 ]] || fail "Version is $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture is $(field Architecture)"
[[ "$(field Section)" == utils ]] || fail "Section is $(field Section)"
# The maintainer is the project's contact, as the README names it.
contact=$(sed -n 's/^Questions, reports and patches: \(.*\)$/\1/p' "${2:?}/README.md" | tr -d '`')
[[ -n "$contact" ]] || fail "the README names no contact"
[[ "$(field Maintainer)" == "Vexlor developers <$contact>" ]] || fail "Maintainer is $(field Maintainer), not the README's contact $contact"
[[ "$(field Description)" == "read-only hexadecimal dump viewer"* ]] || fail "Description is $(field Description)"

# Dependencies: dpkg-shlibdeps's, so every library the program is linked
# against is there by its package, with a version.
depends=$(field Depends)
[[ -n "$depends" ]] || fail "no Depends"
depend_names=$(sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$depends")
mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
binary="$work/tree/usr/bin/vexlor"
[[ -x "$binary" ]] || fail "no usr/bin/vexlor in the package"
# (No pipe ends early here: with pipefail a writer cut off by SIGPIPE would
# fail the script.)
libraries=$(ldconfig -p)
while read -r lib; do
  path=$(awk -v l="$lib" '$1 == l && /x86-64/ && !found {print $NF; found = 1}' <<<"$libraries")
  [[ -n "$path" ]] || path=$(awk -v l="$lib" '$1 == l && !found {print $NF; found = 1}' <<<"$libraries")
  [[ -n "$path" ]] || fail "cannot find $lib on this machine"
  owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null || true)
  pkg=$(sed -n '1s/:.*//p' <<<"$owner")
  [[ -n "$pkg" ]] || fail "no package holds $lib ($path)"
  grep -qxF "$pkg" <<<"$depend_names" || fail "Depends lacks $pkg (for $lib): $depends"
done < <(objdump -p "$binary" | awk '$1 == "NEEDED" {print $2}')
# The decorations plugin, which no linked library names: without it a
# window on a Wayland desktop without server-side decorations has no title
# bar.
grep -qxF libdecor-0-plugin-1-cairo <<<"$depend_names" || fail "Depends lacks libdecor-0-plugin-1-cairo: $depends"
# No hand-written development packages among them.
if grep -q -- "-dev" <<<"$depends"; then fail "Depends names a development package: $depends"; fi

# The files: exactly what the install puts under /usr.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort)
expected="usr/bin/vexlor
usr/lib/vexlor/vexlor-access.so
usr/share/applications/vexlor.desktop
usr/share/doc/vexlor/README.md
usr/share/doc/vexlor/copyright
usr/share/doc/vexlor/decisions.md
usr/share/doc/vexlor/profile.md
usr/share/doc/vexlor/screenshot.png
usr/share/icons/hicolor/128x128/apps/vexlor.png
usr/share/icons/hicolor/16x16/apps/vexlor.png
usr/share/icons/hicolor/256x256/apps/vexlor.png
usr/share/icons/hicolor/32x32/apps/vexlor.png
usr/share/icons/hicolor/48x48/apps/vexlor.png
usr/share/icons/hicolor/64x64/apps/vexlor.png
usr/share/icons/hicolor/scalable/apps/vexlor.svg
usr/share/man/man1/vexlor.1.gz"
[[ "$files" == "$(LC_ALL=C sort <<<"$expected")" ]] ||
  fail "package files differ:$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$files"))"
# The packaged program is stripped.
kind=$(file -b "$binary")
[[ "$kind" == *", stripped"* ]] || fail "usr/bin/vexlor is not stripped: $kind"
# So is the accessibility module, and the package depends on what it links.
kind=$(file -b "$work/tree/usr/lib/vexlor/vexlor-access.so")
[[ "$kind" == *", stripped"* ]] || fail "usr/lib/vexlor/vexlor-access.so is not stripped: $kind"
for library in libatk1.0-0 libatk-bridge2.0-0; do
  grep -qxF "$library" <<<"$depend_names" || fail "Depends lacks $library: $depends"
done
echo "package $(basename "$deb"): Depends: $depends"
