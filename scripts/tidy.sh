#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy (and tests/.clang-tidy for the tests), over every C++
# source of the game, its benchmarks and its tests, against the release build's compile commands. Any
# finding fails. Sources found clean by an earlier run and unchanged since are not checked again
# (scripts/tidy.py says how it knows).
# Arguments narrow it to sources under the paths given, for instance: scripts/tidy.sh src/save tests/save
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
[ -f "$build/compile_commands.json" ] || cmake --preset release >/dev/null
# The generated sources (Qt's moc and resources) must exist, since the sources include them.
cmake --build --preset release >/dev/null
exec scripts/tidy.py "$@"
