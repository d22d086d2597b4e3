#!/usr/bin/env bash
# Writes a save store standing before chapter C's stage S, as a player who cleared every
# stage before it: stand-at.sh PREFS.sqlite3 C S. Five free tickets, the stage already paid
# for (so a chapter that needs tickets offers to resume it).
set -euo pipefail
db=$1; chapter=$2; stage=$3
counts=(0 28 35 32 37 32)
ones() { local s=""; for ((i = 0; i < $1; i++)); do s+=1; done; for ((i = $1; i < $2; i++)); do s+=0; done; echo "$s"; }
sql="CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL,"
sql+=" kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL) WITHOUT ROWID;"
put() { sql+="INSERT OR REPLACE INTO prefs VALUES('$1', '$2', $3);"; }
for c in 1 2 3 4 5; do
  n=${counts[$c]}
  if [ "$c" -lt "$chapter" ]; then done=$n; elif [ "$c" -eq "$chapter" ]; then done=$stage; else done=0; fi
  open=$done; [ "$c" -eq "$chapter" ] && open=$(( stage + 1 < n ? stage + 1 : n ))
  put "sStage${c}_Comp" string "'$(ones "$done" "$n")'"
  put "sStage${c}_Lock_Open" string "'$(ones "$open" "$n")'"
done
put iFirstKidou int 1
put sNextChapter string "'$chapter'"; put sNextStg string "'$stage'"
put sPlayingGameChapter string "'$chapter'"; put sPlayingGameStg string "'$stage'"
put iPlayingGameContinue int 0; put sNowNewChallenge string "'${chapter}_${stage}'"
put iNowTicketNo int 5; put iStockTicketNo int 0; put iTitleImgType int "$chapter"
sqlite3 "$db" "$sql"
