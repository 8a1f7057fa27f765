#!/usr/bin/env bash
# Product search benchmark on the one-million-product demo database.
#
#   run.sh [--cluster DIR] [--port PORT] [--db NAME] [--scale N] [--tekrar N] [--naive-tekrar N]
#          [--reindex]
#
# Starts (or creates) a private cluster, creates the demo database at the given scale when it
# is missing (that takes a while at scale 100), brings its schema up to date, then reports
# the database size, the build times of the search indexes (with --reindex: rebuilt and
# timed), and the search timings of bench.sql. See README.md for the figures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cluster=${BAYI_BENCH_PG:-/tmp/bayi-bench-pg}
port=54355
db=bayi_s100
scale=100
tekrar=21
naive_tekrar=3
reindex=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cluster) cluster=$2; shift ;;
    --port) port=$2; shift ;;
    --db) db=$2; shift ;;
    --scale) scale=$2; shift ;;
    --tekrar) tekrar=$2; shift ;;
    --naive-tekrar) naive_tekrar=$2; shift ;;
    --reindex) reindex=1 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 1 ;;
  esac
  shift
done
[[ "$tekrar" =~ ^[0-9]+$ && "$naive_tekrar" =~ ^[0-9]+$ ]] || { echo "run.sh: repetitions must be whole numbers" >&2; exit 1; }

"$root/tools/pgcluster.sh" start "$cluster" "$port"
eval "$("$root/tools/pgcluster.sh" env "$cluster")"
export PGHOST=$PGC_SOCK PGPORT=$PGC_PORT

start=$(date +%s)
"$root/tools/dbsetup.sh" "$cluster" "$db" --demo --scale "$scale"
echo "kurulum (gerekirse demo verisi): $(( $(date +%s) - start )) s"

export PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD PGDATABASE=$db
q() { psql -X -q -v ON_ERROR_STOP=1 "$@"; }

# Fresh statistics and no dead rows from the bulk load.
q -c "vacuum (analyze) sirket.tb_stoksabit, sirket.tb_stok_arama, sirket.tb_stok_oem, sirket.tb_stok_bakiye,
      sirket.tb_stok_arac, sirket.tb_kampanya, sirket.tb_stok_resim, sirket.tb_cari_alim"

echo
echo "Veritabanı boyutu"
q -c "select pg_size_pretty(pg_database_size(current_database())) as \"Veritabanı\",
             (select count(*) from sirket.tb_stoksabit) as \"Ürün\",
             (select count(*) from sirket.tb_stok_oem) as \"OEM kodu\"" \
  -c "select c.relname as \"Tablo\", pg_size_pretty(pg_relation_size(c.oid)) as \"Veri\",
             pg_size_pretty(pg_indexes_size(c.oid)) as \"İndeksler\"
      from pg_class c join pg_namespace n on n.oid = c.relnamespace
      where n.nspname = 'sirket' and c.relkind = 'r' order by pg_total_relation_size(c.oid) desc limit 10"

echo
echo "Arama indeksleri"
q -c "select c.relname as \"İndeks\", pg_size_pretty(pg_relation_size(c.oid)) as \"Boyut\"
      from pg_class c join pg_namespace n on n.oid = c.relnamespace
      where n.nspname = 'sirket' and c.relname in ('tb_stok_arama_metin', 'tb_stoksabit_ara_stok',
            'tb_stoksabit_ara_uretici', 'tb_stok_oem_ara') order by 1"
if [ $reindex = 1 ]; then
  for ix in tb_stok_arama_metin tb_stoksabit_ara_stok tb_stoksabit_ara_uretici tb_stok_oem_ara; do
    t0=$(date +%s%N)
    q -c "set maintenance_work_mem = '512MB'" -c "reindex index sirket.$ix"
    echo "  $ix yeniden kuruldu: $(( ($(date +%s%N) - t0) / 1000000 )) ms"
  done
fi

q -v tekrar="$tekrar" -v naive_tekrar="$naive_tekrar" -f "$here/bench.sql"
echo
echo "Yük: $(cut -d' ' -f1-3 /proc/loadavg) (1/5/15 dk), $(nproc) işlemci"
