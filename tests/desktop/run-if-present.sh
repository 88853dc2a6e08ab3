#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checker, or reports a skip (exit 77) when the checker is not installed.
# Under CI (CI set and not empty) a missing checker fails: there the packages
# are installed on purpose, and a skip would hide the area it checks.
if ! command -v "$1" >/dev/null 2>&1; then
    if [ -n "${CI:-}" ]; then
        echo "$1 is not installed, and CI needs every check: failed"
        exit 1
    fi
    echo "$1 is not installed: check skipped"
    exit 77
fi
exec "$@"
