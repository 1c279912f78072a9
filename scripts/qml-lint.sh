#!/usr/bin/env bash
# Lints every QML file; warnings fail.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.qml')
((${#files[@]})) || exit 0
/usr/lib/qt6/bin/qmllint -I build/release/src/app "${files[@]}"
