#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every C++ source of the game and of its
# benchmarks, against the release build's compile commands. Any finding fails. The tests are not held
# to it yet.
# Arguments narrow it to files whose path matches one of them, for instance: scripts/tidy.sh src/save
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
[ -f "$build/compile_commands.json" ] || cmake --preset release >/dev/null
# The generated sources (Qt's moc and resources) must exist, since the sources include them.
cmake --build --preset release >/dev/null

pattern="^$PWD/(src|bench)/.*\\.cpp\$"
if (($#)); then
  pattern="^$PWD/($(IFS='|'; echo "$*")).*\\.cpp\$"
fi
files=$(grep -oE '"file": "[^"]+"' "$build/compile_commands.json" | sed -E 's/"file": "(.*)"/\1/' | sort -u |
  grep -cE "$pattern" || true)
((files)) || { echo "clang-tidy: no source matches $pattern" >&2; exit 1; }
jobs="${ZV_TIDY_JOBS:-$(nproc)}"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
started=$SECONDS
status=0
run-clang-tidy -quiet -p "$build" -j "$jobs" "$pattern" >"$out" 2>&1 || status=$?
# A header is reported once for every source that includes it, and under the path it was found by.
findings=$(sed -E 's/\x1b\[[0-9;]*m//g' "$out" | grep -E '(warning|error): .*\[[a-z0-9,.-]+\]$' | sed -E "s#^$PWD/($build/include/[^/]+/)?#src/#; s#^src/(src|tests|bench)/#\\1/#" | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "clang-tidy: $(wc -l <<<"$findings") findings in $files sources, in $((SECONDS - started))s" >&2
  exit 1
fi
if ((status != 0)); then
  cat "$out" >&2
  echo "clang-tidy failed without a finding to show" >&2
  exit 1
fi
echo "clang-tidy: no findings in $files sources, in $((SECONDS - started))s"
