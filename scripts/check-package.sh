#!/usr/bin/env bash
# The .deb, checked without installing anything on this machine.
#
# Everywhere: builds the package with CPack from the release build in build/ (another build
# folder may be given as the argument) and inspects it with dpkg-deb: its fields and Depends, the
# exact list of its files with their owners and modes, its desktop entry, its copyright file, its
# changelog and its manual page; then lintian checks it as Debian checks its packages, and an
# error of lintian's fails the check.
#
# In CI (CI=true), or when asked with ALKEMO_PACKAGE_INSTALL=1 (ALKEMO_PACKAGE_INSTALL=0 skips it
# in CI too), it then also tries the package on a brand-new minimal Debian 12: mmdebstrap makes
# the tree (variant apt: the essential packages and apt, nothing else), apt installs the .deb
# into it, bringing what its Depends name and nothing they only recommend, and Alkemo is started
# there as an ordinary user, twice: with the command of its menu entry on an Xvfb of this check,
# whose socket is bind-mounted into the tree (its window must appear, end with code 0 on the
# window manager's close request and leave Alkemo.ini in its working folder), and on the
# offscreen platform, where it must draw its window to a PNG (kept as
# build/package-check/offscreen.png). The steps in the tree are scripts/check-package-in-tree.sh.
# The tree has mount and process namespaces of its own, so its mounts and processes end with
# it; it is removed when the check ends, failed or not. The packages it downloads are kept in
# build/package-check/apt-cache for the next run. This part needs root, mmdebstrap and the
# network to Debian's mirror, and takes about a minute.
#
# Called at the end of "scripts/alkemo.sh test" (as root, on Debian 12, with the packages it installs).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
began=$SECONDS
build="$(cd "${1:-$here/build}" && pwd)"
scratch="$(mktemp -d)"
xvfb_pid=

fail() {
    echo "check-package: $*" >&2
    exit 1
}

cleanup() {
    local status=$?
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    # mmdebstrap removes its tree itself; this is for one it could not remove. Nothing mounted
    # in it can be reached from here, and --one-file-system keeps rm from trying.
    rm -rf --one-file-system "$scratch"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

case "${ALKEMO_PACKAGE_INSTALL:-}" in
1) try_on_fresh_debian=yes ;;
0) try_on_fresh_debian=no ;;
*) if [ "${CI:-}" = true ]; then try_on_fresh_debian=yes; else try_on_fresh_debian=no; fi ;;
esac

# The package, built from what "cmake --install" installs.
cd "$build"
rm -f alkemo_*.deb
cpack >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=(alkemo_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one alkemo_*.deb, found: ${debs[*]}"
deb="$build/${debs[0]}"
dpkg-deb --info "$deb"

field() {
    dpkg-deb --field "$deb" "$1"
}
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)"
[ "$(field Package)" = alkemo ] || fail "the package is called $(field Package), not alkemo"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version), the project's $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is built for $(field Architecture)"
[ "$(field Section)" = education ] || fail "the package's section is $(field Section), not education"
for name in Maintainer Installed-Size Homepage Description; do
    [ -n "$(field "$name")" ] || fail "the package has no $name field"
done

# dpkg-shlibdeps found the Qt libraries; the fonts, Qt's Czech translation and Qt's Wayland
# platform plugin, which it cannot see, are listed by hand.
depends="$(field Depends)"
for p in libqt6widgets6 libqt6svg6 fonts-liberation qt6-translations-l10n qt6-wayland; do
    grep -qw -- "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done

# Exactly the installed files: the program, its menu entry, its icon (the SVG and PNG pictures
# in hicolor's sizes), its AppStream metadata, its copyright file and changelog and its manual
# page, all root's, the program executable and the rest only readable by everyone.
contents="$(dpkg-deb --contents "$deb")"
files="$(awk '$1 !~ /^d/ {print $NF}' <<<"$contents" | sort)"
entry="$(grep -m1 '^\./usr/share/applications/[^/]*\.desktop$' <<<"$files")" || fail "no desktop entry in $deb"
id="$(basename "$entry" .desktop)"
expected="$(printf '%s\n' ./usr/bin/alkemo "./usr/share/applications/$id.desktop" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    $(for size in 16 22 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done) \
    "./usr/share/metainfo/$id.metainfo.xml" ./usr/share/doc/alkemo/copyright ./usr/share/doc/alkemo/changelog.gz \
    ./usr/share/man/man1/alkemo.1.gz | sort)"
if [ "$files" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$files") || true
    fail "$deb holds other files than the installed program, entry, icons, metadata, copyright, changelog and manual page"
fi
while read -r mode owner _ _ _ path; do
    case "$path" in
    */) wanted=drwxr-xr-x ;;
    ./usr/bin/alkemo) wanted=-rwxr-xr-x ;;
    *) wanted=-rw-r--r-- ;;
    esac
    [ "$mode $owner" = "$wanted root/root" ] || fail "$path is $mode $owner, not $wanted root/root"
done <<<"$contents"

