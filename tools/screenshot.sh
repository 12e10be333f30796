#!/usr/bin/env bash
# Starts the player on a virtual X display, waits until its main window is
# mapped, optionally sends keys to it, and saves a PNG of the whole screen.
# The screen is white, so that the black video windows stand out.
#
#   tools/screenshot.sh OUT.png [KEY...]
#
# Each KEY is an xdotool key name sent to the focused window, one after the
# other with a short pause: "ctrl+a" opens the About box, "f" toggles full
# screen, "ctrl+o" the play list. Environment:
#   ZEMBA_PLAYER  the program (default: build/app/zemba-player of this checkout)
#   SCREEN_SIZE   the virtual screen, WIDTHxHEIGHTxDEPTH (default 1024x768x24)
#   SETTLE        seconds to wait before the picture is taken (default 1)
#   LIST_WINDOWS  when set, the named windows are listed on standard error
#
# Debian packages it needs (installed by nothing here):
#   xvfb (Xvfb), xdotool, x11-utils (xwininfo), imagemagick (import)
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 OUT.png [KEY...]" >&2
  exit 2
fi
out=$1
shift
here=$(cd "$(dirname "$0")/.." && pwd)
player=${ZEMBA_PLAYER:-$here/build/app/zemba-player}
size=${SCREEN_SIZE:-1024x768x24}
settle=${SETTLE:-1}
title="ZEMBA Video Player 2"

for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (see the packages above)" >&2; exit 1; }
done
[ -x "$player" ] || { echo "$0: no player at $player (build it, or set ZEMBA_PLAYER)" >&2; exit 1; }

# A display number that nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done

xvfb_pid=
player_pid=
cleanup() {
  # Each step may fail (the program may have ended already); none may stop the cleanup.
  if [ -n "$player_pid" ]; then kill "$player_pid" 2>/dev/null || true; wait "$player_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  return 0
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 "$size" -wr -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done
xwininfo -root >/dev/null 2>&1 || { echo "$0: Xvfb did not start" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$player" &
player_pid=$!

# The main window is mapped when a viewable window carries the title.
window=
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$player_pid" 2>/dev/null || { echo "$0: the player ended early" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "$0: the main window did not appear" >&2; exit 1; }
sleep 0.5

for key in "$@"; do
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key "$key"
  sleep 0.7
done

sleep "$settle"
if [ -n "${LIST_WINDOWS:-}" ]; then
  xwininfo -root -tree | grep -E '^ +0x' | grep -v '(has no name)' >&2 || true
fi
import -window root "$out"
echo "$out"
