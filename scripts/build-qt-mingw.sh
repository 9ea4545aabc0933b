#!/usr/bin/env bash
# build-qt-mingw.sh WORKDIR OUT.tar.xz: builds the toolchain of the Windows build, a static Qt
# 6.4.2 for 64-bit Windows (Core, Gui, Widgets, Svg; Test, Xml and Concurrent come along) made
# with Debian's mingw-w64 cross compiler, and packs it as OUT.tar.xz, which unpacks into qt6-mingw/
# and may be unpacked anywhere. On Debian 12 as root, about an hour on two cores. WORKDIR holds the
# sources (scripts/qt-sources.sh), the build folders and the installed Qt (WORKDIR/qt6-mingw, a
# few GB in all); a run cut short goes on from there.
#
# scripts/toolchain.sh runs it when the Windows build finds no toolchain (scripts/windows-build.sh).
# No network, SQL, D-Bus, printing or OpenGL: Alkemo needs none of them. Debian's original qtbase
# archive lacks the Wintab header, so tablet (pen) events are off; mouse and touch work as usual.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 2 ] || { echo "usage: build-qt-mingw.sh WORKDIR OUT.tar.xz" >&2; exit 2; }
work="$(mkdir -p "$1" && cd "$1" && pwd)"
out="$(mkdir -p "$(dirname "$2")" && cd "$(dirname "$2")" && pwd)/$(basename "$2")"
prefix="$work/qt6-mingw"

bash "$here/scripts/install-packages.sh" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    mingw-w64-tools ninja-build cmake perl xz-utils qt6-base-dev qt6-base-dev-tools
bash "$here/scripts/qt-sources.sh" "$work"
cd "$work"

cat >mingw.cmake <<'TC'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
TC

# The compiles run at the lowest priority: the machine stays usable for the hour they take.
mkdir -p build-base
(cd build-base && nice -n 19 ../qtbase-everywhere-src-6.4.2/configure -prefix "$prefix" -static -release \
    -opensource -confirm-license -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests \
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport -no-opengl \
    -no-feature-vulkan -no-feature-tabletevent \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion \
    -- -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=/build/qt6" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=/build/qt6" \
    && nice -n 19 cmake --build . --parallel "$(nproc)" && cmake --install .)

mkdir -p build-svg
(cd build-svg && nice -n 19 "$prefix/bin/qt-cmake" -G Ninja ../qtsvg-everywhere-src-6.4.2 \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    && nice -n 19 cmake --build . --parallel "$(nproc)" && cmake --install .)

# Relocatable: the cross toolchain file travels inside it, and the work folder's name is nowhere
# in it (only in QtBuildInternalsExtra.cmake, for building further Qt modules, and in
# bin/target_qt.conf does an installed path remain, as /build/qt6/qt6-mingw).
grep -rlF --exclude="*.a" "$work" "$prefix" | while read -r f; do sed -i "s#$work#/build/qt6#g" "$f"; done
cp mingw.cmake "$prefix/lib/cmake/Qt6/mingw-w64.toolchain.cmake"
sed -i "s#set(__qt_initially_configured_toolchain_file \".*\")#set(__qt_initially_configured_toolchain_file \"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64.toolchain.cmake\")#" \
    "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"

# Written under another name first, so that a run cut short leaves no archive behind.
tar -C "$work" -cf - qt6-mingw | xz -T0 -6 >"$out.part"
mv "$out.part" "$out"
echo "build-qt-mingw: Qt for Windows (static) packed as $out"
