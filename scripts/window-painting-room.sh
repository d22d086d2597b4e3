#!/usr/bin/env bash
# Plays the painting room (stage 1_6) in a real window under Xvfb, with clicks sent through the
# X server from outside the program, as a person at the window would: from the title, the my
# page's start button and the free-stage question into the room, through its talks, search,
# zooms and items, to the dial set and opened. Writes screenshots of the window at the
# search, the key's zoom and the dial into OUT_DIR, and the game's log beside them.
#
#   scripts/window-painting-room.sh [OUT_DIR] [CASEFILE]
#
# Where each click lands is taken from a headless run of the same steps (the room's part of
# tests/play/painting-room.play): the program logs the window point of every tap it makes by
# an object's path; the window run then clicks those points at the same game times. Exits 0
# when the window run opened the dial (its "keyopen" sound) and cleared the stage.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-window-painting-room}")
exe=$(realpath "${2:-build/default/app/casefile}")
for tool in Xvfb xdotool xwd xwdtopnm pnmcut pnmtopng bc sqlite3; do
  command -v "$tool" >/dev/null || { echo "window-painting-room: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
xvfb=""; game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The room's steps, entered from the my page of a store that stands before it.
src=tests/play/painting-room.play
yes=$(awk '/^# Stage 1_6/ {f = 1} f && /NonTicektPop/ {print $2; exit}' "$src")
{
  echo "at 1 tap TitleView/StartBtn"
  echo "at 4 tap BottomObj/StartBtn"
  awk -v yes="$yes" -v start=5.5 '
    /^# Stage 1_6/ {f = 1}
    !f || /^#/ || NF == 0 {next}
    $1 == "at" {$2 = sprintf("%.2f", $2 - yes + start)}
    {print}' "$src"
} > "$work/room.play"

fresh_data() {
  local dir=$1
  mkdir -p "$dir"
  echo '{ "timeServer": "" }' > "$dir/settings.json"
  bash scripts/tour/stand-at.sh "$dir/prefs.sqlite3" 1 6
}

# Headless: where each tap lands, and when.
fresh_data "$work/headless"
"$exe" --headless --data-dir "$work/headless" --play "$work/room.play" --log > "$work/headless.log" 2>&1 || {
  echo "window-painting-room: the headless run failed:" >&2; tail -n 5 "$work/headless.log" >&2; exit 1; }
sed -n 's/^play: line [0-9]* at \([0-9.]*\) tap \(.*\) lands on \(-\{0,1\}[0-9]*\) \(-\{0,1\}[0-9]*\)$/\1 \3 \4 \2/p' \
  "$work/headless.log" > "$work/clicks"
[ -s "$work/clicks" ] || { echo "window-painting-room: the headless run logged no tap" >&2; exit 1; }

# When to look: just after the room's first search, the key drawer's zoom opening, and the
# dial's last turn (before the open dial clears its wheels).
shot_after() {
  awk -v pat="$1" -v which="$2" -v late="$3" '$4 ~ pat {t = $1; if (which == "first") {print t + late; exit}}
    END {if (which == "last") print t + late}' "$work/clicks"
}
declare -A shots=(
  [search]=$(shot_after 'Footer/SearchBtn' first 0.7)
  [zoom]=$(shot_after '/2/kagi$' first 0.7)
  [dial]=$(shot_after 'Daiyaru' last 0.2)
)

# The real window.
display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 600x1000x24 -nolisten tcp > "$work/xvfb.log" 2>&1 & xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
fresh_data "$work/window"
SDL_AUDIODRIVER=dummy "$exe" --data-dir "$work/window" --log > "$out/game.log" 2>&1 & game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
start=$(date +%s.%N)
since() { echo "$(date +%s.%N) - $start" | bc; }
wait_until() { local d; d=$(echo "$1 - $(since)" | bc); [ "${d:0:1}" = "-" ] || sleep "$d"; }

# The whole screen, cut to the window (a window's own picture may come in another colour order).
shoot() {
  local x y w h
  eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/G\1=/p')"
  xwd -silent -root | xwdtopnm 2>/dev/null | pnmcut -left "$GX" -top "$GY" -width "$GWIDTH" -height "$GHEIGHT" |
    pnmtopng > "$out/$1.png"
}
declare -A taken=()
shoot_due() {  # every screenshot due before game time $1, in time order
  local name
  for name in search zoom dial; do
    if [ -z "${taken[$name]:-}" ] && [ "$(echo "${shots[$name]} <= $1" | bc)" = 1 ]; then
      wait_until "${shots[$name]}"; shoot "$name"; taken[$name]=1
    fi
  done
}
while read -r at x y path; do
  shoot_due "$at"
  wait_until "$at"
  xdotool mousemove --window "$window" "$x" "$y" click 1
done < "$work/clicks"
shoot_due 100000
sleep 20  # the painting slides aside, the last talk, the stage's end

kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; game=""
cleared=$(sqlite3 "$work/window/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'sStage1_Comp'")
if grep -q '^sound keyopen$' "$out/game.log" && [ "${cleared:6:1}" = 1 ]; then
  echo "window-painting-room: the dial opened and the room is cleared; screenshots in $out"
else
  echo "window-painting-room: the room was not solved in the window (sStage1_Comp $cleared); see $out/game.log" >&2
  exit 1
fi
