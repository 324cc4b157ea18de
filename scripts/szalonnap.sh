#!/usr/bin/env bash
# Runs a salon's whole day through the real program under Xvfb
# (tests/app/test_szalonnap.cpp) on a private MariaDB server of its own and
# keeps a picture of every window met, numbered in the order of the day.
#
#   scripts/szalonnap.sh [FOLDER]     pictures into FOLDER (default build/szalonnap)
#
# Builds the test first; needs xvfb-run (xvfb, xauth) and, for the report
# checks, pdftotext (poppler-utils), which scripts/install-deps.sh installs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
kepek=${1:-$build/szalonnap}

"$here/scripts/build.sh" test_app_szalonnap vexlof_schema

srv=$(mktemp -d /tmp/vexlof-szalonnap.XXXXXX)
runtime=$(mktemp -d /tmp/vexlof-runtime.XXXXXX)
chmod 700 "$runtime"
stop() {
  "$here/scripts/mariadb-private.sh" stop "$srv" >/dev/null 2>&1 || true
  rm -rf "$srv" "$runtime"
}
trap stop EXIT
"$here/scripts/mariadb-private.sh" start "$srv" --fresh --fast >/dev/null

# Only the pictures of an earlier day go: the folder may hold other files.
mkdir -p "$kepek"
rm -f "$kepek"/[0-9][0-9]_*.png

cd "$build/tests/app"
env XDG_RUNTIME_DIR="$runtime" \
  VEXLOF_SOURCE_DIR="$here" \
  VEXLOF_SCHEMA="$build/sql/vexlof.sql" \
  VEXLOF_DEMO="$here/sql/demo.sql" \
  VEXLOF_TESTDB_DIR="$srv" \
  VEXLOF_KEPEK="$kepek" \
  LC_ALL=C.UTF-8 \
  QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" ./test_app_szalonnap
echo "Pictures of the day: $kepek"
