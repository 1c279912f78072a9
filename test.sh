#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound device.
# Extra arguments go to ctest, for instance: ./test.sh -L fight
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# The Qt tests draw offscreen, also while the build lists them, and want the private runtime folder
# that a desktop session has.
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
cmake --preset release >/dev/null
# Every core by default; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL, which cmake and ctest read
# themselves, set fewer.
cmake --build --preset release
ctest --preset release -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
