#!/usr/bin/env bash
# build-qt-wasm.sh WORKDIR OUT.tar.xz: builds the toolchain of the browser build, a static,
# single-threaded Qt 6.4.2 for WebAssembly (Core, Gui, OpenGL, Widgets, Svg) made with Debian's own
# emscripten 3.1.6 (clang/lld 14, binaryen; Qt 6.4 asks for 3.1.14, which Debian lacks: configure
# only warns), and packs it as OUT.tar.xz, which unpacks into qt6-wasm/ and may be unpacked
# anywhere. On Debian 12 as root, about 45 minutes on two cores. WORKDIR holds the sources
# (scripts/qt-sources.sh), the build folders and the installed Qt (WORKDIR/qt6-wasm).
#
# Qt for WebAssembly draws through WebGL, so OpenGL (ES 2/3 = WebGL 1/2) stays on; no network, SQL,
# D-Bus, printing, threads, Test, Xml, Concurrent or JPEG. A program is built with it by
#   qt6-wasm/bin/qt-cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
#       -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
# with emscripten installed and Debian's python3 and node first in PATH (see below).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 2 ] || { echo "usage: build-qt-wasm.sh WORKDIR OUT.tar.xz" >&2; exit 2; }
work="$(mkdir -p "$1" && cd "$1" && pwd)"
out="$(mkdir -p "$(dirname "$2")" && cd "$(dirname "$2")" && pwd)/$(basename "$2")"
prefix="$work/qt6-wasm"

bash "$here/scripts/install-packages.sh" emscripten ninja-build cmake perl xz-utils qt6-base-dev qt6-base-dev-tools
bash "$here/scripts/qt-sources.sh" "$work"
cd "$work"

# Debian's emcc is a shell wrapper that runs `python3 /usr/share/emscripten/emcc.py` from PATH,
# and runs its JavaScript tools with /usr/bin/node, which must find Debian's node-acorn in
# /usr/share/nodejs. A python3 or node other than Debian's (pyenv, nodesource) breaks that: put
# Debian's first and point NODE_PATH at Debian's node modules. EMSDK must not be set (no emsdk).
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
export NODE_PATH=/usr/share/nodejs
unset EMSDK
emtc=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Qt 6.4 finds emscripten only through an emsdk checkout ($EMSDK/.emscripten, $EMSDK/<root>/emcc)
# and refuses to configure without EMSDK. Debian's emscripten lives in /usr/share/emscripten with
# emcc in PATH: teach Qt's helpers that layout when EMSDK is unset (they are installed too, so
# programs built with the installed Qt need no EMSDK either).
h=qtbase-everywhere-src-6.4.2/cmake/QtPublicWasmToolchainHelpers.cmake
if ! grep -q 'Debian: emscripten' "$h"; then
    perl -0pi -e '
s/(function\(__qt_internal_get_emroot_path_suffix_from_emsdk_env out_var\)\n)/$1    if(NOT DEFINED ENV{EMSDK}) # Debian: emscripten in \/usr\/share\/emscripten, emcc in PATH\n        set(\${out_var} "" PARENT_SCOPE)\n        return()\n    endif()\n/;
s/(function\(__qt_internal_get_emscripten_cmake_toolchain_file_path_from_emsdk_env emroot_path out_var\)\n)/$1    if(NOT DEFINED ENV{EMSDK})\n        set(\${out_var} "\/usr\/share\/emscripten\/cmake\/Modules\/Platform\/Emscripten.cmake" PARENT_SCOPE)\n        return()\n    endif()\n/;
s/(    file\(TO_NATIVE_PATH "\$\{EXECUTE_COMMANDPATH\}" EXECUTE_COMMAND\)\n)/$1    if(NOT DEFINED ENV{EMSDK})\n        set(EXECUTE_COMMAND emcc)\n    endif()\n/;
' "$h"
    perl -0pi -e 's/        if \(NOT DEFINED ENV\{EMSDK\}\)\n            message\(FATAL_ERROR/        if (FALSE) # Debian: no EMSDK, see QtPublicWasmToolchainHelpers.cmake\n            message(FATAL_ERROR/' \
        qtbase-everywhere-src-6.4.2/cmake/QtAutoDetect.cmake
    grep -q 'Debian: emscripten' "$h"
    grep -q 'Debian: no EMSDK' qtbase-everywhere-src-6.4.2/cmake/QtAutoDetect.cmake
fi

# The compiles run at the lowest priority: the machine stays usable while they run.
mkdir -p build-base
(cd build-base && nice -n 19 ../qtbase-everywhere-src-6.4.2/configure -prefix "$prefix" -static -release \
    -opensource -confirm-license -platform wasm-emscripten -qt-host-path /usr -nomake examples -nomake tests \
    -no-feature-thread -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport \
    -no-feature-testlib -no-feature-concurrent -no-feature-xml -no-feature-vulkan -no-feature-jpeg \
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion \
    -- -DCMAKE_TOOLCHAIN_FILE="$emtc" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=/build/qt6" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=/build/qt6" \
    && nice -n 19 cmake --build . --parallel "$(nproc)" && cmake --install .)

mkdir -p build-svg
(cd build-svg && nice -n 19 "$prefix/bin/qt-cmake" -G Ninja ../qtsvg-everywhere-src-6.4.2 \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=/build/qt6" \
    && nice -n 19 cmake --build . --parallel "$(nproc)" && cmake --install .)

# Relocatable: the work folder's name is nowhere in it (the objects got -ffile-prefix-map; the
# .pri/.prl files are rewritten here). qt-cmake and qt.toolchain.cmake find the prefix from their
# own location; the emscripten toolchain file they chainload is Debian's, at its fixed system path.
# Only QtBuildInternalsExtra.cmake (for building further Qt modules), bin/target_qt.conf and
# QLibraryInfo's default prefix inside libQt6Core.a (unused in a browser) keep an installed path.
grep -rlF --exclude="*.a" "$work" "$prefix" | while read -r f; do sed -i "s#$work#/build/qt6#g" "$f"; done

# Written under another name first, so that a run cut short leaves no archive behind.
tar -C "$work" -cf - qt6-wasm | xz -T0 -6 >"$out.part"
mv "$out.part" "$out"
echo "build-qt-wasm: Qt for WebAssembly (static) packed as $out"
