#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_TESTS=OFF -DTAVOLIN_BENCHMARKS=OFF
cmake --build build -j"$(nproc)"
source scripts/headless.sh
build/tavolin/tavolin
