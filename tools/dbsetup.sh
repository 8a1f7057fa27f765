#!/usr/bin/env bash
# Creates a company database in a running private cluster (when missing), applies the
# migrations, and on first creation loads the demo data.
#
#   dbsetup.sh CLUSTER_DIR DBNAME [--demo] [--scale N] [--seed S] [--template NAME]
#
# With --template the database is copied from an existing one instead (tests).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; dbname=$2; shift 2
demo=0; scale=1; seed=20261213; template=""
while [ $# -gt 0 ]; do
  case "$1" in
    --demo) demo=1 ;;
    --scale) scale=$2; shift ;;
    --seed) seed=$2; shift ;;
    --template) template=$2; shift ;;
    *) echo "dbsetup: unknown option $1" >&2; exit 1 ;;
  esac
  shift
done
[[ "$dbname" =~ ^[a-z][a-z0-9_]*$ ]] || { echo "dbsetup: bad database name $dbname" >&2; exit 1; }

eval "$("$here/tools/pgcluster.sh" env "$dir")"
export PGHOST=$PGC_SOCK PGPORT=$PGC_PORT

exists=$(PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -At -d postgres \
  -c "select 1 from pg_database where datname = '$dbname'")
if [ -z "$exists" ]; then
  if [ -n "$template" ]; then
    PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -d postgres \
      -c "create database $dbname owner bayi_owner template $template"
  else
    PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -d postgres \
      -c "create database $dbname owner bayi_owner template template0 encoding 'UTF8' locale 'C.UTF-8' icu_locale 'tr-TR' locale_provider icu" 2>/dev/null \
    || PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -d postgres \
      -c "create database $dbname owner bayi_owner template template0 encoding 'UTF8'"
  fi
  # Rights on the database itself are not copied with a template: set them on every new one.
  # Nobody but the owner makes temporary tables (a client's temporary view could stand in for
  # a catalog view that a function reads).
  PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -d postgres <<EOS
alter database $dbname set timezone to 'Europe/Istanbul';
revoke all on database $dbname from public;
grant connect on database $dbname to bayi_client, bayi_erp;
alter role bayi_erp in database $dbname set search_path = erp;
EOS
fi
# Installations see only their own sessions and record no statement texts; the statistics views
# are closed to them all the same.
PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -d "$dbname" <<EOS
revoke select on pg_catalog.pg_stat_activity from public;
revoke execute on function pg_catalog.pg_stat_get_activity(integer) from public;
revoke execute on function pg_catalog.pg_stat_get_backend_activity(integer) from public;
grant select on pg_catalog.pg_stat_activity to bayi_owner;
grant execute on function pg_catalog.pg_stat_get_activity(integer) to bayi_owner;
-- Large objects are not used; no client stores megabytes in them before it logs in.
revoke execute on function pg_catalog.lo_create(oid), pg_catalog.lo_creat(integer),
  pg_catalog.lo_from_bytea(oid, bytea) from public;
EOS

export PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD PGDATABASE=$dbname
"$here/tools/migrate.sh" --quiet
# Demo data: every demo file not yet loaded into this database (each file runs in one
# transaction and is recorded in public.bayi_demo, so a later version adds its new files).
if [ $demo = 1 ]; then
  urunler=$(psql -X -At -c 'select count(*) from sirket.tb_stoksabit')
  kayit=$(psql -X -At -c "select to_regclass('public.bayi_demo') is not null")
  if [ "$urunler" = 0 ] || [ "$kayit" = t ]; then
    "$here/db/demo/generate.sh" --scale "$scale" --seed "$seed"
  else
    echo "dbsetup: $dbname holds demo data of an older version; to load the current demo data" >&2
    echo "dbsetup: drop it (dropdb $dbname as bayi_owner) and run this again" >&2
  fi
fi
# The demo settings name the cluster's ERP role as the ERP database's user; its password (kept
# in the settings the way the program reads it, Radix64) comes from this cluster's secrets,
# so that the ERP kernel and the ERP connection of the demo work. It goes to psql through the
# environment, not the command line.
if [ $demo = 1 ]; then
  PGC_ERP_PASSWORD=$PGC_ERP_PASSWORD psql -X -q -v ON_ERROR_STOP=1 <<'EOS'
\getenv erp_sifre PGC_ERP_PASSWORD
update sirket.tb_ayarlar
set vtsunucu_password = translate(rtrim(encode(convert_to(:'erp_sifre', 'LATIN1'), 'base64'), '='),
                                  'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/',
                                  '5sOFxVBzJcmZdeEA9CpRGSlPfgNYvkhL_Qi84H2Wot6j03qrKD-17wTnbUyXuIMa')
where vtsunucu_user = 'bayi_erp';
EOS
fi
