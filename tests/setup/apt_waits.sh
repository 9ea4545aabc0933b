#!/usr/bin/env bash
# apt_waits.sh PROJECT: the set-up waits for another apt at work and says so
# (scripts/apt-get-waiting.sh). Another process (a small Python one) holds, for 3 seconds, the
# lock "apt-get update" takes on the package lists and the one "apt-get install" takes on dpkg,
# each in a scratch folder that apt is pointed at (the system's own locks are never taken): apt-get
# alone fails at once, apt_get_waiting says that it waits and succeeds once the lock is free.
# Nothing is downloaded or installed: the update has no sources, the install asks for dpkg, which
# is there, and never for an upgrade. apt must run as root; as another user the test is skipped.
set -euo pipefail
project="$1"
[ "$(id -u)" -eq 0 ] || { echo "skipped: apt-get needs root"; exit 77; }
source "$project/scripts/apt-get-waiting.sh"
scratch="$(mktemp -d)"
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$scratch/lists/partial" "$scratch/sources" "$scratch/cache/archives/partial" "$scratch/dpkg"
cp /var/lib/dpkg/status "$scratch/dpkg/status"
apt=(-o Dir::State::Lists="$scratch/lists" -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$scratch/sources" -o Dir::Cache="$scratch/cache"
    -o Dir::State::status="$scratch/dpkg/status" -o Dir::State::extended_states="$scratch/extended_states")

# Holds the lock on FILE as apt and dpkg take theirs (fcntl, not flock(1), which they would not
# see) for 3 seconds from when it has it.
hold() {
    rm -f "$scratch/held"
    python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "w")
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(3)' "$1" "$scratch/held" &
    holder=$!
    for _ in $(seq 100); do [ -e "$scratch/held" ] && return; sleep 0.1; done
    fail "the lock on $1 was not taken"
}

try() {
    local what="$1" lock="$2" began status
    shift 2
    hold "$lock"
    status=0
    apt-get "${apt[@]}" "$@" >"$scratch/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] && grep -q "Could not get lock" "$scratch/out" ||
        fail "apt-get $what did not fail at the held lock: $(cat "$scratch/out")"
    began=$SECONDS
    status=0
    apt_get_waiting "${apt[@]}" "$@" >"$scratch/out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "apt-get $what ended with $status while waiting: $(cat "$scratch/out")"
    grep -q "^Another apt or dpkg is at work (held by process $holder (python3)); waiting for it, up to 10 minutes$" \
        "$scratch/out" || fail "apt-get $what did not say that it waits: $(cat "$scratch/out")"
    [ $((SECONDS - began)) -ge 2 ] || fail "apt-get $what did not wait for the lock"
    wait "$holder"
    holder=
}

try update "$scratch/lists/lock" update -qq
try install "$scratch/dpkg/lock-frontend" install -y -qq --no-upgrade dpkg
echo "apt waits: for the package lists and for dpkg, saying so"
