#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A man page must format without any groff warning, and its NAME section must
# be readable for whatis and apropos.
page="$1"
for tool in groff lexgrog; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        # Under CI the tools are installed on purpose: missing, they fail.
        if [ -n "${CI:-}" ]; then
            echo "$tool is not installed, and CI needs every check: failed"
            exit 1
        fi
        echo "$tool is not installed: check skipped"
        exit 77
    fi
done
warnings="$(groff -man -Tutf8 -ww -z "$page" 2>&1)" || { echo "$warnings"; exit 1; }
if [ -n "$warnings" ]; then
    echo "groff warnings in $page:"
    echo "$warnings"
    exit 1
fi
lexgrog "$page" || { echo "no whatis line in $page"; exit 1; }
