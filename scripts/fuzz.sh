#!/usr/bin/env bash
# Fuzzes one target (image, topten or url; default image) with libFuzzer for a while (seconds,
# default 300), starting from its committed corpus; new inputs that reach new code are merged
# back into it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-image}
seconds=${2:-300}
bash scripts/install-deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_FUZZ=ON \
  -DTAVOLIN_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target "fuzz_$target" -j"$(nproc)"
corpus=tests/fuzz/corpus/$target
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
build-fuzz/tests/fuzz/"fuzz_$target" "$found" "$corpus" -max_total_time="$seconds" -max_len=4096 \
  -rss_limit_mb=2048 -fork="$(( ($(nproc) + 1) / 2 ))" -ignore_crashes=1 -ignore_ooms=1 \
  -ignore_timeouts=1 -artifact_prefix=build-fuzz/ 2>&1 |
  grep -E "DONE|crash|ERROR|SUMMARY" | tail -20 || true
build-fuzz/tests/fuzz/"fuzz_$target" -merge=1 "$corpus" "$found" >/dev/null 2>&1
# Each input that crashed, ran out of memory or hung is left in build-fuzz/ to be looked at.
! compgen -G "build-fuzz/crash-*" >/dev/null && ! compgen -G "build-fuzz/oom-*" >/dev/null &&
  ! compgen -G "build-fuzz/timeout-*" >/dev/null
