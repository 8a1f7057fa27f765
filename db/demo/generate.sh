#!/usr/bin/env bash
# Fills a freshly migrated company database with demo data: deterministic for a seed, and
# scalable (--scale 1: 10 000 products, the default demo; --scale 100: one million).
# Runs the numbered SQL files of this folder in order as the owner role, through the usual
# libpq environment (PGHOST, PGPORT, PGUSER, PGPASSWORD, PGDATABASE).
#
#   generate.sh [--scale N] [--seed S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scale=1; seed=20261213
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale=$2; shift ;;
    --seed) seed=$2; shift ;;
    *) echo "generate: unknown option $1" >&2; exit 1 ;;
  esac
  shift
done
[[ "$scale" =~ ^[0-9]+$ ]] && [ "$scale" -ge 1 ] || { echo "generate: --scale takes a whole number >= 1" >&2; exit 1; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "generate: --seed takes a whole number" >&2; exit 1; }
psql -X -q -v ON_ERROR_STOP=1 -c 'create table if not exists public.bayi_demo (
  dosya text primary key, yuklendi timestamptz not null default now())' >/dev/null
for f in "$here"/[0-9]*.sql; do
  name=$(basename "$f")
  # Files already loaded are skipped; the record is written in the file's own transaction.
  [ "$(echo "select count(*) from public.bayi_demo where dosya = :'name'" | psql -X -At -v name="$name")" = 0 ] || continue
  start=$(date +%s%N)
  { cat "$f"; printf '\ninsert into public.bayi_demo (dosya) values (%s);\n' "'$name'"; } |
    psql -X -q -1 -v ON_ERROR_STOP=1 -v scale="$scale" -v seed="$seed" >/dev/null
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  printf 'demo: %-28s %6d ms\n' "$(basename "$f")" "$ms"
done
