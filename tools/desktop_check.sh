#!/usr/bin/env bash
# Checks the player as a desktop sees it, on a virtual X server with a private
# session bus: the window class that the desktop entry names, the X server's
# screen saver held off while a movie plays and back once it is paused, and
# the media controls (MPRIS) driving the player; with the orca screen reader
# installed, also what it speaks: each subtitle once, and no position read out
# every few seconds, while a blind user's task is done by keyboard alone (the
# play list opened, the movie and its subtitles added with Return, the movie
# played with Return, its name heard once and nothing from the hidden play
# list, the position and the read-outs reached with Tab, the jump fields read
# whole, the preview's colour swatch read with its colour).
#
#   tools/desktop_check.sh MOVIE [PLAY_SECONDS]
#
# MOVIE (an .mpg at 25 fps, at least PLAY_SECONDS long) is copied into a
# temporary folder with a subtitle file, both added through the play list and
# the movie played; the screen saver is set to 5 seconds
# and its state read every second for PLAY_SECONDS (default 30). Environment:
#   ZEMBA_PLAYER  the program (default: build/app/zemba-player of this checkout)
#   ZEMBA_CHECK_DISPLAY  the first X display number to try (default 99)
# Debian packages it needs: xvfb, xdotool, x11-utils (xprop, xwininfo),
# x11-xserver-utils (xset), dbus-daemon, libglib2.0-bin (gdbus), python3;
# for the screen reader's part: orca, at-spi2-core and openbox (run without it
# when orca is missing).
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ZEMBA_PRIVATE_BUS:-}" ]; then
  exec env ZEMBA_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
fi
[ $# -ge 1 ] || { echo "usage: $0 MOVIE [PLAY_SECONDS]" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
player=${ZEMBA_PLAYER:-$here/build/app/zemba-player}
movie=$(realpath "$1")
play_seconds=${2:-30}
saver_seconds=5
row=16  # the height of a file list row
title="ZEMBA Video Player 2"
mpris=org.mpris.MediaPlayer2.zemba_player

folder=$(mktemp -d)
display=${ZEMBA_CHECK_DISPLAY:-99}
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
xvfb_pid=
wm_pid=
player_pid=
orca_pid=
bus_pid=
cleanup() {
  if [ -n "$player_pid" ]; then kill "$player_pid" 2>/dev/null || true; wait "$player_pid" 2>/dev/null || true; fi
  if [ -n "$orca_pid" ]; then kill "$orca_pid" 2>/dev/null || true; wait "$orca_pid" 2>/dev/null || true; fi
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; wait "$bus_pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  [ -n "${ZEMBA_KEEP_LOG:-}" ] && [ -n "$orca_log" ] && cp "$orca_log" "$ZEMBA_KEEP_LOG"
  rm -rf "$folder"
  return 0
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# The X screen saver's state: 0 off, 1 on (libXss).
saver_state() {
  python3 - <<'PY'
import ctypes, ctypes.util
class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("event_mask", ctypes.c_ulong)]
x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
xss = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xss"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]
d = x11.XOpenDisplay(None)
info = Info()
xss.XScreenSaverQueryInfo(d, x11.XDefaultRootWindow(d), ctypes.byref(info))
print(info.state)
PY
}
property() {
  gdbus call --session --dest $mpris --object-path /org/mpris/MediaPlayer2 \
    --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player "$1"
}
command() {
  gdbus call --session --dest $mpris --object-path /org/mpris/MediaPlayer2 --method "$1" >/dev/null
}

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

cp "$movie" "$folder/movie.mpg"
# Two subtitles within the first seconds, at 25 fps.
subtitles=("Where are you going" "Home to the mountains")
printf '{50}{100}%s\r\n{150}{200}%s\r\n' "${subtitles[@]}" > "$folder/movie.sub"
orca_log=
if type -P orca >/dev/null && type -P openbox >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ]; then
  orca_log=$folder/orca.log
  # The keyboard goes to the active window: a window manager gives it.
  HOME=$folder openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus_pid=$!
  sleep 1
  mkdir -p "$folder/orca-prefs"
  orca --replace --user-prefs "$folder/orca-prefs" --debug-file="$orca_log" >/dev/null 2>&1 &
  orca_pid=$!
  sleep 3
fi
(cd "$folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$player" >/dev/null 2>&1) &
player_pid=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break; sleep 0.1; done
main=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
[ -n "$main" ] || fail "no main window"
# Set while the program is connected: the server keeps it until its last client goes.
xset s "$saver_seconds" 0

echo "== window class"
class=$(xprop -id "$main" WM_CLASS)
entry_class=$(sed -n 's/^StartupWMClass=//p' "$here/packaging/org.zemba.VideoPlayer2.desktop")
echo "$class; desktop entry: StartupWMClass=$entry_class"
[[ "$class" == *"\"$entry_class\""* ]] || fail "StartupWMClass does not match the window class"

