#!/usr/bin/env bash
# Installs what is missing, builds the game and its demo data (not the tests), and starts
# the game: in the data folder given among the arguments (the first argument that is an
# existing folder), or on the project's demo data. The other arguments are the game's
# switches.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$root/build}
data=""
switches=()
for arg in "$@"; do
  if [ -z "$data" ] && [ -d "$arg" ]; then
    data=$(cd "$arg" && pwd)
  elif [ "${arg#-}" != "$arg" ]; then
    switches+=("$arg")
  elif [ -d "$arg" ]; then
    echo "run.sh: $arg: a second data folder (the game reads one, here $data)" >&2
    exit 2
  elif [ -e "$arg" ]; then
    echo "run.sh: $arg is not a folder: give the folder that holds your copy of the game's data" >&2
    exit 2
  else
    echo "run.sh: no such folder: $arg (give the folder that holds your copy of the game's data)" >&2
    exit 2
  fi
done
"$root/scripts/setup.sh"
"$root/scripts/build.sh" game datakit_generate
if [ -z "$data" ]; then data="$build/demo"; fi
cd "$data"
exec "$build/game" "${switches[@]}"
