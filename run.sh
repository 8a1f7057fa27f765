#!/usr/bin/env bash
# Sets up and starts the ordering client on this machine.
#
#   ./run.sh              install what is missing, build, start the embedded company database
#                         (demo data on first run), write the demo Ayarlar.ini, start the client
#   ./run.sh --representative, ./run.sh --staff
#                         start the client as a representative's or a staff installation
#                         (the default is a customer's); log in with the matching demo login
#   ./run.sh --db-only    the same without the client: prints the owner's connection string
#                         ("owner:"), the demo customer installation's ("client:") and one line
#                         per demo login ("login: KIND CODE PASSWORD DSN", DSN being that user's
#                         installation), leaves the database running
#   ./run.sh --stop       stop the embedded database
#   --scale N             demo data size (1: 10 000 products, the default; 100: one million)
#   BAYI_VERI_DIZINI=DIR  keep the embedded database in DIR instead of the user's data folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=client; scale=1; kurulum=customer
while [ $# -gt 0 ]; do
  case "$1" in
    --db-only) mode=db ;;
    --representative) kurulum=representative ;;
    --staff) kurulum=staff ;;
    --stop) mode=stop ;;
    --scale) scale=${2:-}; shift ;;
    -h|--help) sed -n '3,15p' "$0" | cut -c3-; exit 0 ;;
    *) echo "run.sh: unknown option $1 (see ./run.sh --help)" >&2; exit 1 ;;
  esac
  shift
done
[[ "$scale" =~ ^[0-9]+$ ]] && [ "$scale" -ge 1 ] || { echo "run.sh: --scale takes a whole number >= 1" >&2; exit 1; }

if [ -n "${BAYI_VERI_DIZINI:-}" ]; then
  data=$BAYI_VERI_DIZINI           # a cluster of its own (several checkouts on one machine)
elif [ "$(id -u)" = 0 ]; then
  data=/var/lib/bayiliste          # the cluster runs as the postgres user, who cannot enter /root
else
  data=${XDG_DATA_HOME:-$HOME/.local/share}/bayiliste
fi
cluster=$data/pg
port=${BAYI_PG_PORT:-54329}

if [ $mode = stop ]; then
  for f in "$data"/bekci-*.pid; do
    [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
    rm -f "$f"
  done
  "$here/tools/pgcluster.sh" stop "$cluster"
  echo "run.sh: database stopped"
  exit 0
fi

"$here/tools/deps.sh"
"$here/tools/build.sh"

mkdir -p "$data"
[ "$(id -u)" = 0 ] && chmod 755 "$data"
"$here/tools/pgcluster.sh" start "$cluster" "$port"
dbname=bayi
[ "$scale" = 1 ] || dbname=bayi_s$scale
"$here/tools/dbsetup.sh" "$cluster" "$dbname" --demo --scale "$scale"

eval "$("$here/tools/pgcluster.sh" env "$cluster")"
owner="host=$PGC_SOCK port=$PGC_PORT dbname=$dbname user=bayi_owner password=$PGC_OWNER_PASSWORD"
echo "owner: $owner"

# The statement watchdog of this database (a time limit no client can lift), kept running
# beside it; the owner's connection string goes on its standard input.
bekci_pid=$data/bekci-$dbname.pid
if ! { [ -s "$bekci_pid" ] && kill -0 "$(cat "$bekci_pid")" 2>/dev/null; }; then
  echo "$owner" | nohup "$here/build/bayibekci" --yonetici - >>"$data/bekci-$dbname.log" 2>&1 &
  echo $! > "$bekci_pid"
fi

# One installation per demo login, made once (its own database login role, bound to that
# user), kept with its settings file in a folder only this user can read.
kurulumlar=$data/kurulum/$dbname
mkdir -p "$kurulumlar"
chmod 700 "$data/kurulum" "$kurulumlar"
satirlar=$(PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD PGDATABASE=$dbname \
  psql -X -At -F ' ' -f "$here/db/demo/logins.sql")
# Whether the installation of a saved connection string is still one of this database's (the
# database may have been made anew since).
kurulum_var() {
  local rol
  rol=$(sed -n 's/.* user=\([^ ]*\) .*/\1/p' "$1")
  [ -n "$rol" ] && [ "$(PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
    PGDATABASE=$dbname psql -X -At -v rol="$rol" <<<"select count(*) from sirket.tb_kurulum where rol_adi = :'rol'")" = 1 ]
}
while read -r kind code pass; do
  [ -n "$kind" ] || continue
  if [ ! -s "$kurulumlar/$kind.dsn" ] || [ ! -s "$kurulumlar/$kind.ini" ] || ! kurulum_var "$kurulumlar/$kind.dsn"; then
    case $kind in customer*) tur=musteri ;; representative*) tur=temsilci ;; *) tur=personel ;; esac
    terminal=1; [ "$kind" = customer-terminal3 ] && terminal=3
    (umask 077; echo "$owner" | "$here/build/bayiayar" kurulum-ekle --yonetici - --tur "$tur" --kod "$code" \
      --ini "$kurulumlar/$kind.ini" --host "$PGC_SOCK" --port "$PGC_PORT" --database "$dbname" \
      --sslmode disable --terminal "$terminal" --aciklama "demo $kind" --baglanti-yaz \
      | sed -n 's/^dsn: //p' > "$kurulumlar/$kind.dsn")
    [ -s "$kurulumlar/$kind.dsn" ] || { echo "run.sh: the demo installation for $kind could not be made" >&2; exit 1; }
  fi
  [ "$kind" = customer ] && echo "client: $(cat "$kurulumlar/$kind.dsn")"
  echo "login: $kind $code $pass $(cat "$kurulumlar/$kind.dsn")"
done <<<"$satirlar"

# The settings file beside the program: the chosen demo installation's.
ini=$here/build/Ayarlar.ini
cp "$kurulumlar/$kurulum.ini" "$ini"
chmod 600 "$ini"

[ $mode = db ] && exit 0
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display; the database is running, start the client on a desktop with ./build/bayiliste" >&2
  exit 1
fi
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$here/build/bayiliste"
