#!/usr/bin/env bash
# Installs what the build needs and is missing: Debian packages (through sudo when not root) and the
# icon set. When everything is present it installs nothing and needs no network.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ ccache mold pkg-config git
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtmultimedia
  nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-vollkorn fonts-cabin fonts-dejavu-core fonts-symbola
  clang-format clang-tidy xvfb xauth xdotool x11-apps imagemagick libgl1-mesa-dri dbus-daemon
  # Shared pictures, fight logs and mail links open in the desktop's own programs through xdg-open.
  xdg-utils
)
# Node.js may come from elsewhere than Debian (its own npm then conflicts with Debian's): ask for it only
# when the command is missing.
if ! command -v npm >/dev/null; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ ! -f node_modules/@iconify-json/game-icons/icons.json ]; then
  echo "Installing the icon set"
  npm ci --no-audit --no-fund --omit-lockfile-registry-resolved
fi
