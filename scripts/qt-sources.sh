#!/usr/bin/env bash
# qt-sources.sh WORKDIR: the sources of Qt 6.4.2 that both cross-build toolchains are made from,
# unpacked into WORKDIR unless they are there already:
#   WORKDIR/qtbase-everywhere-src-6.4.2  Debian's source package qt6-base 6.4.2+dfsg-10, the
#       release of Debian 12's own Qt, whose moc, rcc and uic the builds use;
#   WORKDIR/qtsvg-everywhere-src-6.4.2   qtsvg-everywhere-src-6.4.2.tar.xz, looked for in
#       ../shared/windows, ../shared/web and the toolchains' cache folder (scripts/toolchain-places.sh),
#       else Debian's source package qt6-svg 6.4.2-2, whose original archive is that file as the
#       Qt Project published it (not every mirror keeps it).
# Debian's sources come through apt, which checks them against Debian's signed index, from a
# deb-src entry of this script's own in a private apt state under WORKDIR/apt: stock Debian images
# have no deb-src entry, and the system's apt is neither changed nor locked. An archive found in a
# folder must have one of the SHA-256 sums below. docs/windows.md names every input.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/toolchain-places.sh"
[ $# -eq 1 ] || { echo "usage: qt-sources.sh WORKDIR" >&2; exit 2; }
work="$(mkdir -p "$1" && cd "$1" && pwd)"

qtbase_source=qt6-base=6.4.2+dfsg-10
qtbase_orig=qt6-base_6.4.2+dfsg.orig.tar.xz
qtsvg_source=qt6-svg=6.4.2-2
qtsvg_orig=qt6-svg_6.4.2.orig.tar.xz
qtsvg_archive=qtsvg-everywhere-src-6.4.2.tar.xz
# The archive as the Qt Project published it (and Debian keeps it as qt6-svg_6.4.2.orig.tar.xz),
# and "git archive" of qtsvg's tag v6.4.2 (commit 54066fe644f2c9f7789c61b4fcb4d513eb3f775c), the
# copy in ../shared/windows: the same sources in another tar file.
qtsvg_sha256s=(b746af3cb1793621d8ed7eae38d9ad5a15541dc2742031069f2ae3fe87590314
    b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6)

fail() {
    echo "qt-sources: $*" >&2
    exit 1
}

# Downloads the files of Debian's source package PACKAGE=VERSION into WORKDIR; apt keeps a file
# downloaded before when its sum is right.
debian_source() {
    local apt="$work/apt" mirror
    # The mirror the system's apt uses for Debian itself, else Debian's own.
    mirror="$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
    [ -n "$mirror" ] || mirror="$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)"
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$mirror" >"$apt/sources/debian-src.sources"
    local private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
    if [ ! -s "$apt/lists/updated" ]; then
        apt-get "${private[@]}" update -qq || fail "apt could not read the source index of $mirror"
        date >"$apt/lists/updated"
    fi
    (cd "$work" && apt-get "${private[@]}" source --download-only -qq "$1") || return 1
}

# Unpacks ARCHIVE, whose files lie in one top folder, as WORKDIR/FOLDER; whole or not at all.
unpack() {
    local archive="$1" folder="$2" scratch
    scratch="$(mktemp -d "$work/unpack.XXXXXX")"
    tar -xJf "$archive" -C "$scratch"
    [ "$(ls -A "$scratch" | wc -l)" -eq 1 ] || fail "$archive does not hold one top folder"
    mv "$scratch"/* "$work/$folder"
    rmdir "$scratch"
}

if [ ! -d "$work/qtsvg-everywhere-src-6.4.2" ]; then
    archive=
    for folder in "$toolchain_shared/windows" "$toolchain_shared/web" "$toolchain_cache"; do
        [ -f "$folder/$qtsvg_archive" ] && { archive="$folder/$qtsvg_archive"; break; }
    done
    if [ -n "$archive" ]; then
        sum="$(sha256sum "$archive" | cut -d' ' -f1)"
        [[ " ${qtsvg_sha256s[*]} " == *" $sum "* ]] ||
            fail "$archive has the SHA-256 sum $sum, none of the known ${qtsvg_sha256s[*]}"
        echo "qt-sources: qtsvg from $archive"
    elif debian_source "$qtsvg_source"; then
        archive="$work/$qtsvg_orig"
        echo "qt-sources: qtsvg from Debian's source package $qtsvg_source"
    else
        fail "no $qtsvg_archive in $toolchain_shared/windows, $toolchain_shared/web or $toolchain_cache," \
            "and Debian's mirror did not give $qtsvg_orig (source package $qtsvg_source). Download it from" \
            "https://download.qt.io/archive/qt/6.4/6.4.2/submodules/$qtsvg_archive (SHA-256" \
            "${qtsvg_sha256s[0]}) into $toolchain_cache and try again."
    fi
    unpack "$archive" qtsvg-everywhere-src-6.4.2
fi

if [ ! -d "$work/qtbase-everywhere-src-6.4.2" ]; then
    debian_source "$qtbase_source" || fail "Debian's mirror did not give the source package $qtbase_source"
    echo "qt-sources: qtbase from Debian's source package $qtbase_source"
    unpack "$work/$qtbase_orig" qtbase-everywhere-src-6.4.2
fi
