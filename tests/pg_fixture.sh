#!/usr/bin/env bash
# The tests' private PostgreSQL cluster (a CTest fixture).
#   pg_fixture.sh start BUILD_DIR   start the cluster and build the template database
#                                    "bayi_sablon" from the migrations
#   pg_fixture.sh stop BUILD_DIR
#   pg_fixture.sh ayri-start BUILD_DIR    a second cluster for the tests that restart their
#                                         server, with a copy of the template (needs "start")
#   pg_fixture.sh ayri-restart BUILD_DIR  a fast restart of that cluster, as after an update
#   pg_fixture.sh ayri-stop BUILD_DIR
# The connection data go to BUILD_DIR/testpg.env for the tests to read.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cmd=$1; build=$(cd "$2" && pwd)
if [ "$(id -u)" = 0 ]; then
  # The cluster runs as postgres, who must reach its folder: not below a private build folder.
  dir=/tmp/bayi-testpg-$(echo "$build" | md5sum | cut -c1-8)
else
  dir=$build/testpg
fi
dir2=${dir}-ayri
case "$cmd" in
  start)
    PGC_FSYNC=off "$here/tools/pgcluster.sh" start "$dir" "${BAYI_TEST_PG_PORT:-54339}"
    eval "$("$here/tools/pgcluster.sh" env "$dir")"
    # The template is rebuilt on every run so that it always matches the migrations.
    PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD \
      psql -X -q -d postgres -c "drop database if exists bayi_sablon with (force)"
    "$here/tools/dbsetup.sh" "$dir" bayi_sablon
    PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=bayi_owner PGPASSWORD=$PGC_OWNER_PASSWORD \
      psql -X -q -v ON_ERROR_STOP=1 -d bayi_sablon -f "$here/tests/fixtures/test_oturum.sql"
    umask 077
    "$here/tools/pgcluster.sh" env "$dir" > "$build/testpg.env"
    echo "PGC_DIR=$dir" >> "$build/testpg.env"
    echo "PGC_TEMPLATE=bayi_sablon" >> "$build/testpg.env"
    ;;
  stop)
    "$here/tools/pgcluster.sh" stop "$dir"
    ;;
  ayri-start)
    PGC_FSYNC=off "$here/tools/pgcluster.sh" start "$dir2" "${BAYI_TEST_PG_PORT2:-54338}"
    eval "$("$here/tools/pgcluster.sh" env "$dir")"
    src_sock=$PGC_SOCK src_port=$PGC_PORT src_pw=$PGC_SUPER_PASSWORD
    eval "$("$here/tools/pgcluster.sh" env "$dir2")"
    export PGHOST=$PGC_SOCK PGPORT=$PGC_PORT PGUSER=postgres PGPASSWORD=$PGC_SUPER_PASSWORD
    psql -X -q -v ON_ERROR_STOP=1 -d postgres \
      -c "drop database if exists bayi_sablon with (force)" \
      -c "create database bayi_sablon owner bayi_owner template template0 encoding 'UTF8'"
    # The template of the shared cluster, copied whole (quicker than running the migrations).
    PGHOST=$src_sock PGPORT=$src_port PGPASSWORD=$src_pw pg_dump -Fc -d bayi_sablon \
      | pg_restore --exit-on-error -d bayi_sablon
    umask 077
    "$here/tools/pgcluster.sh" env "$dir2" > "$build/testpg2.env"
    echo "PGC_DIR=$dir2" >> "$build/testpg2.env"
    echo "PGC_TEMPLATE=bayi_sablon" >> "$build/testpg2.env"
    ;;
  ayri-restart)
    "$here/tools/pgcluster.sh" stop "$dir2"
    "$here/tools/pgcluster.sh" start "$dir2"
    ;;
  ayri-stop)
    "$here/tools/pgcluster.sh" stop "$dir2"
    ;;
esac
