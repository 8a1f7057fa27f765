#!/usr/bin/env bash
# Transfer benchmark: builds bench_aktarim, starts a private cluster, makes a company database
# from the migrations with 200 waiting orders of 10 lines (veri.sql), then runs in fresh
# processes: the batch "Netsis'e Aktar ve Yazdır" over all of them (without and with printing),
# and, as the baseline, the ERP kernel saving the same 200 documents with nothing of the
# company database around it. Prints the figures and the ratios.
#
#   bench/aktarim/run.sh [BUILD_DIR]      (default build-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build-bench}
siparis=${BAYI_BENCH_SIPARIS:-200}
kalem=${BAYI_BENCH_KALEM:-10}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAYI_BENCH=ON >/dev/null
else
  cmake -S "$here" -B "$build" -DBAYI_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_aktarim bayiayar -j "$(nproc)" >/dev/null

if [ "$(id -u)" = 0 ]; then
  dir=/tmp/bayi-benchpg-$(echo "$build" | md5sum | cut -c1-8)
else
  dir=$build/benchpg
fi
"$here/tools/pgcluster.sh" start "$dir" "${BAYI_BENCH_PG_PORT:-54349}"
eval "$("$here/tools/pgcluster.sh" env "$dir")"
export PGC_SOCK PGC_PORT PGC_OWNER_PASSWORD PGC_ERP_PASSWORD BENCH_DB=bayi_bench_aktarim
kurulum=$(mktemp -d)
trap 'rm -rf "$kurulum"; "$here/tools/pgcluster.sh" stop "$dir"' EXIT

hazirla() {
  PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD \
    psql -X -q -d postgres -c "drop database if exists $BENCH_DB with (force)" >/dev/null
  "$here/tools/dbsetup.sh" "$dir" "$BENCH_DB" >/dev/null
  # The owner-only helper the tests log in with (never part of a real database).
  PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
    psql -X -q -v ON_ERROR_STOP=1 -d "$BENCH_DB" -f "$here/tests/fixtures/test_oturum.sql" >/dev/null
  PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
    psql -X -q -v ON_ERROR_STOP=1 -v siparis="$siparis" -v kalem="$kalem" -d "$BENCH_DB" \
    -f "$here/bench/aktarim/veri.sql" >/dev/null
  # The staff installation the batch runs from (a login role bound to MERKEZ), made anew.
  local dsn
  dsn=$(echo "host=$PGC_SOCK port=$PGC_PORT dbname=$BENCH_DB user=bayi_owner password=$PGC_OWNER_PASSWORD" |
    "$build/bayiayar" kurulum-ekle --yonetici - --tur personel --kod MERKEZ --rol bayi_k_bench_aktarim \
      --ini "$kurulum/Ayarlar.ini" --host "$PGC_SOCK" --port "$PGC_PORT" --database "$BENCH_DB" --sslmode disable \
      --baglanti-yaz | sed -n 's/^dsn: //p')
  BENCH_USER=$(echo "$dsn" | tr ' ' '\n' | sed -n 's/^user=//p')
  BENCH_PASSWORD=$(echo "$dsn" | tr ' ' '\n' | sed -n 's/^password=//p')
  export BENCH_USER BENCH_PASSWORD
}

export QT_QPA_PLATFORM=offscreen
results=()
for mod in taban toplu toplu_baski; do
  hazirla
  line=$("$build/bench/aktarim/bench_aktarim" --mod $mod)
  echo "$line"
  results+=("$line")
done

echo
echo "Ratios against the kernel alone (larger means slower):"
printf '%s\n' "${results[@]}" | awk '
  { m=$1; for (i=2;i<=NF;i++) { split($i,kv,"="); v[m,kv[1]]=kv[2] } }
  END {
    printf "batch: %.2f, batch with printing: %.2f\n", v["toplu","sure_ms"]/v["taban","sure_ms"],
      v["toplu_baski","sure_ms"]/v["taban","sure_ms"]
  }'
