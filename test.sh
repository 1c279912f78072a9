#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound device.
# Extra arguments go to ctest, for instance: ./test.sh -L fight
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
ctest --preset release -j"$(nproc)" "$@"
