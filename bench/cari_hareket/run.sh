#!/usr/bin/env bash
# Account statement benchmark: builds bench_cari_hareket, starts a private cluster, makes a
# company database from the migrations with one customer of N movements (default 5 000) and
# measures, each in a fresh process and three times, the statement sheet's load, "Cari Hesap
# Yazdır" through the report engine (first page, all pages, PDF), through the preview window
# (first page on the screen) and the QTextDocument baseline; prints the medians and the ratios.
#
#   bench/cari_hareket/run.sh [BUILD_DIR] [ROWS]      (default build-bench, 5000)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build-bench}
adet=${2:-5000}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAYI_BENCH=ON >/dev/null
else
  cmake -S "$here" -B "$build" -DBAYI_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_cari_hareket -j "$(nproc)" >/dev/null

if [ "$(id -u)" = 0 ]; then
  dir=/tmp/bayi-benchpg-$(echo "$build" | md5sum | cut -c1-8)
else
  dir=$build/benchpg
fi
"$here/tools/pgcluster.sh" start "$dir" "${BAYI_BENCH_PG_PORT:-54349}"
eval "$("$here/tools/pgcluster.sh" env "$dir")"
export PGC_SOCK PGC_PORT PGC_OWNER_PASSWORD BENCH_DB=bayi_bench_cari
trap '"$here/tools/pgcluster.sh" stop "$dir"' EXIT

"$here/tools/dbsetup.sh" "$dir" "$BENCH_DB" >/dev/null
PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
  psql -X -q -v ON_ERROR_STOP=1 -v adet="$adet" -d "$BENCH_DB" -f "$here/bench/cari_hareket/veri.sql"

export QT_QPA_PLATFORM=offscreen
results=()
for mod in ekran motor onizleme taban; do
  for run in 1 2 3; do
    line=$("$build/bench/cari_hareket/bench_cari_hareket" --mod $mod)
    echo "$line"
    results+=("$line")
  done
done

echo
echo "Medians of three runs, and engine / baseline (smaller is better):"
printf '%s\n' "${results[@]}" | awk '
  { m=$1; for (i=3;i<=NF;i++) { split($i,kv,"="); k=kv[1]; n[m,k]++; v[m,k,n[m,k]]=kv[2]; keys[m,k]=1 } mods[m]=1 }
  function med(m,k,   a,b,c) { a=v[m,k,1]; b=v[m,k,2]; c=v[m,k,3];
    if ((a<=b && b<=c) || (c<=b && b<=a)) return b; if ((b<=a && a<=c) || (c<=a && a<=b)) return a; return c }
  END {
    for (mk in keys) { split(mk, p, SUBSEP); M[p[1],p[2]] = med(p[1],p[2]) }
    printf "ekran:    load %s ms, peak RSS %s MB\n", M["ekran","yukleme_ms"], M["ekran","tepe_rss_mb"]
    printf "motor:    read %s ms, first page %s ms, all pages %s ms, PDF %s ms, %s pages, peak RSS %s MB\n",
      M["motor","okuma_ms"], M["motor","ilk_sayfa_ms"], M["motor","dizim_ms"], M["motor","pdf_ms"], M["motor","sayfa"], M["motor","tepe_rss_mb"]
    printf "onizleme: read %s ms, first page on screen %s ms, all pages %s ms, peak RSS %s MB\n",
      M["onizleme","okuma_ms"], M["onizleme","ilk_sayfa_ms"], M["onizleme","dizim_ms"], M["onizleme","tepe_rss_mb"]
    printf "taban:    read+HTML %s ms, first page %s ms, PDF %s ms, %s pages, peak RSS %s MB\n",
      M["taban","okuma_ms"], M["taban","ilk_sayfa_ms"], M["taban","pdf_ms"], M["taban","sayfa"], M["taban","tepe_rss_mb"]
    printf "ratios:   first page %.3f (preview %.3f), whole PDF %.3f, peak RSS %.2f\n",
      M["motor","ilk_sayfa_ms"]/M["taban","ilk_sayfa_ms"], M["onizleme","ilk_sayfa_ms"]/M["taban","ilk_sayfa_ms"],
      M["motor","pdf_ms"]/M["taban","pdf_ms"], M["motor","tepe_rss_mb"]/M["taban","tepe_rss_mb"]
  }'
