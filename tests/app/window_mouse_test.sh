#!/usr/bin/env bash
# Starts the game itself in a window on a virtual display and wins the first level with the mouse: the left button
# held on the steering wheel's rim drives the car straight up the street into its bay. Passes once the saved level
# index says the level was won. Usage: window_mouse_test.sh SHIFTWORK
set -euo pipefail
game=$1
if [ -z "${INSIDE_DISPLAY:-}" ]; then
  export INSIDE_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"
fi

data=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data
"$game" >"$data/game.log" 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name Shiftwork | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The wheel's rim at its top, where a thumb holds it: in the game's portrait frame, half across and 75 % down.
x=$((X + WIDTH / 2))
y=$((Y + HEIGHT * 752 / 1000))
prefs=$data/shiftwork/preferences.json

won() { grep -q '"level_index": *1' "$prefs" 2>/dev/null; }
# The level is up, and its dashboard shown, a few seconds after launch; the button is pressed until the level is won.
sleep 8
xdotool mousemove "$x" "$y" mousedown 1
for _ in $(seq 90); do
  won && break
  sleep 1
done
xdotool mouseup 1
kill -TERM "$pid"
wait "$pid" || true
if won; then
  echo "the first level was won with the mouse"
else
  echo "the first level was not won; the game said:"
  cat "$data/game.log"
  exit 1
fi
