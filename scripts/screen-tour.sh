#!/usr/bin/env bash
# A tour of the game's screens for maintainers: plays the game headless and writes a
# screenshot of each main screen and a sample of stages into a folder, with a contact sheet
# (contact-sheet.png) of them all. Builds the game first if it is not built.
#
#   scripts/screen-tour.sh [OUT_DIR] [CASEFILE]
#
# OUT_DIR defaults to screen-tour/; CASEFILE to the default build's program. Each screen is
# reached as a player reaches it, from a fresh data folder (or one standing before a stage,
# written into the save store the way the game writes it), with the time query turned off.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screen-tour}")
exe=${2:-build/default/app/casefile}
tour=scripts/tour
if [ ! -x "$exe" ]; then bash scripts/build.sh default >/dev/null; fi
for tool in sqlite3 pngtopnm pamscale pbmtext pnmcat pnmtopng; do
  command -v "$tool" >/dev/null || { echo "screen-tour: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# A data folder of its own for each run: the time query off, and optionally a store standing
# before chapter C's stage S (the stages before it cleared, five free tickets).
data_folder() {
  local dir; dir=$(mktemp -d "$work/data.XXXX")
  echo '{ "timeServer": "" }' > "$dir/settings.json"
  [ $# -eq 2 ] && bash "$tour/stand-at.sh" "$dir/prefs.sqlite3" "$1" "$2"
  echo "$dir"
}

# play PLAY_FILE SECONDS [DATA_ARGS...] -- T NAME [T NAME...]: one headless run, a screenshot
# at each game time T written as OUT/NAME.png.
play() {
  local file=$1 seconds=$2; shift 2
  local stand=()
  while [ "$1" != "--" ]; do stand+=("$1"); shift; done
  shift
  local shots=()
  while [ $# -gt 0 ]; do shots+=(--screenshot "$1" "$out/$2.png"); shift 2; done
  local dir; dir=$(data_folder "${stand[@]}")
  if ! "$exe" --headless --data-dir "$dir" --play "$file" --seconds "$seconds" "${shots[@]}" > "$work/run.log" 2>&1; then
    echo "screen-tour: $file failed:" >&2; tail -n 5 "$work/run.log" >&2; exit 1
  fi
}

# The first puzzle room played from a fresh data folder passes most of the main screens.
play tests/play/painting-room.play 406 -- \
  0.8 01-title 3.5 02-my-page 8.5 05-chapter-card 23 06-talk 83.5 07-help-page \
  97.7 08-search-mode 160.2 09-question 257.2 10-file-with-items 270 11-search-painting-room \
  286.4 12-zoom 380.3 13-dial-zoom 405.5 14-between-stages
play "$tour/chapter-list.play" 9 -- 5.5 03-chapter-list 8.5 04-stage-list
# The settings menu, opened from the footer during the prologue's first talk.
{ grep -v '^#' tests/play/prologue.play | head -n 4; echo "at 28 tap GameUI/Footer/MenuBtn"; } > "$work/menu.play"
play "$work/menu.play" 30 -- 29.5 15-settings-menu
play "$tour/gallery.play" 8 -- 7.5 16-gallery
play "$tour/side-stories.play" 8 -- 7.5 17-side-stories
play "$tour/game-over.play" 50 3 4 -- 47 18-game-over
play "$tour/ending.play" 75 1 26 -- 72 19-ending-panel

bash "$tour/contact-sheet.sh" "$out/contact-sheet.png" "$out"/[0-9]*.png
echo "screen-tour: $(ls "$out"/[0-9]*.png | wc -l) screens and contact-sheet.png in $out"
