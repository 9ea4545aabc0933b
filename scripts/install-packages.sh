#!/usr/bin/env bash
# install-packages.sh PACKAGE...: installs those of the Debian packages that are missing, as root,
# without their recommendations, and says which. While another apt or dpkg holds apt's lock it
# waits, up to 10 minutes, and says so (scripts/apt-get-waiting.sh).
# Used by scripts/alkemo.sh and by the toolchain recipes.
set -euo pipefail
source "$(dirname "$0")/apt-get-waiting.sh"

missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ "${#missing[@]}" -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
apt_get_waiting update -qq
export DEBIAN_FRONTEND=noninteractive
apt_get_waiting install -y -qq --no-install-recommends "${missing[@]}"
