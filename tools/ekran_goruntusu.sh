#!/usr/bin/env bash
# Screenshot of the main window for a demo user, under a private X server.
#
#   tools/ekran_goruntusu.sh KIND OUTPUT.png [CODE PASSWORD]   (KIND: a demo login kind of
#                            ./run.sh --db-only: customer, representative, staff, customer-locked …)
#   EKRAN_ADIMLAR='type FREN; key Return' tools/ekran_goruntusu.sh customer search.png
#
# Starts the embedded database (./run.sh --db-only), writes a settings file for the login mode
# of the user kind beside a copy of the program, logs in by typing into the login window, waits
# for the main window and saves a picture of the screen.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?kind: customer, representative or staff}; out=${2:?output png}
for p in xvfb xdotool imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
  sudo_cmd=(); [ "$(id -u)" = 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

lines=$("$here/run.sh" --db-only)
code=${3:-$(echo "$lines" | awk -v k="$kind" '$1=="login:" && $2==k {print $3; exit}')}
pass=${4:-$(echo "$lines" | awk -v k="$kind" '$1=="login:" && $2==k {print $4; exit}')}
# The installation of that demo login (the fifth field on: its connection string).
client=$(echo "$lines" | awk -v k="$kind" '$1=="login:" && $2==k {$1=$2=$3=$4=""; print; exit}')
[ -n "$code" ] || { echo "ekran_goruntusu: no demo login for $kind" >&2; exit 1; }
getv() { echo "$client" | tr ' ' '\n' | sed -n "s/^$1=//p"; }

work=$(mktemp -d)
trap 'kill ${app:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$here/build/bayiliste" "$work/"
mode=0; terminal=1
case $kind in customer*) mode=1 ;; esac
[ "$kind" = customer-terminal3 ] && terminal=3
"$here/build/bayiayar" kurulum --ini "$work/Ayarlar.ini" --host "$(getv host)" --port "$(getv port)" \
  --user "$(getv user)" --password "$(getv password)" --database "$(getv dbname)" \
  --sslmode disable --terminal $terminal --giris-sekli $mode

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1440x900x24 -nolisten tcp &
xvfb=$!
sleep 1
export DISPLAY=$display
export HOME=$work   # a clean per-run window state
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
(cd "$work" && ./bayiliste >"$work/cikti.log" 2>&1) &
app=$!
sleep 4
xdotool type --delay 30 "$code"
xdotool key Tab
xdotool type --delay 30 "$pass"
# Enter moves to the next field (here the "Giriş" button); space presses it.
xdotool key Return
sleep 0.3
xdotool key space
sleep "${EKRAN_BEKLE:-12}"   # login, settings and the first lists
# Further steps before the picture: xdotool commands separated by ";" (EKRAN_ADIMLAR), e.g.
# EKRAN_ADIMLAR='type FREN; key Return' for a search. A step "shot NAME.png" saves a picture.
IFS=';' read -ra steps <<<"${EKRAN_ADIMLAR:-}"
for step in "${steps[@]}"; do
  step=$(echo "$step" | sed 's/^ *//; s/ *$//')
  [ -n "$step" ] || continue
  if [[ "$step" == shot\ * ]]; then import -window root "${step#shot }"; continue; fi
  # shellcheck disable=SC2086
  xdotool $step
  sleep "${EKRAN_ADIM_BEKLE:-2}"
done
import -window root "$out"
grep -v XDG_RUNTIME "$work/cikti.log" >&2 || true
echo "ekran_goruntusu: $out ($kind $code)"
