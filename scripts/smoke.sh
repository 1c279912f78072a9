#!/usr/bin/env bash
# Starts the real program under Xvfb, lets it show its first screen, saves a picture of the window
# to build/release/artifacts/smoke.png and checks that it ran and quit cleanly, logging no warning.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$PWD/build/release/artifacts"
program=build/release/zivarevovazo
mkdir -p "$out"
rm -f "$out/smoke.png" "$out/smoke.log"

# A session of its own: fresh data and cache folders, and the private runtime folder that a desktop
# session has (Qt warns without one).
export XDG_DATA_HOME="$out/smoke-data" XDG_CACHE_HOME="$out/smoke-cache"
rm -rf "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Qt's own messages carry their kind, so that a warning cannot pass for a line of the game's log.
export QT_MESSAGE_PATTERN='%{if-warning}qt-warning: %{endif}%{if-critical}qt-critical: %{endif}%{if-fatal}qt-fatal: %{endif}%{message}'
unset QT_QPA_PLATFORM

shown="$out/smoke.log"  # the log that a failure shows
fail() {
  echo "smoke: $*" >&2
  if [ -s "$shown" ]; then
    echo "--- what the program printed ($shown):" >&2
    cat "$shown" >&2
  fi
  exit 1
}

[ -x "$program" ] || fail "$program is not built"
status=0
timeout 120 xvfb-run -a -s "-screen 0 810x1440x24" \
  "$program" --screenshot "$out/smoke.png" --quit-after 3 >"$out/smoke.log" 2>&1 || status=$?
((status != 124)) || fail "the program did not quit within 120 seconds"
((status == 0)) || fail "the program ended with status $status"
if grep -qiE '(^qt-(warning|critical|fatal): )|warning|error' "$out/smoke.log"; then
  fail "the program logged warnings or errors"
fi
# The tunes are embedded: the audio manager finds every clip it asks for.
if grep -q '^No sound clip' "$out/smoke.log"; then
  fail "the program is missing sound clips"
fi
[ -s "$out/smoke.png" ] || fail "the program saved no picture to $out/smoke.png (it takes --screenshot FILE --quit-after SECONDS)"
# A picture of one flat colour means that nothing was drawn.
spread=$(convert "$out/smoke.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the picture is blank (one flat colour)"
echo "smoke: the program started, drew $out/smoke.png ($(identify -format '%wx%h' "$out/smoke.png")) and quit"

# A second copy on the same data folder says so and ends, leaving the folder as it was. The first copy
# holds the folder long enough for the second to start on a busy machine: its quit is counted from the
# moment it holds the lock, and the second is started only once the lock is there.
shown="$out/smoke-second.log"
xvfb-run -a -s "-screen 0 810x1440x24" "$program" --quit-after 10 >"$out/smoke-first.log" 2>&1 &
first=$!
for _ in $(seq 600); do
  [ -e "$XDG_DATA_HOME/zivarevovazo/instance.lock" ] && break
  kill -0 "$first" 2>/dev/null || break
  sleep 0.1
done
if [ ! -e "$XDG_DATA_HOME/zivarevovazo/instance.lock" ]; then
  shown="$out/smoke-first.log"
  kill "$first" 2>/dev/null || true
  fail "the first copy ended or took no lock on its data folder within 60 seconds"
fi
before=$(cd "$XDG_DATA_HOME" && find . -printf '%p %s %T@\n' | sort)
status=0
timeout 60 xvfb-run -a -s "-screen 0 810x1440x24" "$program" >"$out/smoke-second.log" 2>&1 || status=$?
after=$(cd "$XDG_DATA_HOME" && find . -printf '%p %s %T@\n' | sort)
firstStatus=0
wait "$first" || firstStatus=$?
((firstStatus == 0)) || fail "the first copy ended with status $firstStatus"
((status == 1)) || fail "a second copy ended with status $status, not 1"
grep -q "already running" "$out/smoke-second.log" || fail "a second copy did not say that one runs already"
[ "$before" = "$after" ] || fail "a second copy changed the data folder"
echo "smoke: a second copy said \"$(head -1 "$out/smoke-second.log")\" and ended"
