#!/usr/bin/env bash
# The tests' private PostgreSQL cluster (a CTest fixture).
#   pg_fixture.sh start BUILD_DIR   start the cluster and build the template database
#                                    "bayi_sablon" from the migrations
#   pg_fixture.sh stop BUILD_DIR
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
esac
