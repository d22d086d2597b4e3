#!/usr/bin/env bash
# Lays PNG screenshots side by side, a quarter of their size, with each one's name under it,
# four to a row: contact-sheet.sh OUT.png IN.png...
set -euo pipefail
out=$1; shift
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
tiles=(); n=0
for f in "$@"; do
  n=$((n + 1))
  pngtopnm "$f" | pamscale -width 270 > "$work/pic.ppm"
  pbmtext -builtin fixed "$(basename "$f" .png)" | pnmmargin -white 4 | pnmtoplainpnm | pnmtopnm > "$work/name.pbm" 2>/dev/null ||
    pbmtext -builtin fixed "$(basename "$f" .png)" > "$work/name.pbm"
  pnmcat -tb -jleft -white "$work/pic.ppm" "$work/name.pbm" | pnmmargin -white 6 > "$work/tile$n.ppm"
  tiles+=("$work/tile$n.ppm")
done
rows=()
for ((i = 0; i < ${#tiles[@]}; i += 4)); do
  pnmcat -lr -jtop -white "${tiles[@]:i:4}" > "$work/row$i.ppm"
  rows+=("$work/row$i.ppm")
done
pnmcat -tb -jleft -white "${rows[@]}" | pnmtopng > "$out"
