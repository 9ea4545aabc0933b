# Sourced by windows-build.sh and web-build.sh, with $here the project folder:
#   unpack_toolchain TARGET OUT FOLDER WHAT TOOK BUILD
# finds TARGET's prebuilt Qt (scripts/toolchain.sh: windows or web) and sets qt to OUT/FOLDER,
# where it is unpacked once. Where there is none, BUILD "yes" has toolchain.sh build it (TOOK
# says how long); BUILD "no" skips the build WHAT names ("Windows build"), with one line saying
# so and why, also in OUT/not-built.txt, where the build's tests read why they skip, and exits
# with 3.
unpack_toolchain() {
    local target="$1" out="$2" folder="$3" what="$4" took="$5" build="$6" source why stamp
    mkdir -p "$out"
    # Where the toolchain was looked for, should it be missing.
    if ! source="$(bash "$here/scripts/toolchain.sh" "$target" 2>"$out/not-built.txt")"; then
        if [ "$build" = no ]; then
            why="$(cat "$out/not-built.txt")"
            echo "$what skipped: $why; \`bash scripts/alkemo.sh $target\` builds it ($took)," \
                "and CI=true requires it" | tee "$out/not-built.txt" >&2
            exit 3
        fi
        source="$(bash "$here/scripts/toolchain.sh" "$target" --build)"
    fi
    rm -f "$out/not-built.txt"

    # Unpacked again only when the archive changes. tar keeps the archive's times, so an
    # unpacked Qt is as old as before and the build need not start over.
    qt="$out/$folder"
    stamp="$(stat -c '%s %Y' "$source") $source"
    if [ ! -x "$qt/bin/qt-cmake" ] || [ "$(cat "$out/$folder.stamp" 2>/dev/null)" != "$stamp" ]; then
        rm -rf "$qt" "$out/$folder.stamp"
        tar -xJf "$source" -C "$out"
        echo "$stamp" >"$out/$folder.stamp"
    fi
}
