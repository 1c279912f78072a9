#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display to show the game on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Start it from a desktop session, or under Xvfb: xvfb-run -s '-screen 0 810x1440x24' ./run.sh" >&2
  if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run comes with the packages that scripts/setup.sh (or ./test.sh) installs." >&2
  fi
  exit 1
fi
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/zivarevovazo "$@"
