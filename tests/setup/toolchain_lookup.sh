#!/usr/bin/env bash
# toolchain_lookup.sh PROJECT: where scripts/toolchain.sh finds the prebuilt toolchains of the cross
# builds, tried on a copy of the scripts in a scratch folder with stand-in archives (empty files):
# the named folder or file first, then ../shared/<target> beside the project, then the cache
# folder; found nowhere, one line naming where it looked, status 3. And the Windows build without
# a toolchain when it may not build one (the test command outside CI): skipped with one line,
# status 3, the same line in build-windows/not-built.txt for the Windows tests.
set -euo pipefail
project="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$scratch/alkemo/scripts" "$scratch/shared/windows" "$scratch/shared/web" "$scratch/cache" "$scratch/named"
cp "$project"/scripts/{toolchain.sh,toolchain-places.sh,windows-build.sh} "$scratch/alkemo/scripts/"
unset ALKEMO_WINDOWS_TOOLCHAIN ALKEMO_WEB_TOOLCHAIN XDG_CACHE_HOME
export ALKEMO_TOOLCHAINS="$scratch/cache"

# Prints what toolchain.sh says on stdout, and its status.
find_toolchain() {
    local status=0 out
    out="$(bash "$scratch/alkemo/scripts/toolchain.sh" "$@" 2>"$scratch/stderr")" || status=$?
    echo "$out ($status)"
}

expect() {
    local got
    got="$(find_toolchain "$1")"
    [ "$got" = "$2" ] || fail "toolchain.sh $1 with $3: got \"$got\", expected \"$2\""
}

for target in windows web; do
    case "$target" in
    windows) archive=qt-6.4.2-mingw64-static.tar.xz variable=ALKEMO_WINDOWS_TOOLCHAIN ;;
    web) archive=qt-6.4.2-wasm-static.tar.xz variable=ALKEMO_WEB_TOOLCHAIN ;;
    esac
    expect "$target" " (3)" "no archive anywhere"
    [ "$(cat "$scratch/stderr")" = "no $archive in $scratch/shared/$target or $scratch/cache" ] ||
        fail "toolchain.sh $target with no archive said: $(cat "$scratch/stderr")"
    touch "$scratch/cache/$archive"
    expect "$target" "$scratch/cache/$archive (0)" "one in the cache"
    touch "$scratch/shared/$target/$archive"
    expect "$target" "$scratch/shared/$target/$archive (0)" "one shared and one in the cache"
    # The other target's folder is never looked in.
    rm "$scratch/shared/$target/$archive" "$scratch/cache/$archive"
    other=web
    [ "$target" = web ] && other=windows
    touch "$scratch/shared/$other/$archive"
    expect "$target" " (3)" "its archive in the other target's folder"
    rm "$scratch/shared/$other/$archive"
    # A named folder, or file, is the only place looked in.
    touch "$scratch/shared/$target/$archive" "$scratch/named/$archive" "$scratch/named/renamed.tar.xz"
    export "$variable=$scratch/named"
    expect "$target" "$scratch/named/$archive (0)" "$variable naming a folder"
    export "$variable=$scratch/named/renamed.tar.xz"
    expect "$target" "$scratch/named/renamed.tar.xz (0)" "$variable naming a file"
    export "$variable=$scratch/elsewhere"
    expect "$target" " (3)" "$variable naming a place that does not exist"
    [ "$(cat "$scratch/stderr")" = "no $archive at $scratch/elsewhere ($variable)" ] ||
        fail "toolchain.sh $target with $variable elsewhere said: $(cat "$scratch/stderr")"
    unset "$variable"
    rm "$scratch/shared/$target/$archive" "$scratch/named/$archive" "$scratch/named/renamed.tar.xz"
done

# The Windows build that may not build its toolchain: one line, and nothing else done.
status=0
bash "$scratch/alkemo/scripts/windows-build.sh" --no-toolchain-build -DALKEMO_WERROR=ON \
    >"$scratch/stdout" 2>"$scratch/stderr" || status=$?
[ "$status" -eq 3 ] || fail "windows-build.sh without a toolchain ended with $status, not 3: $(cat "$scratch/stderr")"
line="Windows build skipped: no qt-6.4.2-mingw64-static.tar.xz in $scratch/shared/windows or $scratch/cache;"
line+=" \`bash scripts/alkemo.sh windows\` builds it (about an hour), and CI=true requires it"
[ "$(cat "$scratch/stderr")" = "$line" ] || fail "windows-build.sh without a toolchain said: $(cat "$scratch/stderr")"
[ ! -s "$scratch/stdout" ] || fail "windows-build.sh without a toolchain printed: $(cat "$scratch/stdout")"
[ "$(cat "$scratch/alkemo/build-windows/not-built.txt")" = "$line" ] ||
    fail "build-windows/not-built.txt holds: $(cat "$scratch/alkemo/build-windows/not-built.txt")"
[ "$(ls -A "$scratch/alkemo/build-windows")" = not-built.txt ] ||
    fail "build-windows/ holds $(ls -A "$scratch/alkemo/build-windows" | tr '\n' ' ')"
[ -z "$(ls -A "$scratch/cache")" ] || fail "the cache folder holds $(ls -A "$scratch/cache" | tr '\n' ' ')"
echo "toolchain lookup: as expected for windows and web, and the Windows build skipped with one line"
