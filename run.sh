#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: on the project's demo data,
# or on a data folder given as the first argument. Further arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
data="$build/demo"
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then data=$(cd "$1" && pwd); shift; fi
cd "$data"
exec "$build/game" "$@"
