#!/usr/bin/env bash
# Aging benchmark: builds bench_yaslandirma, starts a private cluster, makes a database from
# the migrations with a region of 300 customers and one customer of 10 000 movements
# (veri.sql), then times the aging of that customer and the regional list as the program
# asks for them against a per-invoice loop from the client, and prints the ratios.
#
#   bench/yaslandirma/run.sh [BUILD_DIR] [--tekrar N] [--taban-tekrar M]   (default build-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$here/build-bench
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tekrar|--taban-tekrar) args+=("$1" "$2"); shift ;;
    *) build=$1 ;;
  esac
  shift
done
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAYI_BENCH=ON >/dev/null
else
  cmake -S "$here" -B "$build" -DBAYI_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_yaslandirma -j "$(nproc)" >/dev/null

if [ "$(id -u)" = 0 ]; then
  dir=/tmp/bayi-benchpg-$(echo "$build" | md5sum | cut -c1-8)
else
  dir=$build/benchpg
fi
"$here/tools/pgcluster.sh" start "$dir" "${BAYI_BENCH_PG_PORT:-54349}"
eval "$("$here/tools/pgcluster.sh" env "$dir")"
export PGC_SOCK PGC_PORT PGC_OWNER_PASSWORD BENCH_DB=bayi_bench_yaslandirma
trap '"$here/tools/pgcluster.sh" stop "$dir"' EXIT

"$here/tools/dbsetup.sh" "$dir" "$BENCH_DB" >/dev/null
PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
  psql -X -q -At -v ON_ERROR_STOP=1 -d "$BENCH_DB" -f "$here/bench/yaslandirma/veri.sql"

export QT_QPA_PLATFORM=offscreen
out=$("$build/bench/yaslandirma/bench_yaslandirma" "${args[@]}")
echo "$out"
echo
echo "Ratios program / per-invoice loop (median times; smaller is better):"
echo "$out" | awk '
  { for (i = 3; i <= NF; i++) { split($i, kv, "="); v[$1, $2, kv[1]] = kv[2] } d[$1] = 1 }
  END { for (k in d) printf "  %-8s %.4f  (%s ms against %s ms; open debt %s and %s)\n", k,
          v[k, "program", "medyan_ms"] / v[k, "taban", "medyan_ms"], v[k, "program", "medyan_ms"],
          v[k, "taban", "medyan_ms"], v[k, "program", "acik_borc"], v[k, "taban", "acik_borc"] }'
echo "Load: $(cut -d' ' -f1-3 /proc/loadavg) (1/5/15 min), $(nproc) processors"
