#!/usr/bin/env bash
# Load benchmark: builds bench_yuk, starts a private cluster (pg_stat_statements loaded when the
# server has it), makes the demo company database at the chosen scale once (kept between runs),
# and runs the generator with the options given after the script's own.
#
#   bench/load/run.sh [--scale N] [--build DIR] [bench_yuk options …]
#
#   bench/load/run.sh --bayi 200 --acik --katilma 60 --sure 60 --dusunme 10   # 200 dealers working normally
#   bench/load/run.sh --bayi 50 --senaryo arama --sure 20                    # broad-search ceiling
#   bench/load/run.sh --bayi 50 --senaryo siparis --kalem 10 --sure 20       # 10-line order ceiling
#   bench/load/run.sh --bayi 0 --bosta 1000 --bellek --sure 5                # 1 000 idle installations
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$here/build-bench
scale=1
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed -e '$d' -e 's/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
  esac
done
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAYI_BENCH=ON >/dev/null
else
  cmake -S "$here" -B "$build" -DBAYI_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_yuk -j "$(nproc)" >/dev/null

if [ "$(id -u)" = 0 ]; then
  dir=/tmp/bayi-benchpg-yuk-$(echo "$build" | md5sum | cut -c1-8)
else
  dir=$build/benchpg-yuk
fi
"$here/tools/pgcluster.sh" start "$dir" "${BAYI_BENCH_PG_PORT:-54351}"
eval "$("$here/tools/pgcluster.sh" env "$dir")"
super() { PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -At -v ON_ERROR_STOP=1 "$@"; }

# The statement statistics need the library loaded at start, and the idle-installation runs
# room for a thousand connections: set once, then restart.
ext=$(super -d postgres -c "select count(*) from pg_available_extensions where name = 'pg_stat_statements'")
yeniden=0
if [ "$ext" = 1 ] && [ "$(super -d postgres -c 'show shared_preload_libraries')" != pg_stat_statements ]; then
  super -d postgres -c "alter system set shared_preload_libraries = 'pg_stat_statements'"
  yeniden=1
fi
if [ "$(super -d postgres -c 'show max_connections')" -lt 1100 ]; then
  super -d postgres -c "alter system set max_connections = 1100"
  yeniden=1
fi
if [ $yeniden = 1 ]; then
  "$here/tools/pgcluster.sh" stop "$dir"
  "$here/tools/pgcluster.sh" start "$dir"
fi
if [ "$ext" = 1 ]; then
  # nested statements too: where the time inside the functions goes
  super -d postgres -c "alter system set pg_stat_statements.track = 'all'" -c "select pg_reload_conf()" >/dev/null
else
  echo "run.sh: pg_stat_statements is not installed on this server; no statement statistics" >&2
fi

db=bayi_yuk_s$scale
"$here/tools/dbsetup.sh" "$dir" "$db" --demo --scale "$scale" >/dev/null
if [ "$ext" = 1 ]; then
  super -d "$db" -c "create extension if not exists pg_stat_statements"
  super -d "$db" -c "grant execute on function pg_stat_statements_reset(oid, oid, bigint) to bayi_owner"
fi
super -d "$db" -c "vacuum analyze" >/dev/null

export BENCH_OWNER_DSN="host=$PGC_SOCK port=$PGC_PORT dbname=$db user=bayi_owner password=$PGC_OWNER_PASSWORD"
export BENCH_HOST=$PGC_SOCK BENCH_PORT=$PGC_PORT BENCH_DB=$db
[ "$ext" = 1 ] || set -- "$@" --istatistik 0
echo "load benchmark: scale $scale, $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
exec "$build/bench/load/bench_yuk" "$@"
