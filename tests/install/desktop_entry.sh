#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without errors or warnings
# (hints are advice and allowed) and offers the program for the types a hex
# viewer is opened on, with a command line that takes one file.
set -euo pipefail
source_dir=${2:?usage: desktop_entry.sh BUILD_DIR SOURCE_DIR}
entry="$source_dir/packaging/vexlor.desktop"
fail() { echo "FAIL: $*"; exit 1; }
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (desktop-file-utils)"

report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
if grep -E ': (error|warning): ' <<<"$report"; then fail "desktop-file-validate complains"; fi

value() { sed -n "s/^$1=//p" "$entry"; }
[[ "$(value GenericName)" == "Hex Viewer" ]] || fail "GenericName is '$(value GenericName)'"
[[ "$(value Exec)" == "vexlor %f" ]] || fail "Exec is '$(value Exec)'"
[[ "$(value Terminal)" == "false" ]] || fail "Terminal is '$(value Terminal)'"
[[ "$(value Icon)" == "vexlor" ]] || fail "Icon is '$(value Icon)'"
for category in Utility Development; do
  [[ ";$(value Categories)" == *";$category;"* ]] || fail "Categories lack $category"
done
for type in application/octet-stream application/x-executable application/x-raw-disk-image; do
  [[ ";$(value MimeType)" == *";$type;"* ]] || fail "MimeType lacks $type"
done
[[ "$(value Keywords)" == "hex;dump;binary;" ]] || fail "Keywords are '$(value Keywords)'"
echo "desktop entry valid"
