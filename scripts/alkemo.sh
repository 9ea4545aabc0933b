#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds a release build in build/, then either
# starts Alkemo ("run"), runs the whole test suite ("test") or measures start-up, memory and
# interactions against a bare Qt window ("bench", on the display or on an Xvfb it starts).
# "windows" instead cross-builds the Windows program, its ZIP and its installer in build-windows/
# (scripts/windows-build.sh; scripts/toolchain.sh finds the toolchain in ../shared/windows or the
# cache folder, or builds it there, about an hour once).
#
# "run" builds the program and its install files only (BUILD_TESTING off), without the packages
# only the tests need; a compiler warning is shown but stops nothing. "test" builds everything,
# with every compiler warning an error, and runs the suite in the release build (smoke tests on
# a virtual X display included), then again in a Debug build made with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, which also builds the fuzzers and gives each a
# short run, and ends with scripts/check-package.sh: the .deb built and inspected (lintian
# included), and in CI (CI=true) also installed into a fresh Debian 12 tree and started there.
# Before all that it makes the Windows build, which the release build's tests try under Wine
# (label "windows"); without the toolchain only that part is skipped, with one line saying why,
# except in CI, where it is required: the toolchain is built (about an hour, once) and a failure
# fails the run. Nothing but the packages listed here, and those a toolchain's recipe lists when
# one is built, is installed on this machine (apt waits for another apt at work:
# scripts/install-packages.sh).
#
# "run" starts the program in build/run/, where it keeps its Alkemo.ini and Alkemo.log, so that
# the checkout stays clean.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
action="${1:-run}"

# What building and running need (Qt's Wayland platform plugin for a Wayland desktop); what only
# the tests and the benchmark need.
packages=(g++ make cmake qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation qt6-translations-l10n qt6-wayland)
# The font tests choose among the DejaVu faces' many styles (fonts-dejavu-extra); the manual page
# is checked with groff (groff-base) and lexgrog (man-db). The smoke tests run the program under a
# real window manager (openbox; xprop of x11-utils sees it ready), and change the screen's mode
# with xrandr (x11-xserver-utils, whose xmodmap also gives the keyboard a keymap of its own) on a
# nested X server whose mode can change (xserver-xephyr); on native Wayland they run it under
# sway, typing with wtype, taking pictures with grim and reading the clipboard with wl-clipboard;
# the HiDPI one reads the X server's cursor through XFixes (libxfixes-dev); the end of a session
# comes from a session manager of the tests' own (libsm-dev); what a screen reader hears is heard
# on the accessibility bus (at-spi2-core) through its Python client (python3-pyatspi). The .deb
# is built with dpkg-dev's tools and checked with lintian. The worksheets' PDF files are read back
# with poppler-utils (pdfinfo, pdffonts, pdftotext, pdftoppm).
test_packages=(xvfb xdotool xclip libx11-dev libxtst-dev libxfixes-dev libsm-dev clang libclang-rt-14-dev
               fonts-dejavu-extra dpkg-dev lintian desktop-file-utils appstream mmdebstrap dbus-daemon at-spi2-core
               python3-pyatspi poppler-utils
               groff-base man-db openbox x11-utils x11-xserver-utils xserver-xephyr sway wl-clipboard wtype grim)
# The Windows build: the cross compiler, Ninja and NSIS (Qt's Czech translation and the host Qt
# for the icon come with the packages above). Its tests run it under Wine, which loads the X
# libraries it draws, reads input and the clipboard with, and read windows with x11-utils' xprop.
windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix ninja-build nsis xz-utils)
windows_test_packages=(wine64 x11-utils libxcursor1 libxi6 libxrandr2 libxrender1 libxinerama1 libxcomposite1
                       libxfixes3 libxxf86vm1)
# How each command configures build/: only "test" makes warnings errors.
case "$action" in
run) options=(-DBUILD_TESTING=OFF -DALKEMO_WERROR=OFF) ;;
test)
    options=(-DBUILD_TESTING=ON -DALKEMO_WERROR=ON)
    packages+=("${test_packages[@]}" "${windows_packages[@]}" "${windows_test_packages[@]}")
    ;;
windows)
    packages+=("${windows_packages[@]}")
    ;;
bench)
    options=(-DBUILD_TESTING=ON -DALKEMO_WERROR=OFF)
    packages+=("${test_packages[@]}")
    ;;
*)
    echo "usage: $0 [run|test|bench|windows]" >&2
    exit 2
    ;;
esac

bash "$here/scripts/install-packages.sh" "${packages[@]}"

if [ "$action" = windows ]; then
    exec bash "$here/scripts/windows-build.sh"
fi
if [ "$action" = test ]; then
    # The Windows build first, every warning an error there too. Without the toolchain it is
    # skipped with one line saying why (also in build-windows/not-built.txt, where the Windows
    # tests read why they skip); in CI it is required, and the toolchain is built.
    if [ "${CI:-}" = true ]; then
        bash "$here/scripts/windows-build.sh" -DALKEMO_WERROR=ON
    else
        status=0
        bash "$here/scripts/windows-build.sh" --no-toolchain-build -DALKEMO_WERROR=ON || status=$?
        [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || exit "$status"
    fi
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)"

case "$action" in
run)
    # In a folder of the build, where the program keeps its settings and test log: the checkout
    # stays clean, and what one run saves the next one finds.
    mkdir -p build/run
    cd build/run
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        echo "Alkemo keeps its settings (Alkemo.ini) and test log (Alkemo.log) in $here/build/run"
        exec ../alkemo
    fi
    picture="$here/build/alkemo-window.png"
    ../alkemo -platform offscreen --snapshot "$picture" >/dev/null
    echo "No display here: the window was drawn to $picture"
    ;;
test)
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
    # Debug compiles quickest and keeps the reports' lines exact; every warning is an error here
    # too. CTest gives the tests the sanitizer options.
    cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        -DALKEMO_SANITIZE=ON -DALKEMO_FUZZ=ON -DALKEMO_WERROR=ON >/dev/null
    cmake --build build-asan -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
    bash "$here/scripts/check-package.sh"
    ;;
bench)
    if [ -z "${DISPLAY:-}" ]; then
        # A private X server on the first free display number, gone when this script ends.
        fifo="$(mktemp -u)"
        mkfifo "$fifo"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
        xvfb=$!
        trap 'kill "$xvfb" 2>/dev/null' EXIT
        read -r -t 20 number <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
        rm -f "$fifo"
        export DISPLAY=":$number"
    fi
    ./build/bench/alkemo_bench --platform xcb
    ./build/bench/alkemo_bench --platform offscreen --startup-only
    ;;
esac
