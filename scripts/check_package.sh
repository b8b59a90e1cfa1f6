#!/usr/bin/env bash
# Checks the built Debian package as a player's machine meets it:
#   1. the desktop entry (desktop-file-validate) and the AppStream metainfo (appstreamcli
#      validate), as the package holds them;
#   2. lintian, accepting only the tags package/lintian-accepted lists, each with its reason;
#   3. the package unpacked into a temporary root and its launcher started offscreen with HOME in
#      a temporary folder: the program must make the per-user folder with its database, open a
#      lottery and close cleanly, and write nothing under the unpacked tree.
#
#   scripts/check_package.sh [DEB]                        (default: build/karvo-pickora_*.deb)
#   scripts/check_package.sh --break-desktop-entry [DEB]  damages the unpacked desktop entry
#                                                         first, so the check must fail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

break_entry=false
if [[ "${1:-}" == "--break-desktop-entry" ]]; then
  break_entry=true
  shift
fi
deb="${1:-$(ls "$ROOT"/build/karvo-pickora_*.deb 2>/dev/null | head -n 1)}"
if [[ ! -f "$deb" ]]; then
  echo "check_package: no package (build it with scripts/package.sh)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
entry="$(ls "$root"/usr/share/applications/*.desktop)"
if $break_entry; then
  # A desktop entry without its type and with a category that does not exist.
  sed -i -e '/^Type=/d' -e 's/^Categories=.*/Categories=Lottery;/' "$entry"
fi

echo "check_package: desktop entry and metainfo"
desktop-file-validate "$entry"
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml

echo "check_package: lintian"
lintian --fail-on error,warning --suppress-tags-from-file "$ROOT/package/lintian-accepted" "$deb"

echo "check_package: the unpacked program, started with an empty home"
home="$work/home"
mkdir -p "$home"
listing() { (cd "$root" && find . -printf '%p %s %T@\n' | sort); }
listing >"$work/before"
launcher="$(readlink "$root/usr/bin/pickora")"
if [[ ! -x "$root$launcher" ]]; then
  echo "check_package: the launcher points at $launcher, which the package does not hold" >&2
  exit 1
fi
env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  timeout 120 "$root$launcher" --check-installation | tee "$work/check.log"
own="$home/.local/share/karvo-pickora"
for file in 数据库/彩票数据.mdb 附属/about.txt 图片/back.bmp 帮助/html/index.html; do
  if [[ ! -s "$own/$file" ]]; then
    echo "check_package: the per-user folder lacks $file" >&2
    exit 1
  fi
done
grep -q '^打开彩票：' "$work/check.log"
listing >"$work/after"
if ! diff "$work/before" "$work/after" >&2; then
  echo "check_package: the program wrote under its installation folder" >&2
  exit 1
fi
echo "check_package: $(basename "$deb") passes"
