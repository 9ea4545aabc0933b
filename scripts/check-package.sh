#!/usr/bin/env bash
# The .deb from end to end: builds it from the release build in build/ with CPack, looks inside,
# installs it, starts Alkemo from its menu entry on a virtual display in a scratch folder, closes
# the window the way a window manager does, runs the smoke tests on the installed program, and
# removes the package again, also when a step fails.
# Called by "scripts/alkemo.sh test" (as root, on Debian 12, with the packages it installs); another
# build folder may be given as the argument.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
began=$SECONDS
scratch="$(mktemp -d)"
chmod 755 "$scratch" # apt reads a local .deb as its own unprivileged user
xvfb_pid=
app_pid=
installed=() # what the installation added, for the clean-up

fail() {
    echo "check-package: $*" >&2
    exit 1
}

cleanup() {
    local status=$?
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ "${#installed[@]}" -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${installed[@]}" >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT

installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" {print $2}' | sort
}

# The package, built from what "cmake --install" installs.
build="$(cd "${1:-$here/build}" && pwd)"
cd "$build"
rm -f alkemo_*.deb
cpack >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=(alkemo_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one alkemo_*.deb, found: ${debs[*]}"
deb="${debs[0]}"
cp "$deb" "$scratch/"
cd "$scratch"
dpkg-deb --info "$deb"

# dpkg-shlibdeps found the Qt libraries; the fonts and Qt's Czech translation it cannot see are
# listed by hand.
depends="$(dpkg-deb --field "$deb" Depends)"
for p in libqt6widgets6 libqt6svg6 fonts-liberation fonts-dejavu-extra qt6-translations-l10n; do
    grep -qw -- "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done

# Exactly the installed files: the program, its menu entry, its icon and its AppStream metadata.
files="$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)"
entry="$(grep -m1 '^\./usr/share/applications/[^/]*\.desktop$' <<<"$files")" || fail "no desktop entry in $deb"
id="$(basename "$entry" .desktop)"
expected="$(printf '%s\n' ./usr/bin/alkemo "./usr/share/applications/$id.desktop" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/metainfo/$id.metainfo.xml" | sort)"
if [ "$files" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$files") || true
    fail "$deb holds other files than the installed program, entry, icon and metadata"
fi

if dpkg-query -W -f='${Status}' alkemo 2>/dev/null | grep -q "ok installed"; then
    fail "alkemo is installed already; this check installs and removes it, so remove it first"
fi
before="$(installed_packages)"
installed=(alkemo)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "apt-get install ./$deb failed"; }
mapfile -t installed < <(comm -13 <(echo "$before") <(installed_packages))
echo "Installed: ${installed[*]}"
desktop_file="/usr/share/applications/$id.desktop"
[ -x /usr/bin/alkemo ] && [ -f "$desktop_file" ] || fail "alkemo is not where the package puts it"

# A display of our own, a scratch current folder, home and temporary folder.
mkdir -m 700 home runtime tmp cwd
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>display 2>xvfb.log &
xvfb_pid=$!
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
[ -s display ] || { cat xvfb.log; fail "Xvfb did not start"; }
export DISPLAY=":$(cat display)"

# Started the way a menu starts it: GIO reads the entry and runs its Exec line.
(cd cwd && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" \
    gio launch "$desktop_file") >launch.log 2>&1 || { cat launch.log; fail "gio launch $desktop_file failed"; }
windows="$(timeout 30 xdotool search --sync --onlyvisible --name '^Alkemo')" ||
    { cat launch.log; fail "no Alkemo window within 30 s"; }
window="${windows%%$'\n'*}"
app_pid="$(xdotool getwindowpid "$window")"
caption="$(xdotool getwindowname "$window")"
echo "Window: \"$caption\", process $app_pid"

IFS=. read -r major minor revision <<<"$(dpkg-deb --field "$deb" Version)"
[ "$caption" = "Alkemo   verze $major.$minor$revision" ] || fail "the caption does not show version $major.$minor.$revision"
[ "$(readlink "/proc/$app_pid/exe")" = /usr/bin/alkemo ] || fail "the window is not the installed program's"
[ "$(readlink "/proc/$app_pid/cwd")" = "$scratch/cwd" ] || fail "the program does not run in the launching folder"
# Docks and task bars tie the window to its menu entry by the window class.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$desktop_file")"
windows="$(xdotool search --class "^$wm_class\$")" || true
grep -qx "$window" <<<"$windows" ||
    fail "the window's class is not $wm_class, the entry's StartupWMClass"
# GIO's launcher marks what it starts from a desktop entry.
environment="$(tr '\0' '\n' <"/proc/$app_pid/environ")"
grep -qx "GIO_LAUNCHED_DESKTOP_FILE_PID=$app_pid" <<<"$environment" ||
    fail "the program was not started from a desktop entry"

# The window manager's close request (WM_DELETE_WINDOW); the program saves its settings on the way out.
"$build/tests/ask_to_close" "$window" || fail "the close request could not be sent"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "Alkemo did not close within 10 s"
app_pid=

# The settings went to the current folder, and nothing was written to home or the temporary folders.
[ "$(ls -A cwd)" = Alkemo.ini ] || fail "the launching folder holds \"$(ls -A cwd)\", not just Alkemo.ini"
written="$(find home runtime tmp -mindepth 1)"
[ -z "$written" ] || fail "the program wrote outside its current folder: $written"

# The smoke tests once more, on the installed program.
ALKEMO_SMOKE_BINARY=/usr/bin/alkemo "$build/tests/tst_smoke_x11" >smoke.log 2>&1 ||
    { cat smoke.log; fail "the smoke tests fail on the installed program"; }

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${installed[@]}" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "apt-get purge ${installed[*]} failed"; }
installed=()
[ "$(installed_packages)" = "$before" ] || fail "the installed packages differ from before the check"
[ ! -e /usr/bin/alkemo ] && [ ! -e "$desktop_file" ] || fail "files of alkemo are left after its removal"
echo "check-package: $deb built, installed, started from its menu entry and removed in $((SECONDS - began)) s"
