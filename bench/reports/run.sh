#!/usr/bin/env bash
# Report benchmark: builds bench_rapor, then lays out and writes as PDF a statement of N
# movements (grouped by month, with totals) with the report engine, shows it in the preview
# window, and prints the same statement through the QTextDocument baseline; each measurement
# in a fresh process, 5 000 and 20 000 rows, three runs each; prints the figures and the
# ratios engine / baseline. No database is needed.
#
#   bench/reports/run.sh [BUILD_DIR]      (default build-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build-bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAYI_BENCH=ON >/dev/null
else
  cmake -S "$here" -B "$build" -DBAYI_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_rapor -j "$(nproc)" >/dev/null

export QT_QPA_PLATFORM=offscreen
results=()
for n in 5000 20000; do
  for run in 1 2 3; do
    for mod in taban motor onizleme; do
      line=$("$build/bench/reports/bench_rapor" --mod $mod --satir $n)
      echo "$line"
      results+=("$line")
    done
  done
done

echo
echo "Medians of three runs; ratios engine / baseline (smaller is better):"
printf '%s\n' "${results[@]}" | awk '
  function med(a, b, c) { return (a <= b) ? ((b <= c) ? b : ((a <= c) ? c : a)) : ((a <= c) ? a : ((b <= c) ? c : b)) }
  { m=$1; n=$2; k=m SUBSEP n; r[k]++; for (i=3;i<=NF;i++) { split($i,kv,"="); v[k, r[k], kv[1]]=kv[2] } ns[n]=1 }
  END {
    split("ilk_sayfa_ms dizim_ms pdf_ms tepe_rss_mb sayfa", alanlar, " ")
    for (n in ns) {
      for (mi = 1; mi <= 3; mi++) {
        m = (mi == 1) ? "taban" : ((mi == 2) ? "motor" : "onizleme"); k = m SUBSEP n
        printf "%8s %6d:", m, n
        for (a = 1; a <= 5; a++) {
          f = alanlar[a]
          if (v[k, 1, f] != "") { x[m, f] = med(v[k,1,f], v[k,2,f], v[k,3,f]); printf " %s=%s", f, x[m, f] }
        }
        printf "\n"
      }
      printf "  ratios %6d: first page %.3f (preview %.3f), whole PDF %.3f, peak RSS %.2f\n", n,
        x["motor","ilk_sayfa_ms"]/x["taban","ilk_sayfa_ms"], x["onizleme","ilk_sayfa_ms"]/x["taban","ilk_sayfa_ms"],
        x["motor","pdf_ms"]/x["taban","pdf_ms"], x["motor","tepe_rss_mb"]/x["taban","tepe_rss_mb"]
    }
  }'
