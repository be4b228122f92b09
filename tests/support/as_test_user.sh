#!/bin/sh
# Runs a test program as a user who is not root, for the tests of what read-only folders do:
# root may write into any folder. Run by anyone else, the program simply runs.
#   as_test_user.sh [--second-user] PROGRAM [ARGUMENT...]
# As root it makes the system user korvalen-test when there is none, copies the program and
# every argument that names a file into a folder of its own (the build may lie where that
# user cannot reach), and runs the copy with the user's ids, HOME in a fresh folder of the
# user's, none of root's XDG folders, and the arguments pointing to the copies. Its exit
# status is the program's.
# With --second-user a second user, korvalen-other, runs the shell commands that the program
# asks for (tests/support/other_user.h): it plants folders and files where the test user
# looks. KORVALEN_OTHER_USER names the folder of the two pipes that carry them.
set -eu

second=0
if [ "${1-}" = --second-user ]; then
    second=1
    shift
fi

if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi

user=korvalen-test
other=korvalen-other
# Made once, whichever of the tests that run at the same time comes first.
flock /tmp/korvalen-test-user.lock sh -c '
    for name in "$@"; do
        id -u "$name" >/dev/null 2>&1 ||
            useradd --system --user-group --no-create-home --home-dir /nonexistent \
                --shell /usr/sbin/nologin "$name"
    done' _ "$user" "$other"

# The folder of the X servers' sockets belongs to root; an X server that the user starts would
# otherwise make it its own.
if [ ! -d /tmp/.X11-unix ]; then
    mkdir -m 1777 /tmp/.X11-unix
fi

stage=$(mktemp -d /tmp/korvalen-as-user.XXXXXX)
planter=
trap 'if [ -n "$planter" ]; then kill "$planter" 2>/dev/null || true; fi; rm -rf "$stage"' EXIT
chmod 755 "$stage"
mkdir "$stage/home" "$stage/files"
chown "$user:" "$stage/home"
chmod 755 "$stage/files"

program="$stage/$(basename "$1")"
cp "$1" "$program"
shift
count=0
for argument in "$@"; do
    shift
    if [ -f "$argument" ]; then
        count=$((count + 1))
        mkdir "$stage/files/$count"
        copy="$stage/files/$count/$(basename "$argument")"
        cp "$argument" "$copy"
        chmod a+r "$copy"
        set -- "$@" "$copy"
    else
        set -- "$@" "$argument"
    fi
done

if [ "$second" -eq 1 ]; then
    # The test user writes a command into "in" and reads its exit status from "out"; the other
    # user reads the one and writes the other, and nobody else may write either.
    pipes="$stage/other-user"
    mkdir -m 755 "$pipes"
    mkfifo -m 604 "$pipes/in" "$pipes/out"
    chown "$user:" "$pipes/in"
    chown "$other:" "$pipes/out"
    setpriv --reuid="$other" --regid="$other" --init-groups -- \
        env -i PATH=/usr/bin:/bin HOME=/nonexistent sh -c '
            while IFS= read -r command <"$1/in"; do
                status=0
                sh -c "$command" </dev/null >/dev/null 2>&1 || status=$?
                echo "$status" >"$1/out"
            done' _ "$pipes" &
    planter=$!
    export KORVALEN_OTHER_USER="$pipes"
fi

status=0
setpriv --reuid="$user" --regid="$user" --init-groups -- \
    env -u XDG_RUNTIME_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
    HOME="$stage/home" USER="$user" LOGNAME="$user" "$program" "$@" || status=$?
exit "$status"
