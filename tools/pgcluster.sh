#!/usr/bin/env bash
# A private PostgreSQL cluster: Unix socket only, in a folder only its owner can reach.
#
#   pgcluster.sh start DIR [PORT]   create the cluster in DIR when missing, then start it
#   pgcluster.sh stop DIR           stop it (nothing happens when it is not running)
#   pgcluster.sh status DIR         exit 0 when it runs
#   pgcluster.sh env DIR            print shell assignments: PGC_SOCK PGC_PORT and the role passwords
#
# DIR holds data/ (the cluster), sock/ (the socket, mode 0700) and secrets (mode 0600) with
# generated passwords of the superuser and of the roles every database of ours uses:
# bayi_owner (owns the schemas, runs migrations, creates the installations' login roles) and
# bayi_erp (the ERP kernel). bayi_client is a group role without login that holds the clients'
# grants; every installation of the program connects with a login role of its own, a member of
# it (made by the set-up tool, bayiayar kurulum-ekle). When run as root the cluster runs as the
# postgres user.
set -euo pipefail

die() { echo "pgcluster: $*" >&2; exit 1; }

PGBIN=${PGBIN:-}
if [ -z "$PGBIN" ]; then
  for v in 17 16 15; do
    if [ -x "/usr/lib/postgresql/$v/bin/pg_ctl" ]; then PGBIN=/usr/lib/postgresql/$v/bin; break; fi
  done
fi
[ -n "$PGBIN" ] || die "PostgreSQL server binaries not found (install postgresql)"

cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || die "usage: pgcluster.sh start|stop|status|env DIR [PORT]"

as_owner() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

random_secret() { head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24; }

load_secrets() {
  [ -f "$dir/secrets" ] || die "$dir/secrets is missing; the folder is not a cluster made by this tool"
  # shellcheck disable=SC1091
  . "$dir/secrets"
}

running() {
  [ -f "$dir/data/postmaster.pid" ] && as_owner "$PGBIN/pg_ctl" -D "$dir/data" status >/dev/null 2>&1
}

create_cluster() {
  local port=$1
  if [ -e "$dir/data" ] && [ ! -f "$dir/data/PG_VERSION" ]; then
    die "$dir/data exists but holds no cluster; move it away or remove it"
  fi
  if [ -f "$dir/data/PG_VERSION" ]; then
    local have want
    have=$(cat "$dir/data/PG_VERSION"); want=$("$PGBIN/postgres" --version | sed -E 's/.* ([0-9]+)(\.[0-9]+)*.*/\1/')
    [ "$have" = "$want" ] || die "$dir/data is a PostgreSQL $have cluster from an older run, this machine has $want; remove the folder to start afresh"
    return 0
  fi
  mkdir -p "$dir"
  chmod 700 "$dir"
  umask 077
  cat > "$dir/secrets" <<EOS
PGC_PORT=$port
PGC_SUPER_PASSWORD=$(random_secret)
PGC_OWNER_PASSWORD=$(random_secret)
PGC_ERP_PASSWORD=$(random_secret)
EOS
  mkdir -p "$dir/sock"
  load_secrets
  local pwfile="$dir/.pw"
  printf '%s\n' "$PGC_SUPER_PASSWORD" > "$pwfile"
  if [ "$(id -u)" = 0 ]; then chown -R postgres:postgres "$dir"; fi
  as_owner "$PGBIN/initdb" -D "$dir/data" -U postgres --pwfile="$pwfile" -E UTF8 \
    --locale=C.UTF-8 --auth-local=scram-sha-256 --auth-host=scram-sha-256 >"$dir/initdb.log" 2>&1 \
    || { rm -f "$pwfile"; die "initdb failed, see $dir/initdb.log"; }
  rm -f "$pwfile"
  cat >> "$dir/data/postgresql.conf" <<EOC
# private cluster of this program
listen_addresses = ''
port = $port
unix_socket_directories = '$dir/sock'
unix_socket_permissions = 0700
timezone = 'Europe/Istanbul'
log_timezone = 'Europe/Istanbul'
fsync = ${PGC_FSYNC:-on}
# connections and memory, sized from this machine at every start (memory_settings)
include_if_exists = 'bayi_bellek.conf'
EOC
}

