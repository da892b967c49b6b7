#!/usr/bin/env bash
# Installs what is missing (the packages of the game and of the tests), builds, and runs the
# whole test suite through ctest; while that suite runs, builds the sanitizer tree (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, with the libFuzzer targets), at a lower
# priority, and then runs the whole suite there too, the fuzzers included. Each suite's output
# is printed when it ends. KRO_SANITIZE_RUN=0 skips the sanitizer tree.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" --tests
build=${BUILD_DIR:-$root/build}
# A tree that ./run.sh configured before the test packages were there looks for them again.
if [ -f "$build/CMakeCache.txt" ]; then cmake -S "$root" -B "$build" >/dev/null; fi
"$root/scripts/build.sh"
jobs=$(nproc)
if [ "${KRO_SANITIZE_RUN:-1}" = 0 ]; then
  cd "$build" && exec ctest --output-on-failure -j "$jobs" ${CTEST_ARGS:-}
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
san=${SAN_BUILD_DIR:-$root/build-san}
echo "test.sh: the plain suite runs in $build while the sanitizer tree builds in $san; their outputs follow"
(cd "$build" && ctest --output-on-failure -j "$jobs" ${CTEST_ARGS:-}) >"$logs/plain" 2>&1 &
plain=$!
(
  # The data kit's generator is a build tool, not instrumented: the plain tree's writes this
  # tree's data too.
  BUILD_DIR="$san" CC=clang CXX=clang++ \
    CMAKE_ARGS="-DKRO_SANITIZE=ON -DKRO_FUZZ=ON -DKRO_BENCH=OFF -DKRO_DATAKIT_EXECUTABLE=$build/tools/datakit/kro_datakit" \
    nice -n 10 "$root/scripts/build.sh"
  cd "$san" && ctest --output-on-failure -j "$jobs" ${CTEST_ARGS:-}
) >"$logs/san" 2>&1 &
sanitized=$!
# The sanitizer tree builds at a lower priority only while the plain suite runs: on a machine
# that other work keeps busy, a build left at nice 10 gets a tenth of the share of each busy
# process. Raising a priority again takes root (./test.sh runs apt-get as root anyway);
# elsewhere the build keeps its lower one.
renice_tree() {
  local p
  for p in "$@"; do
    renice -n 0 -p "$p" >/dev/null 2>&1 || true
    renice_tree $(pgrep -P "$p")
  done
}
plain_status=0
wait "$plain" || plain_status=$?
renice_tree "$sanitized"
echo "=== the plain suite ($build)"
cat "$logs/plain"
san_status=0
wait "$sanitized" || san_status=$?
echo "=== the sanitizer tree: its build and its suite ($san)"
cat "$logs/san"
if [ "$plain_status" -ne 0 ] || [ "$san_status" -ne 0 ]; then
  echo "test.sh: failed (the plain suite: status $plain_status; the sanitizer tree: status $san_status)" >&2
  exit 1
fi
