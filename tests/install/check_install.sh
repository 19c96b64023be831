#!/usr/bin/env bash
# check_install.sh BUILD_DIR PREFIX APP_ID BINDIR: installs the build into
# PREFIX and checks what a desktop finds there.
set -euo pipefail
build=$1 prefix=$2 id=$3 bindir=$4

fail() { echo "check_install: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in "$bindir/pelorix" "$bindir/pelorix-save" \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         share/man/man6/pelorix.6 share/man/man6/pelorix-save.6; do
  [ -s "$prefix/$f" ] || fail "missing $f"
done

# Every icon is a PNG of the size its folder names.
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$icon" ] || fail "missing icon $icon"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is ${w}x${h}"
done

# The menu entry starts the installed program, with the installed icon.
entry="$prefix/share/applications/$id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "$prefix/$bindir/pelorix" ] || fail "Exec is \"$exec_line\""
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
"$exec_line" --version | grep -q '^pelorix ' || fail "the installed program does not run"
"$prefix/$bindir/pelorix-save" --version | grep -q '^pelorix-save ' || fail "the installed tool does not run"
grep -q '^\.TH PELORIX 6' "$prefix/share/man/man6/pelorix.6" || fail "pelorix.6 is no manual page"

if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
  [ -z "${CI:-}" ] || fail "CI needs desktop-file-validate and appstreamcli (scripts/setup.sh --ci)"
  echo "check_install: no desktop-file-validate or appstreamcli here; the files were not validated"
  exit 77
fi
desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
