#!/bin/sh
# Runs a test program as a user who is not root, for the tests of what read-only folders do:
# root may write into any folder. Run by anyone else, the program simply runs.
#   as_test_user.sh PROGRAM [ARGUMENT...]
# As root it makes the system user korvalen-test when there is none, copies the program and
# every argument that names a file into a folder of its own (the build may lie where that
# user cannot reach), and runs the copy with the user's ids, HOME in a fresh folder of the
# user's, none of root's XDG folders, and the arguments pointing to the copies. Its exit
# status is the program's.
set -eu

if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi

user=korvalen-test
# Made once, whichever of the tests that run at the same time comes first.
flock /tmp/korvalen-test-user.lock sh -c '
    id -u "$1" >/dev/null 2>&1 ||
        useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$1"' _ "$user"

# The folder of the X servers' sockets belongs to root; an X server that the user starts would
# otherwise make it its own.
if [ ! -d /tmp/.X11-unix ]; then
    mkdir -m 1777 /tmp/.X11-unix
fi

stage=$(mktemp -d /tmp/korvalen-as-user.XXXXXX)
trap 'rm -rf "$stage"' EXIT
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

status=0
setpriv --reuid="$user" --regid="$user" --init-groups -- \
    env -u XDG_RUNTIME_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
    HOME="$stage/home" USER="$user" LOGNAME="$user" "$program" "$@" || status=$?
exit "$status"
