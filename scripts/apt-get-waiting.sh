# Sourced: apt_get_waiting ARGUMENT... runs apt-get with those arguments and, while another apt or
# dpkg at work (the desktop's automatic updates, a package manager left open, a second terminal)
# holds the lock apt needs, says so once and tries again every 5 seconds, for up to 10 minutes.
# apt-get waits by itself for dpkg's lock when given DPkg::Lock::Timeout, but "apt-get update"
# not for the lock of the package lists (apt 2.6 fails at once): one loop serves both. A failed
# lock changes nothing, so trying again is safe. The errors of the last try go to stderr.
apt_get_waiting() {
    local began=$SECONDS said= status errors
    errors="$(mktemp)"
    while :; do
        status=0
        apt-get "$@" 2>"$errors" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$errors" || [ $((SECONDS - began)) -ge 600 ]; then
            break
        fi
        if [ -z "$said" ]; then
            echo "Another apt or dpkg is at work ($(grep -m1 -o 'held by process [0-9]* ([^)]*)' "$errors" ||
                echo 'it holds the lock')); waiting for it, up to 10 minutes"
            said=yes
        fi
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}
