#!/usr/bin/env bash
# Client side of the search benchmark: builds bench_arama_istemci, logs in as the demo
# customer of the benchmark database and times "Bul" on the search page until the first
# painted rows and until the whole result (see README.md, "İstemci: Bul'dan ilk ekrana").
#
#   istemci.sh [--cluster DIR] [--port PORT] [--db NAME] [--tekrar N] [--build DIR]
#
# The database must exist (run.sh creates it); the cluster is started when it is not running.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cluster=${BAYI_BENCH_PG:-/tmp/bayi-bench-pg}
port=54355
db=bayi_s100
tekrar=11
build=$root/build-bench
while [ $# -gt 0 ]; do
  case "$1" in
    --cluster) cluster=$2; shift ;;
    --port) port=$2; shift ;;
    --db) db=$2; shift ;;
    --tekrar) tekrar=$2; shift ;;
    --build) build=$2; shift ;;
    *) echo "istemci.sh: unknown option $1" >&2; exit 1 ;;
  esac
  shift
done
[[ "$tekrar" =~ ^[0-9]+$ ]] || { echo "istemci.sh: repetitions must be a whole number" >&2; exit 1; }

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAYI_BENCH=ON >/dev/null
else
  cmake -S "$root" -B "$build" -DBAYI_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_arama_istemci bayiayar -j "$(nproc)" >/dev/null

"$root/tools/pgcluster.sh" status "$cluster" || "$root/tools/pgcluster.sh" start "$cluster" "$port"
eval "$("$root/tools/pgcluster.sh" env "$cluster")"
export PGC_SOCK PGC_PORT BENCH_DB=$db
q() {
  PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
    psql -X -q -At -F'|' -v ON_ERROR_STOP=1 -d "$db" "$@"
}

# The demo customer (code and password) from the demo logins.
IFS='|' read -r _ kod sifre < <(q -f "$root/db/demo/logins.sql" | grep '^customer|' | head -1) || true
[ -n "${kod:-}" ] || { echo "istemci.sh: no demo customer in $db" >&2; exit 1; }

# The benchmark's own installation of that customer (a login role bound to it), made anew.
kurulum=$(mktemp -d)
trap 'rm -rf "$kurulum"' EXIT
dsn=$(echo "host=$PGC_SOCK port=$PGC_PORT dbname=$db user=bayi_owner password=$PGC_OWNER_PASSWORD" |
  "$build/bayiayar" kurulum-ekle --yonetici - --tur musteri --kod "$kod" --rol "bayi_k_bench_${db}" \
    --ini "$kurulum/Ayarlar.ini" --host "$PGC_SOCK" --port "$PGC_PORT" --database "$db" --sslmode disable \
    --baglanti-yaz | sed -n 's/^dsn: //p')
BENCH_USER=$(echo "$dsn" | tr ' ' '\n' | sed -n 's/^user=//p')
BENCH_PASSWORD=$(echo "$dsn" | tr ' ' '\n' | sed -n 's/^password=//p')
export BENCH_USER BENCH_PASSWORD

# The cases of bench.sql: the same sample products (chosen by a digest of their codes) give
# the selective texts; the broad ones are common words.
durumlar=()
while IFS= read -r satir; do
  [ -n "$satir" ] && durumlar+=(--durum "$satir")
done < <(q <<'EOS'
create temp table ornek as
select row_number() over (order by md5(s.stok_kodu)) as n, s.stok_kodu, s.kod_2 as model,
       (select min(o.oem_kodu) from sirket.tb_stok_oem o where o.stok_kodu = s.stok_kodu and o.oem_kodu !~ ' ') as oem
from sirket.tb_stoksabit s
where s.aktif and s.stok_kodu in (select stok_kodu from sirket.tb_stoksabit order by md5(stok_kodu || 'bench') limit 20);
select 'seçici|stok kodu|' || stok_kodu from ornek where n = 1;
select 'seçici|stok kodu parçası (6)|' || substr(stok_kodu, 4, 6) from ornek where n = 2;
select 'seçici|OEM parçası (6)|' || substr(oem, 3, 6) from ornek where n = 5 and oem is not null;
select 'seçici|iki kelime (parça + model)|DİSKİ ' || upper(model) from ornek where n = 6;
select 'geniş|yaygın kelime|FREN';
select 'geniş|yaygın kelime|FİLTRE';
select 'geniş|yaygın kelime|SOL';
EOS
)

export QT_QPA_PLATFORM=offscreen
echo "Yük (başta): $(cut -d' ' -f1-3 /proc/loadavg) (1/5/15 dk), $(nproc) işlemci; veritabanı $db"
"$build/bench/search/bench_arama_istemci" --kod "$kod" --sifre "$sifre" --tekrar "$tekrar" "${durumlar[@]}"
echo "Yük (sonda): $(cut -d' ' -f1-3 /proc/loadavg) (1/5/15 dk)"
