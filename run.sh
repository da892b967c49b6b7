#!/usr/bin/env bash
# Installs what is missing, builds the game and the project's own data (not the tests), and
# starts the game: in the data folder given among the arguments (the first argument that is
# an existing folder), or on the project's own location 1. The other arguments are the
# game's switches; -h or --help prints the usage and starts nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$root/build}

usage() {
  cat <<'TEXT'
usage: ./run.sh [DATA_FOLDER] [switches]

Installs the Debian packages the game needs, builds the game and the project's own data, and
starts the game. DATA_FOLDER is the folder that holds "resources.cfg" (with "plugins.cfg" and
"loc.cfg" beside it); without one the game starts on the project's own location 1.

switches (each may stand anywhere on the command line):
  -setup        the Settings dialog before the game starts (video mode, full screen, ...)
  -log          the logs ("game.log" and others) into the data folder, and on the terminal
  -info         frame rate, triangles and memory in the window title
  -nosfx        no sound
  -notex        white surfaces instead of the textures
  -lowvideomem  the low-quality settings for little video memory
  -screens      the middle mouse button saves a screenshot
  -record       records mouse and keyboard input to "game.env"
  -play         replays "game.env" instead of taking input
  -trace        writes the script trace "trace_01.txt" every frame
  -cheats       the game's debug keys
  -h, --help    this text (nothing is installed, built or started)
TEXT
}

data=""
switches=()
for arg in "$@"; do
  if [ "$arg" = "-h" ] || [ "$arg" = "--help" ]; then
    usage
    exit 0
  fi
done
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
if [ -z "$data" ]; then data="$build/loc1"; fi
cd "$data"
exec "$build/game" "${switches[@]}"
