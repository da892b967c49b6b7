#!/usr/bin/env bash
# Installs what is missing (the packages of the game and of the tests), builds, and runs the
# whole test suite through ctest; then builds the sanitizer tree (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, with the libFuzzer targets) and runs the whole suite there too,
# the fuzzers included. KRO_SANITIZE_RUN=0 skips the second run.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" --tests
build=${BUILD_DIR:-$root/build}
# A tree that ./run.sh configured before the test packages were there looks for them again.
if [ -f "$build/CMakeCache.txt" ]; then cmake -S "$root" -B "$build" >/dev/null; fi
"$root/scripts/build.sh"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" ${CTEST_ARGS:-})
if [ "${KRO_SANITIZE_RUN:-1}" != 0 ]; then
  san=${SAN_BUILD_DIR:-$root/build-san}
  BUILD_DIR="$san" CC=clang CXX=clang++ CMAKE_ARGS="-DKRO_SANITIZE=ON -DKRO_FUZZ=ON -DKRO_BENCH=OFF" \
    "$root/scripts/build.sh"
  (cd "$san" && ctest --output-on-failure -j "$(nproc)" ${CTEST_ARGS:-})
fi
