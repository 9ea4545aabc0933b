#!/usr/bin/env bash
# toolchain.sh windows|web [--build]: finds the prebuilt Qt a cross build is made with and prints
# its path:
#   windows  qt-6.4.2-mingw64-static.tar.xz   (scripts/build-qt-mingw.sh makes it)
#   web      qt-6.4.2-wasm-static.tar.xz      (scripts/build-qt-wasm.sh makes it)
# It looks, in this order, in the folder (or at the file) ALKEMO_WINDOWS_TOOLCHAIN or
# ALKEMO_WEB_TOOLCHAIN names, if set, else in ../shared/windows or ../shared/web beside the
# project, then in the cache folder (scripts/toolchain-places.sh). Found nowhere, it says where it
# looked and exits with 3; with --build it then makes the archive in the cache folder instead
# (about an hour on two cores, said before it starts) and prints that path.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/toolchain-places.sh"

target="${1:-}"
case "$target" in
windows)
    archive=qt-6.4.2-mingw64-static.tar.xz recipe=build-qt-mingw.sh what="Qt 6.4.2 for Windows"
    hours="about an hour" named="${ALKEMO_WINDOWS_TOOLCHAIN:-}" variable=ALKEMO_WINDOWS_TOOLCHAIN
    ;;
web)
    archive=qt-6.4.2-wasm-static.tar.xz recipe=build-qt-wasm.sh what="Qt 6.4.2 for WebAssembly"
    hours="about 45 minutes" named="${ALKEMO_WEB_TOOLCHAIN:-}" variable=ALKEMO_WEB_TOOLCHAIN
    ;;
*)
    echo "usage: toolchain.sh windows|web [--build]" >&2
    exit 2
    ;;
esac
build=no
[ "${2:-}" = --build ] && build=yes

if [ -n "$named" ]; then
    places=("$named")
else
    places=("$toolchain_shared/$target" "$toolchain_cache")
fi
for place in "${places[@]}"; do
    candidate="$place"
    [ -d "$candidate" ] && candidate="$candidate/$archive"
    if [ -f "$candidate" ]; then
        echo "$candidate"
        exit 0
    fi
done
if [ -n "$named" ]; then
    looked="at $named ($variable)"
else
    looked="in $toolchain_shared/$target or $toolchain_cache"
fi
if [ "$build" = no ]; then
    echo "no $archive $looked" >&2
    exit 3
fi

echo "toolchain: no $archive $looked; building it ($what, static) into $toolchain_cache:" \
    "$hours on two cores, once" >&2
work="$toolchain_cache/work-$target"
# The recipe's messages go to stderr: stdout carries the path alone.
bash "$here/scripts/$recipe" "$work" "$toolchain_cache/$archive" >&2
# Its sources and build folders, some GB, are not needed again.
rm -rf "$work"
echo "$toolchain_cache/$archive"