# What orca said since a mark (a time of day, as its log stamps each line).
mark() { date +%H:%M:%S.%6N; }
said_since() {
  awk -v t="$1" '$1 > t && /SPEECH OUTPUT/' "$orca_log" | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p"
}
# Whether orca said a text since a mark; its log is written with a delay.
heard_since() {
  for _ in $(seq 20); do
    said_since "$1" | grep -q -- "$2" && return 0
    sleep 0.5
  done
  return 1
}
key() { xdotool key "$@"; sleep 1.5; }

echo "== play through the play list"
if [ -n "$orca_log" ]; then
  # By keyboard: Folders takes the focus, Tab goes to the files (the movie
  # current), Return adds it, Down and Return the subtitles; six Tabs more
  # reach Video Files, where Return plays.
  key ctrl+o
  key Tab
  key Return
  key Down
  key Return
  for _ in 1 2 3 4 5 6; do key Tab; done
  before_play=$(mark)
  key Return
else
  xdotool key --window "$main" ctrl+o 2>/dev/null
  sleep 1
  list=$(xdotool search --onlyvisible --name "^Play List\$" | head -1)
  [ -n "$list" ] || fail "no play list"
  eval "$(xdotool getwindowgeometry --shell "$list")"
  # The navigator's two files (the movie, then the subtitles), then the first
  # entry of Video Files: double-clicks.
  xdotool mousemove $((X + 260)) $((Y + 336)) click --repeat 2 --delay 80 1
  sleep 1
  xdotool mousemove $((X + 260)) $((Y + 336 + row)) click --repeat 2 --delay 80 1
  sleep 1
  xdotool mousemove $((X + 40)) $((Y + 24)) click --repeat 2 --delay 80 1
fi
for _ in $(seq 100); do property PlaybackStatus | grep -q Playing && break; sleep 0.1; done
property PlaybackStatus | grep -q Playing || fail "the movie does not play"
property Metadata

echo "== screen saver ($saver_seconds s) while playing, $play_seconds s"
on=0
for second in $(seq "$play_seconds"); do
  sleep 1
  state=$(saver_state)
  [ "$state" = 0 ] || on=$((on + 1))
  [ $((second % 10)) = 0 ] && echo "  ${second}s: saver state $state, $(property PlaybackStatus)"
done
[ "$on" = 0 ] || fail "the screen saver came on $on times while playing"

if [ -n "$orca_log" ]; then
  echo "== the screen reader: each subtitle spoken once, no position read out"
  for text in "${subtitles[@]}"; do
    count=$(grep -c "SPEECH OUTPUT: .*$text" "$orca_log" || true)
    echo "  \"$text\": spoken $count times"
    [ "$count" = 1 ] || fail "\"$text\" spoken $count times"
  done
  percent=$(grep -c "SPEECH OUTPUT: .*percent" "$orca_log" || true)
  echo "  percentages spoken: $percent"
  [ "$percent" = 0 ] || fail "the position was read out $percent times"

  echo "== the screen reader: the load heard once, nothing from the hidden play list"
  played=$(said_since "$before_play")
  names=$(grep -c "movie.mpg" <<<"$played" || true)
  echo "  \"movie.mpg\" heard $names times"
  [ "$names" = 1 ] || fail "the movie's name heard $names times at its load"
  hidden=$(grep -E -c "Play List|Video Files|Subtitles|Navigator|Folders" <<<"$played" || true)
  [ "$hidden" = 0 ] || fail "heard from the hidden play list: $(grep -E "Play List|Video Files|Subtitles|Navigator|Folders" <<<"$played" | head -3)"

  echo "== by keyboard: the position, the read-outs, a jump field, a colour swatch"
  # From the player buttons: the three panels, then the position and the read-outs.
  at=$(mark)
  for _ in 1 2 3 4 5; do key Tab; done
  for text in "Position slider" "Current Time: " "Status: "; do
    heard_since "$at" "$text" || fail "not heard: $text"
    echo "  heard: $(said_since "$at" | grep -m1 -- "$text")"
  done
  at=$(mark)
  # Hours takes the focus with its text selected: typed over, then left and
  # taken again.
  key ctrl+t
  key 1
  key 7
  key Tab
  key shift+Tab
  heard_since "$at" "17 selected" || fail "the jump field not read whole: $(said_since "$at" | tr '\n' '|')"
  echo "  heard: 17 selected"
  key Escape
  at=$(mark)
  key ctrl+p
  key Tab
  heard_since "$at" "red 255, green 255, blue 255" ||
    fail "the text colour not read: $(said_since "$at" | tr '\n' '|')"
  echo "  heard: Text color, red 255, green 255, blue 255"
  key ctrl+p
fi

echo "== paused through MPRIS: the screen saver comes back"
command org.mpris.MediaPlayer2.Player.PlayPause
property PlaybackStatus
came=
for _ in $(seq $((saver_seconds * 2 + 5))); do
  sleep 1
  [ "$(saver_state)" = 1 ] && { came=1; break; }
done
[ -n "$came" ] || fail "the screen saver did not come back after the pause"
echo "  saver on"

echo "== Quit through MPRIS"
command org.mpris.MediaPlayer2.Quit
for _ in $(seq 50); do kill -0 "$player_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$player_pid" 2>/dev/null && fail "the program did not end"
player_pid=
echo "OK"
