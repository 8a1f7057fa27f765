#!/usr/bin/env bash
# Grid benchmark: builds bench_grid, starts a private cluster, fills a table of search-shaped
# rows (40 columns, 1 000 000 rows) in its own database, then measures the grid layer and the
# plain QSqlQueryModel + QTableView baseline at 100 000 and 1 000 000 rows, each in a fresh
# process, and prints the figures with the ratios.
#
#   bench/grid/run.sh [BUILD_DIR]      (default build-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build-bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAYI_BENCH=ON >/dev/null
else
  cmake -S "$here" -B "$build" -DBAYI_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_grid -j "$(nproc)" >/dev/null

if [ "$(id -u)" = 0 ]; then
  dir=/tmp/bayi-benchpg-$(echo "$build" | md5sum | cut -c1-8)
else
  dir=$build/benchpg
fi
"$here/tools/pgcluster.sh" start "$dir" "${BAYI_BENCH_PG_PORT:-54349}"
eval "$("$here/tools/pgcluster.sh" env "$dir")"
export PGC_SOCK PGC_PORT PGC_OWNER_PASSWORD BENCH_DB=bayi_bench_grid
trap '"$here/tools/pgcluster.sh" stop "$dir"' EXIT

PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -d postgres <<EOS
drop database if exists $BENCH_DB with (force);
create database $BENCH_DB owner bayi_owner;
EOS
echo "bench: 1 000 000 rows are generated ..."
PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
  psql -X -q -v ON_ERROR_STOP=1 -d "$BENCH_DB" -f "$here/bench/grid/veri.sql"

export QT_QPA_PLATFORM=offscreen
results=()
for n in 100000 1000000; do
  for mod in taban grid; do
    line=$("$build/bench/grid/bench_grid" --mod $mod --satir $n)
    echo "$line"
    results+=("$line")
  done
done

echo
echo "Ratios grid / baseline (smaller is better):"
printf '%s\n' "${results[@]}" | awk '
  { m=$1; n=$2; for (i=3;i<=NF;i++) { split($i,kv,"="); v[m,n,kv[1]]=kv[2] } ns[n]=1 }
  END {
    for (n in ns) {
      printf "%8d rows: first paint %.3f, whole result %.3f, RSS after first paint %.2f, RSS at end %.2f, peak RSS %.2f\n", n,
        v["grid",n,"ilk_boyama_ms"]/v["taban",n,"ilk_boyama_ms"], v["grid",n,"tam_ms"]/v["taban",n,"tam_ms"],
        v["grid",n,"ilk_rss_mb"]/v["taban",n,"ilk_rss_mb"], v["grid",n,"tam_rss_mb"]/v["taban",n,"tam_rss_mb"],
        v["grid",n,"tepe_rss_mb"]/v["taban",n,"tepe_rss_mb"]
    }
  }'
