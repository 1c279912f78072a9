#!/usr/bin/env bash
# Builds and runs the benchmarks. Extra arguments go to Google Benchmark (--benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zv_bench
exec build/release/bench/zv_bench "$@"
