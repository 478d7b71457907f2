#!/usr/bin/env bash
# The peak memory of the game in its own window over a whole campaign: the pilot plays every level from a first
# launch in the game's desktop window on a virtual display, and the process's peak resident memory is read as it
# ends. The window is drawn every tenth frame (SHIFTWORK_DRAW_EVERY; 1 draws every frame, as the player sees it, and
# takes hours on a software driver): every level, screen and effect is still drawn many times over, so everything
# the drawing holds is made, while the game steps the same in between.
#
#   tools/playtest/campaign_memory.sh [PLAYTEST] [extra playtest options, e.g. --until 3]
#
# PLAYTEST defaults to build/release/bin/playtest. SHIFTWORK_DISPLAY (default :99) and SHIFTWORK_SCREEN (default
# 1080x1920x24, where the window opens at 972 x 1728) choose the virtual display.
set -euo pipefail
playtest=${1:-build/release/bin/playtest}
[ $# -gt 0 ] && shift
display=${SHIFTWORK_DISPLAY:-:99}
screen=${SHIFTWORK_SCREEN:-1080x1920x24}
drawEvery=${SHIFTWORK_DRAW_EVERY:-10}
scratch=$(mktemp -d)
Xvfb "$display" -screen 0 "$screen" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
status=0
DISPLAY=$display /usr/bin/time -f '%M %e' -o "$scratch/time" "$playtest" --campaign --window --draw-every "$drawEvery" "$@" \
    >"$scratch/levels" || status=$?
# A run that fails has a line about its status first.
read -r peakKiB seconds < <(tail -n 1 "$scratch/time")
levels=$(grep -c '"result": "won"' "$scratch/levels" || true)
echo "levels won: $levels; wall time: $seconds s; peak resident memory: $((peakKiB / 1024)) MiB"
exit "$status"