# Connections and memory from the machine's memory, written before every start (a cluster
# made by an older version gets the include line then). Measured with bench/load: a logged-in
# installation's server process holds about 13 MB of its own once it has searched (catalog,
# function and plan caches), so every connection is reckoned at 16 MB; half the memory goes
# to connections and shared buffers, the rest stays with the system's file cache.
# PGC_MAX_CONNECTIONS and PGC_SHARED_BUFFERS_MB override the computed values.
memory_settings() {
  local conf=$dir/data/postgresql.conf ram_mb shared_mb conns
  grep -q "bayi_bellek.conf" "$conf" || printf "include_if_exists = 'bayi_bellek.conf'\n" >> "$conf"
  ram_mb=$(awk '/^MemTotal:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || echo 2048)
  shared_mb=${PGC_SHARED_BUFFERS_MB:-$(( ram_mb / 8 ))}
  [ "$shared_mb" -ge 128 ] || shared_mb=128
  [ "$shared_mb" -le 1024 ] || shared_mb=1024
  conns=${PGC_MAX_CONNECTIONS:-$(( (ram_mb / 2 - shared_mb) / 16 ))}
  [ "$conns" -ge 100 ] || conns=100
  [ "$conns" -le 1000 ] || conns=1000
  cat > "$dir/data/bayi_bellek.conf" <<EOC
# written by pgcluster.sh from this machine's memory (${ram_mb} MB); do not edit, see memory_settings
max_connections = $conns
shared_buffers = ${shared_mb}MB
effective_cache_size = $(( ram_mb / 2 ))MB
work_mem = 8MB
maintenance_work_mem = 128MB
EOC
  if [ "$(id -u)" = 0 ]; then chown postgres:postgres "$dir/data/bayi_bellek.conf"; fi
}

start_cluster() {
  if running; then return 0; fi
  memory_settings
  rm -f "$dir/sock/.s.PGSQL.$PGC_PORT" "$dir/sock/.s.PGSQL.$PGC_PORT.lock" 2>/dev/null || true
  as_owner "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null \
    || die "the database server did not start; see $dir/server.log"
}

psql_super() {
  PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -h "$dir/sock" -p "$PGC_PORT" -U postgres -d postgres "$@"
}

ensure_roles() {
  psql_super <<EOS >/dev/null
select format('create role %I login password %L', r, p)
from (values ('bayi_owner', '$PGC_OWNER_PASSWORD'), ('bayi_erp', '$PGC_ERP_PASSWORD')) v(r, p)
where not exists (select 1 from pg_roles where rolname = r) \gexec
-- the clients' grants sit on a group role nobody logs in as
select 'create role bayi_client nologin' where not exists (select 1 from pg_roles where rolname = 'bayi_client') \gexec
alter role bayi_client nologin password null;
-- the owner makes the installations' login roles and sets their limits
alter role bayi_owner createrole;
grant set on parameter track_activities to bayi_owner;
-- the owner's definer functions tell live sessions from gone ones, and end the sessions of an
-- installation that is removed
select 'grant pg_read_all_stats to bayi_owner'
where not pg_has_role('bayi_owner', 'pg_read_all_stats', 'member') \gexec
select 'grant pg_signal_backend to bayi_owner'
where not pg_has_role('bayi_owner', 'pg_signal_backend', 'member') \gexec
-- clients connect to the company databases only
revoke connect on database postgres from public;
revoke connect on database template1 from public;
EOS
}

case "$cmd" in
  start)
    port=${3:-54329}
    create_cluster "$port"
    load_secrets
    start_cluster
    ensure_roles
    ;;
  stop)
    [ -d "$dir/data" ] || exit 0
    if running; then as_owner "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null; fi
    ;;
  status)
    running
    ;;
  env)
    load_secrets
    echo "PGC_SOCK=$dir/sock"
    echo "PGC_PORT=$PGC_PORT"
    echo "PGC_SUPER_PASSWORD=$PGC_SUPER_PASSWORD"
    echo "PGC_OWNER_PASSWORD=$PGC_OWNER_PASSWORD"
    echo "PGC_ERP_PASSWORD=$PGC_ERP_PASSWORD"
    ;;
  *) die "unknown command $cmd" ;;
esac
