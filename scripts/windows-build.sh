#!/usr/bin/env bash
# Cross-builds Alkemo for 64-bit Windows on Debian 12 and packs it, all in build-windows/:
#   build-windows/alkemo.exe                       one static program, nothing needed beside it
#   build-windows/alkemo-<version>-windows-x64.zip   the program to unpack anywhere
#   build-windows/alkemo-<version>-setup.exe         the Czech installer (NSIS)
# The toolchain is a static Qt 6.4.2 for Windows built with Debian's mingw-w64 compiler,
# qt-6.4.2-mingw64-static.tar.xz, which scripts/toolchain.sh finds (../shared/windows, the cache
# folder, or where ALKEMO_WINDOWS_TOOLCHAIN says) or else builds (about an hour, once). It is
# unpacked into build-windows/qt6-mingw once.
#
#   windows-build.sh [--no-toolchain-build] [CMAKE OPTION]...
# Called by "scripts/alkemo.sh windows" and "scripts/alkemo.sh test", which install the packages
# it needs; the options go to CMake (the test command makes every warning an error). With
# --no-toolchain-build, a missing toolchain is not built: the Windows build is skipped, with one
# line saying so and why (also in build-windows/not-built.txt, where the Windows tests read why
# they skip), and the script exits with 3.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/build-windows"
build_toolchain=yes
if [ "${1:-}" = --no-toolchain-build ]; then
    build_toolchain=no
    shift
fi
mkdir -p "$out"
# Where the toolchain was looked for, should it be missing.
if ! source="$(bash "$here/scripts/toolchain.sh" windows 2>"$out/not-built.txt")"; then
    if [ "$build_toolchain" = no ]; then
        why="$(cat "$out/not-built.txt")"
        echo "Windows build skipped: $why; \`bash scripts/alkemo.sh windows\` builds it (about an hour)," \
            "and CI=true requires it" | tee "$out/not-built.txt" >&2
        exit 3
    fi
    source="$(bash "$here/scripts/toolchain.sh" windows --build)"
fi
rm -f "$out/not-built.txt"
began=$SECONDS

# The toolchain, unpacked again only when the archive changes. tar keeps the archive's times,
# so an unpacked Qt is as old as before and the build need not start over.
qt="$out/qt6-mingw"
stamp="$(stat -c '%s %Y' "$source") $source"
if [ ! -x "$qt/bin/qt-cmake" ] || [ "$(cat "$out/qt6-mingw.stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$qt" "$out/qt6-mingw.stamp"
    tar -xJf "$source" -C "$out"
    echo "$stamp" >"$out/qt6-mingw.stamp"
fi

# Compiled in batches of files (a unity build): Qt's headers are read once a batch, not once a
# file, which takes the compile from about 110 to 40 seconds of processor time.
"$qt/bin/qt-cmake" -S "$here" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_TESTING=OFF -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
cmake --build "$out/build" -j"$(nproc)"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt")"
rm -f "$out"/alkemo-*-windows-x64.zip "$out"/alkemo-*-setup.exe
# What is shipped carries no symbols (a third of the size); build-windows/build keeps them.
x86_64-w64-mingw32-strip -o "$out/alkemo.exe" "$out/build/alkemo.exe"

# The ZIP: one folder with the program, its licence and a short Czech note.
stage="$out/zip/Alkemo"
rm -rf "$out/zip"
mkdir -p "$stage"
cp "$out/alkemo.exe" "$stage/alkemo.exe"
sed 's/$/\r/' "$here/LICENSE" >"$stage/licence.txt"
# UTF-8 with a byte order mark, so that every Notepad reads it as such.
{ printf '\357\273\277'; sed 's/$/\r/' "$here/packaging/windows/cti-me.txt"; } >"$stage/cti-me.txt"
(cd "$out/zip" && cmake -E tar cf "$out/alkemo-$version-windows-x64.zip" --format=zip --mtime=2026-01-01 Alkemo)

# The installer.
makensis -V2 -DVERSION="$version" -DEXE="$out/alkemo.exe" -DICON="$out/build/packaging/windows/alkemo.ico" \
    -DLICENSE="$stage/licence.txt" -DOUTFILE="$out/alkemo-$version-setup.exe" \
    "$here/packaging/windows/installer.nsi"

echo "windows-build: $out/alkemo-$version-windows-x64.zip and $out/alkemo-$version-setup.exe" \
    "($((SECONDS - began)) s)"
