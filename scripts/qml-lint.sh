#!/usr/bin/env bash
# Lints every QML file through its module's lint target (which knows the module's imports); warnings
# fail. A QML file that belongs to no module is reported, since nothing would check it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.qml')
((${#files[@]})) || exit 0
build=build/release
[ -f "$build/build.ninja" ] || cmake --preset release >/dev/null
cmake --build "$build" --target all_qmllint

linted=$(ninja -C "$build" -t commands all_qmllint)
missing=0
for f in "${files[@]}"; do
  if ! grep -qF "$PWD/$f" <<<"$linted"; then
    echo "qml-lint: $f belongs to no QML module, so nothing lints it" >&2
    missing=1
  fi
done
((missing == 0))

# House rules: colours and fonts come from the theme alone, and a file's root object is `root`.
if grep -nE '"#[0-9A-Fa-f]{3,8}"|font\.family: *"|Qt\.(rgba|hsla|hsva)\(' "${files[@]}" | grep -v '/Theme\.qml:'; then
  echo "qml-lint: colours and fonts belong in Theme.qml" >&2
  exit 1
fi
for f in "${files[@]}"; do
  if [ "$(grep -m1 -oE '^\s*id: *[A-Za-z_]+' "$f" | tr -d ' ')" != "id:root" ]; then
    echo "qml-lint: $f: the root object's id must be root" >&2
    missing=1
  fi
done
((missing == 0))
echo "qml-lint: ${#files[@]} QML files clean"
