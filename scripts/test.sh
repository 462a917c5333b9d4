#!/usr/bin/env bash
# Installs what the tests need, builds the game twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test of both builds headless; the sound tests,
# whose refill thread, audio callback and main thread share buffers, also run under
# ThreadSanitizer in a third build of those tests alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVOLIN_SANITIZE=ON -DTAVOLIN_TESTS=ON -DTAVOLIN_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_TESTS=ON -DTAVOLIN_BENCHMARKS=ON
cmake --build build -j"$jobs"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_TSAN=ON -DTAVOLIN_BENCHMARKS=OFF
cmake --build build-tsan -j"$jobs" --target sound_tests

source scripts/headless.sh
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== tests with sanitizers"
(cd build-asan && ctest --output-on-failure -j"$jobs")
echo "== sound tests with ThreadSanitizer"
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j"$jobs" -L sound)
echo "== tests"
cd build && ctest --output-on-failure -j"$jobs"
