#!/usr/bin/env bash
# Builds Alkemo for the browser (Qt for WebAssembly) on Debian 12: build-web/site/, a folder of
# static files that any web server serves from any folder (every path in it is relative):
#   index.html, page.js            the page, in Czech, that starts the program
#   alkemo.js, alkemo.wasm          the program (Emscripten's runtime and the WebAssembly)
#   qtloader.js                     Qt's loader of the program
#   icon.svg, manifest.webmanifest  the icon, and what a browser needs to install the page as an app
#   LICENSE                         the GPL, under which the program and its source are handed out
#   service-worker.js               keeps the site in the browser for use offline
# The toolchain is a static Qt 6.4.2 for WebAssembly built with Debian's emscripten,
# qt-6.4.2-wasm-static.tar.xz, which scripts/toolchain.sh finds (../shared/web, the cache folder,
# or where ALKEMO_WEB_TOOLCHAIN says) or else builds (about 45 minutes, once). It is unpacked into
# build-web/qt6-wasm once.
#
#   web-build.sh [--no-toolchain-build] [CMAKE OPTION]...
# Called by "scripts/alkemo.sh web" and "scripts/alkemo.sh test", which install the packages it
# needs; the options go to CMake. With --no-toolchain-build, a missing toolchain is not built: the
# browser build is skipped, with one line saying so and why (also in build-web/not-built.txt,
# where the browser test reads why it skips), and the script exits with 3.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/build-web"
build_toolchain=yes
if [ "${1:-}" = --no-toolchain-build ]; then
    build_toolchain=no
    shift
fi
source "$here/scripts/cross-toolchain.sh"
unpack_toolchain web "$out" qt6-wasm "Browser build" "about 45 minutes" "$build_toolchain"
began=$SECONDS

# Debian's emcc runs `python3 emcc.py` from PATH and its JavaScript tools with /usr/bin/node,
# which must find Debian's node modules: another python3 or node first in PATH (pyenv,
# nodesource) breaks it. Without an emsdk checkout EMSDK must not be set.
export PATH="/usr/sbin:/usr/bin:/sbin:/bin" NODE_PATH=/usr/share/nodejs
unset EMSDK

# Optimised for size, compiled in batches of files (a unity build) as for Windows.
"$qt/bin/qt-cmake" -S "$here" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_TESTING=OFF -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
cmake --build "$out/build" -j"$(nproc)"

site="$out/site"
rm -rf "$site"
mkdir -p "$site"
cp "$out/build/alkemo.js" "$out/build/alkemo.wasm" "$site/"
cp "$qt/plugins/platforms/qtloader.js" "$site/"
cp "$here/packaging/web/index.html" "$here/packaging/web/page.js" "$here/packaging/web/manifest.webmanifest" "$site/"
cp "$here/resources/pictures/icon.svg" "$site/icon.svg"
cp "$here/LICENSE" "$site/LICENSE"
# The service worker keeps the site for use offline: its release is a digest of the site's files,
# so that each build that changes anything is a new one, and it caches each of them.
files="$(cd "$site" && ls)"
release="$(cd "$site" && cat $files | sha256sum | cut -c1-16)"
list="$(printf "'%s', " $files)"
sed -e "s/@RELEASE@/$release/" -e "s|@FILES@|${list%, }|" "$here/packaging/web/service-worker.js" \
    >"$site/service-worker.js"

size=$(cd "$site" && for f in *; do gzip -9 -c "$f"; done | wc -c)
echo "web-build: $site ($(du -sk "$site" | cut -f1) kB, $((size / 1024)) kB with gzip -9;" \
    "$((SECONDS - began)) s)"