# The entry, the copyright file and the manual page as the package holds them, unpacked into a
# scratch folder.
dpkg-deb --extract "$deb" "$scratch/deb"
desktop_file="$scratch/deb/usr/share/applications/$id.desktop"
validation="$(desktop-file-validate "$desktop_file" 2>&1)" || fail "the desktop entry does not validate: $validation"
if grep -qE 'error:|warning:' <<<"$validation"; then fail "the desktop entry does not validate: $validation"; fi
command="$(sed -n 's/^Exec=//p' "$desktop_file")"
[ "$command" = alkemo ] || fail "the desktop entry runs \"$command\", not the package's alkemo"
[ "$(sed -n 's/^Icon=//p' "$desktop_file")" = "$id" ] || fail "the desktop entry does not show the package's icon $id"
copyright="$scratch/deb/usr/share/doc/alkemo/copyright"
cmp -s "$copyright" "$here/packaging/copyright" || fail "the copyright file differs from packaging/copyright"
[ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in Debian's machine-readable format"
for line in 'Files: *' 'Copyright: 2026 The Alkemo authors' 'License: GPL-3.0-or-later'; do
    grep -qxF "$line" "$copyright" || fail "the copyright file lacks the line \"$line\""
done
grep -qF '"/usr/share/common-licenses/GPL-3"' "$copyright" ||
    fail "the copyright file does not point to /usr/share/common-licenses/GPL-3"
cmp -s "$scratch/deb/usr/share/man/man1/alkemo.1.gz" "$build/packaging/man1/alkemo.1.gz" ||
    fail "the manual page differs from the one the build compressed (packaging/man1/alkemo.1.gz)"
changelog_version="$(gzip -dc "$scratch/deb/usr/share/doc/alkemo/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's newest entry is for $changelog_version, not $version (packaging/changelog)"

# Debian's own checks of a package (lintian): an error fails the check, a warning is shown. The
# binary's hardening (PIE, RELRO, bindnow, fortified functions) is among what it looks at.
lintian_log="$scratch/lintian.log"
lintian --fail-on error "$deb" >"$lintian_log" 2>&1 || { cat "$lintian_log"; fail "lintian found errors in $deb"; }
grep -vx 'running with root privileges is not recommended!' "$lintian_log" || true
echo "check-package: $deb built and inspected in $((SECONDS - began)) s"

if [ "$try_on_fresh_debian" = no ]; then
    echo "check-package: not installed anywhere (CI=true or ALKEMO_PACKAGE_INSTALL=1 tries it on a fresh Debian 12)"
    exit 0
fi

# On a brand-new Debian 12.
fresh_began=$SECONDS
[ "$(id -u)" -eq 0 ] || fail "trying the package on a fresh Debian 12 needs root (mmdebstrap, chroot, mount)"
command -v mmdebstrap >/dev/null || fail "trying the package on a fresh Debian 12 needs mmdebstrap"
ask_to_close="$build/tests/ask_to_close"
[ -x "$ask_to_close" ] || fail "$ask_to_close is missing: the build must have BUILD_TESTING on"
results="$build/package-check"
mkdir -p "$results/apt-cache"
rm -f "$results/offscreen.png"

# A display of our own.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; fail "Xvfb did not start"; }
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

# What the hooks need; mmdebstrap passes the environment on to them.
export ALKEMO_DEB="$deb" ALKEMO_APP_ID="$id" ALKEMO_VERSION="$version" ALKEMO_ASK_TO_CLOSE="$ask_to_close"
export ALKEMO_RESULTS="$results" ALKEMO_LOGS="$scratch" ALKEMO_APT_CACHE="$results/apt-cache"
export ALKEMO_IN_TREE="$here/scripts/check-package-in-tree.sh"
# Unshare mode gives the tree its own mount and process namespaces (as root, without a user
# namespace). The essential packages it downloads stay in the tree's apt cache for the copy out,
# and dpkg does without fsync in a tree that is thrown away.
TMPDIR="$scratch" mmdebstrap --quiet --variant=apt --mode=unshare --skip=check/signed-by \
    --skip=essential/unlink --dpkgopt=force-unsafe-io \
    --setup-hook='mkdir -p "$1/var/cache/apt/archives" &&
        find "$ALKEMO_APT_CACHE" -name "*.deb" -exec cp -t "$1/var/cache/apt/archives" {} +' \
    --customize-hook='bash "$ALKEMO_IN_TREE" install "$1"' \
    --customize-hook='chroot "$1" apt-get autoclean -qq && rm -f "$ALKEMO_APT_CACHE"/*.deb &&
        cp "$1"/var/cache/apt/archives/*.deb "$ALKEMO_APT_CACHE/"' \
    --customize-hook='bash "$ALKEMO_IN_TREE" start "$1"' \
    bookworm /dev/null || fail "the package failed on a fresh Debian 12 (mmdebstrap's messages above)"
echo "check-package: tried on a fresh Debian 12 in $((SECONDS - fresh_began)) s; all checks took $((SECONDS - began)) s"
