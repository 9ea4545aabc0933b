#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds a release build, then either starts
# Alkemo ("run") or runs the whole test suite ("test"): in the release build, then in a second
# build made with clang under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
action="${1:-run}"

packages=(g++ make cmake qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-extra
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DALKEMO_WERROR=ON >/dev/null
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
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
    # The sanitizer build: Debug compiles quickest and keeps the reports' lines exact; every
    # warning is an error here too. The tests get the sanitizer options from CTest.
    cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        -DALKEMO_SANITIZE=ON -DALKEMO_WERROR=ON >/dev/null
    cmake --build build-asan -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
