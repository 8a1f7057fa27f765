#!/usr/bin/env bash
# Sets up and starts the ordering client on this machine.
#
#   ./run.sh              install what is missing, build, start the embedded company database
#                         (demo data on first run), write the demo Ayarlar.ini, start the client
#   ./run.sh --db-only    the same without the client: prints the connection strings
#                         ("owner:", "client:") and the demo logins ("login:"), leaves the
#                         database running
#   ./run.sh --stop       stop the embedded database
#   --scale N             demo data size (1: 10 000 products, the default; 100: one million)
#   BAYI_VERI_DIZINI=DIR  keep the embedded database in DIR instead of the user's data folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=client; scale=1
while [ $# -gt 0 ]; do
  case "$1" in
    --db-only) mode=db ;;
    --stop) mode=stop ;;
    --scale) scale=${2:-}; shift ;;
    -h|--help) sed -n '3,11p' "$0" | cut -c3-; exit 0 ;;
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
echo "owner: host=$PGC_SOCK port=$PGC_PORT dbname=$dbname user=bayi_owner password=$PGC_OWNER_PASSWORD"
echo "client: host=$PGC_SOCK port=$PGC_PORT dbname=$dbname user=bayi_client password=$PGC_CLIENT_PASSWORD"
PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD PGDATABASE=$dbname \
  psql -X -At -F ' ' -f "$here/db/demo/logins.sql" | sed 's/^/login: /'

# The demo settings file beside the program.
ini=$here/build/Ayarlar.ini
if [ -x "$here/build/bayiayar" ]; then
  "$here/build/bayiayar" kurulum --ini "$ini" --host "$PGC_SOCK" --port "$PGC_PORT" \
    --user bayi_client --password "$PGC_CLIENT_PASSWORD" --database "$dbname" \
    --sslmode disable --terminal 1 --giris-sekli 1
  chmod 600 "$ini"
fi

[ $mode = db ] && exit 0
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display; the database is running, start the client on a desktop with ./build/bayiliste" >&2
  exit 1
fi
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$here/build/bayiliste"
