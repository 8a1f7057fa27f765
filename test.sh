#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/deps.sh"
"$here/tools/build.sh"
cd "$here/build"
ctest --output-on-failure -j "$(nproc)" "$@"
