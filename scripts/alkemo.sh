#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds a release build, then either starts
# Alkemo ("run") or runs the whole test suite and then the .deb check ("test").
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
action="${1:-run}"

packages=(g++ make cmake qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-extra
          xvfb xdotool xclip libx11-dev dpkg-dev desktop-file-utils appstream libglib2.0-bin python3)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

case "$action" in
run)
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        exec ./build/alkemo
    fi
    picture="$here/build/alkemo-window.png"
    ./build/alkemo -platform offscreen --snapshot "$picture" >/dev/null
    echo "No display here: the window was drawn to $picture"
    ;;
test)
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    bash "$here/scripts/check-package.sh"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
