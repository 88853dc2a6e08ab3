#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a MIME database from the installed tree (PREFIX/share/mime) as the
# desktop does after installing the package, and checks that it knows the
# session type by its extension and by its first bytes.
#   check-mime-type.sh PREFIX SAMPLE.fp3d
set -eu
prefix=$1
sample=$2
type=application/x-fplot3d-session
if ! command -v update-mime-database >/dev/null 2>&1; then
    if [ -n "${CI:-}" ]; then echo "update-mime-database is not installed: failed"; exit 1; fi
    echo "update-mime-database is not installed: check skipped"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$prefix"/share/mime/packages/*.xml "$work/mime/packages/"
update-mime-database "$work/mime"
grep -q "^[0-9]*:$type:\*\.fp3d\$" "$work/mime/globs2" || { echo "no glob *.fp3d for $type"; cat "$work/mime/globs2"; exit 1; }
[ -f "$work/mime/application/x-fplot3d-session.xml" ] || { echo "$type not in the database"; exit 1; }
grep -q "Flächenfunktion-Sitzung" "$work/mime/application/x-fplot3d-session.xml" || { echo "no German comment"; exit 1; }
# The magic: the session's first line, as the sample starts.
head -c 16 "$sample" | grep -q "^fplot3d-Sitzung \$" || { echo "the sample does not start as the magic says"; exit 1; }
grep -aq "fplot3d-Sitzung " "$work/mime/magic" || { echo "no magic for $type"; exit 1; }
echo "$type: *.fp3d and its first line known"
