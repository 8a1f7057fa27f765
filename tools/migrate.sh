#!/usr/bin/env bash
# Brings one database up to the files of db/erp and db/company, and records what has run in
# public.bayi_goc.
#
# 1. Numbered migrations (db/erp/NNNN_*.sql, then db/company/NNNN_*.sql): tables, columns,
#    indexes, data moves, drops. Each runs once, in its own transaction; an applied file is
#    never edited.
# 2. Object files (db/*/objects/**/*.sql): every function, view, trigger function and policy
#    set, one object per file, holding its current text. Files that are new or changed since
#    they were last applied run again (all of them after any numbered migration ran), in path
#    order, together in one transaction.
#
# Connection: the usual libpq environment (PGHOST, PGPORT, PGUSER, PGPASSWORD, PGDATABASE),
# as the owner role.
#
#   migrate.sh [--quiet]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
quiet=0
[ "${1:-}" = "--quiet" ] && quiet=1

say() { [ $quiet = 1 ] || echo "migrate: $*"; }
psqlq() { PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" psql -X -q -v ON_ERROR_STOP=1 "$@"; }
checksum() { md5sum "$1" | cut -d' ' -f1; }

psqlq -c "create table if not exists public.bayi_goc (
  klasor text not null, dosya text not null, ozet text not null,
  uygulandi timestamptz not null default now(), primary key (klasor, dosya))" >/dev/null

declare -A done
while IFS='|' read -r key sum; do
  [ -n "$key" ] && done[$key]=$sum
done < <(psqlq -At -c "select klasor || '/' || dosya || '|' || ozet from public.bayi_goc")

# --- numbered migrations ---------------------------------------------------------------------
applied=0
for folder in erp company; do
  for file in "$here/db/$folder"/[0-9]*.sql; do
    [ -e "$file" ] || continue
    name=$(basename "$file")
    sum=$(checksum "$file")
    if [ -n "${done[$folder/$name]:-}" ]; then
      if [ "${done[$folder/$name]}" != "$sum" ]; then
        echo "migrate: warning: db/$folder/$name changed after it was applied; write a new file instead" >&2
      fi
      continue
    fi
    say "db/$folder/$name"
    if ! psqlq -1 -f "$file" \
         -c "insert into public.bayi_goc (klasor, dosya, ozet) values ('$folder', '$name', '$sum')" >/dev/null; then
      echo "migrate: db/$folder/$name failed; nothing of it was applied" >&2
      exit 1
    fi
    applied=$((applied + 1))
  done
done
say "$applied migration(s) applied"

# --- object files ----------------------------------------------------------------------------
# Path order, so that an area's numbered folder prefix decides what comes first; SQL function
# bodies are checked when they run, not when they are created, so functions may call each other
# across files.
script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  echo "set check_function_bodies = off;"
  echo "set client_min_messages = warning;"
} > "$script"
objects=0
while IFS= read -r file; do
  rel=${file#"$here/db/"}
  sum=$(checksum "$file")
  if [ $applied = 0 ] && [ "${done[objects/$rel]:-}" = "$sum" ]; then
    continue
  fi
  say "db/$rel"
  printf '\\echo migrate-object %s\n\\i %s\n' "$rel" "$file" >> "$script"
  printf "insert into public.bayi_goc (klasor, dosya, ozet) values ('objects', '%s', '%s')
  on conflict (klasor, dosya) do update set ozet = excluded.ozet, uygulandi = now();\n" "$rel" "$sum" >> "$script"
  objects=$((objects + 1))
done < <(find "$here/db/company/objects" "$here/db/erp/objects" -name '*.sql' -type f 2>/dev/null | LC_ALL=C sort)

if [ $objects -gt 0 ]; then
  if ! out=$(psqlq -1 -f "$script" 2>&1); then
    failed=$(printf '%s\n' "$out" | grep '^migrate-object ' | tail -n 1 | cut -d' ' -f2-)
    printf '%s\n' "$out" | grep -v '^migrate-object ' >&2
    echo "migrate: object file db/${failed:-?} failed; no object file was applied" >&2
    exit 1
  fi
fi
say "$objects object file(s) applied"
