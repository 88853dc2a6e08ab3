#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checker, or reports a skip (exit 77) when the checker is not installed.
if ! command -v "$1" >/dev/null 2>&1; then
    echo "$1 is not installed: check skipped"
    exit 77
fi
exec "$@"
