#!/usr/bin/env bash
# Applies the ordered migration files of db/erp and db/company to one database, each file in
# its own transaction, and records what has run in public.bayi_goc so that nothing runs twice.
# Connection: the usual libpq environment (PGHOST, PGPORT, PGUSER, PGPASSWORD, PGDATABASE),
# as the owner role.
#
#   migrate.sh [--quiet]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
quiet=0
[ "${1:-}" = "--quiet" ] && quiet=1

psqlq() { psql -X -q -v ON_ERROR_STOP=1 "$@"; }

psqlq -c "create table if not exists public.bayi_goc (
  klasor text not null, dosya text not null, ozet text not null,
  uygulandi timestamptz not null default now(), primary key (klasor, dosya))" >/dev/null

declare -A done
while IFS='|' read -r key sum; do
  [ -n "$key" ] && done[$key]=$sum
done < <(psqlq -At -c "select klasor || '/' || dosya || '|' || ozet from public.bayi_goc")

applied=0
for folder in erp company; do
  for file in "$here/db/$folder"/[0-9]*.sql; do
    [ -e "$file" ] || continue
    name=$(basename "$file")
    sum=$(md5sum "$file" | cut -d' ' -f1)
    if [ -n "${done[$folder/$name]:-}" ]; then
      if [ "${done[$folder/$name]}" != "$sum" ]; then
        echo "migrate: warning: db/$folder/$name changed after it was applied; write a new file instead" >&2
      fi
      continue
    fi
    [ $quiet = 1 ] || echo "migrate: db/$folder/$name"
    if ! psqlq -1 -f "$file" \
         -c "insert into public.bayi_goc (klasor, dosya, ozet) values ('$folder', '$name', '$sum')" >/dev/null; then
      echo "migrate: db/$folder/$name failed; nothing of it was applied" >&2
      exit 1
    fi
    applied=$((applied + 1))
  done
done
[ $quiet = 1 ] || echo "migrate: $applied file(s) applied"
