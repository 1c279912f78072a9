#!/usr/bin/env bash
# Starts the real program under Xvfb, lets it show its first screen, saves a picture of the window
# to build/release/artifacts/smoke.png and checks that it ran and quit cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/release/artifacts
mkdir -p "$out"
export XDG_DATA_HOME="$out/smoke-data" XDG_CACHE_HOME="$out/smoke-cache"
rm -rf "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
xvfb-run -a -s "-screen 0 810x1440x24" \
  build/release/zivarevovazo --screenshot "$out/smoke.png" --quit-after 3 >"$out/smoke.log" 2>&1 || {
  cat "$out/smoke.log"
  exit 1
}
if grep -qiE 'warning|error' "$out/smoke.log"; then
  cat "$out/smoke.log"
  echo "The program logged warnings or errors." >&2
  exit 1
fi
test -s "$out/smoke.png"
echo "smoke: the program started, drew $out/smoke.png and quit"
