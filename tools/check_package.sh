#!/usr/bin/env bash
# Checks the Debian package: makes the package from a build tree, lints it
# (lintian, and the desktop entry and AppStream metadata it holds with
# desktop-file-validate and appstreamcli), then installs it with apt into a
# fresh minimal Debian 12 root (its declared dependencies only, no recommended
# packages), starts the program there through its installed desktop entry on a
# virtual X display, and waits for the main window to appear.
#
#   sudo tools/check_package.sh BUILD_DIR [SCREENSHOT.png]
#   LINT_ONLY=1 tools/check_package.sh BUILD_DIR     (the lint alone, no root)
#
# Needs lintian, appstream and desktop-file-utils for the lint; for the clean
# system root (debootstrap, chroot, mounts) and the Debian packages
# debootstrap, xvfb and x11-utils (xwininfo); imagemagick (import) for the
# screenshot. Environment: MIRROR (default http://deb.debian.org/debian),
# KEEP_ROOT=1 keeps the root in /var/tmp for a look afterwards.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [SCREENSHOT.png]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shot=${2:-}
[ -n "$shot" ] && shot=$(realpath -m "$shot")
mirror=${MIRROR:-http://deb.debian.org/debian}
entry=/usr/share/applications/org.zemba.VideoPlayer2.desktop
title="ZEMBA Video Player 2"

needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
  done
}
needs lintian appstreamcli desktop-file-validate
if [ -z "${LINT_ONLY:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "$0: needs root" >&2; exit 2; }
  needs debootstrap Xvfb xwininfo
fi

echo "== package"
(cd "$build" && cpack >/dev/null)
deb=$(ls -t "$build"/zemba-player_*_amd64.deb | head -1)
echo "$deb"

echo "== lint"
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked$entry"
# --no-net: the addresses it names need not be reachable from here.
appstreamcli validate --no-net --pedantic --strict "$unpacked"/usr/share/metainfo/*.metainfo.xml
rm -rf "$unpacked"
lintian --fail-on error,warning "$deb"
echo "lint clean"
[ -n "${LINT_ONLY:-}" ] && exit 0

root=$(mktemp -d /var/tmp/zemba-cleanroot.XXXXXX)
chmod 755 "$root"
xvfb_pid=
# The program's processes started inside the root (not the host's own).
players_in_root() {
  local pid
  for pid in $(pgrep -x zemba-player); do
    [ "$(readlink "/proc/$pid/root")" = "$root" ] && echo "$pid"
  done
  return 0
}
cleanup() {
  players_in_root | xargs -r kill 2>/dev/null || true
  sleep 0.5
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  for m in tmp/.X11-unix dev/pts dev proc; do
    mountpoint -q "$root/$m" && umount -l "$root/$m"
  done
  if [ -z "${KEEP_ROOT:-}" ]; then rm -rf --one-file-system "$root"; else echo "root kept: $root"; fi
}
trap cleanup EXIT

echo "== minimal Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root.debootstrap.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$deb" "$root/tmp/"

echo "== apt-get install $(basename "$deb")"
chroot "$root" env DEBIAN_FRONTEND=noninteractive sh -c "
  apt-get update -qq &&
  apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") >/tmp/install.log &&
  grep -c '^Setting up' /tmp/install.log | sed 's/\$/ packages set up/' &&
  apt-get install -y -qq --no-install-recommends libglib2.0-bin >/dev/null"
test -f "$root$entry" || { echo "$0: no desktop entry installed" >&2; exit 1; }

echo "== start from the desktop entry"
display=:$((70 + RANDOM % 100))
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY=$display xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
chroot "$root" env -i DISPLAY="$display" HOME=/root XDG_RUNTIME_DIR=/tmp/runtime \
  PATH=/usr/bin:/bin sh -c "mkdir -p -m 700 /tmp/runtime; gio launch $entry"

found=
for _ in $(seq 100); do
  if DISPLAY=$display xwininfo -root -tree | grep -q "\"$title\": (\"zemba-player\""; then
    found=1
    break
  fi
  sleep 0.1
done
[ -n "$found" ] || { echo "$0: the main window did not appear" >&2; exit 1; }
sleep 1
[ -n "$(players_in_root)" ] || { echo "$0: the program ended" >&2; exit 1; }
if [ -n "$shot" ] && command -v import >/dev/null; then
  DISPLAY=$display import -window root "$shot"
  echo "screenshot: $shot"
fi
echo "OK: installed on a clean system and started from its desktop entry"
