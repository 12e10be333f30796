#!/bin/sh
# Runs a command on an X server of its own (Xvfb at the given size) with
# openbox managing the windows, as on a small real desktop:
#   with_openbox.sh 1024x768 program [arguments...]
# Exits 77 (skipped) when Xvfb or openbox is not installed.
set -u
size=$1
shift
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
work=$(mktemp -d)
xvfb=
wm=
finish() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT INT TERM

# -displayfd: the server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  [ "$tries" -gt 500 ] && { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  sleep 0.02
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# A private configuration keeps the user's own out.
start_openbox() {
  HOME=$work openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm=$!
}
start_openbox
# openbox manages the screen once it owns the window-manager selection. An X
# server starting beside ours (another test's) can refuse our first client for
# a moment while it probes display numbers: openbox then quits at once
# ("Failed to open the display") and is started again.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 500 ]; then
    echo "openbox did not start on $DISPLAY"
    cat "$work/openbox.log" "$work/xvfb.log"
    exit 1
  fi
  kill -0 "$wm" 2>/dev/null || start_openbox
  sleep 0.02
done

QT_QPA_PLATFORM=xcb "$@"
