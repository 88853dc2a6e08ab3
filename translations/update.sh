#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English of the program's texts.
#   translations/update.sh            reads every tr() text of the sources into
#                                     fplot3d_en.ts; new ones are marked
#                                     unfinished until their English is written in
#   translations/update.sh --check D  fails (in scratch folder D) when a text has
#                                     no English or the file keeps a text that
#                                     the sources no longer have
# Needs lupdate (Debian's qt6-l10n-tools); without it the check is skipped.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
ts="$here/fplot3d_en.ts"
sources=("$root/src/main" "$root/src/plot3d" "$root/src/picture" "$root/src/safefile" "$root/src/fktint"
         "$root/src/sampling" "$root/src/session")
# The Qt-free libraries mark their texts with macros of their own (src/texts/Phrase.h).
aliases=QT_TRANSLATE_NOOP+=FPLOT3D_NOOP,QT_TRANSLATE_NOOP+=FPLOT3D_TEXT
lupdate="$(command -v lupdate || true)"
[[ -z "$lupdate" && -x /usr/lib/qt6/bin/lupdate ]] && lupdate=/usr/lib/qt6/bin/lupdate

read_sources() {
  "$lupdate" -silent -locations none -no-obsolete -source-language de -target-language en \
    -tr-function-alias "$aliases" -recursive "${sources[@]}" -ts "$1"
}

# One line per message: its context and source text.
messages() {
  awk '/<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); ctx = $0 }
       /<source>/ { m = $0; sub(/.*<source>/, "", m); sub(/<\/source>.*/, "", m); print ctx "\t" m }' "$1" | sort
}

if [[ "${1:-}" != --check ]]; then
  [[ -n "$lupdate" ]] || { echo "lupdate not found (install qt6-l10n-tools)" >&2; exit 1; }
  read_sources "$ts"
  grep -c 'type="unfinished"' "$ts" | xargs printf '%s texts still need their English\n'
  exit 0
fi

[[ -n "$lupdate" ]] || { echo "lupdate not found: check skipped"; exit 77; }
work="${2:?scratch folder}"
mkdir -p "$work"
copy="$work/fplot3d_en.ts"
cp "$ts" "$copy"
read_sources "$copy"
status=0
if grep -q 'type="unfinished"' "$copy"; then
  echo "Texts without English (run translations/update.sh and write them into fplot3d_en.ts):"
  grep -B1 'type="unfinished"' "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/  \1/p'
  status=1
fi
# An English that lacks a %1 of its German, or has one more, shows the wrong
# text or loses a name or a number.
gaps="$(awk 'BEGIN { RS = "</message>" }
  function marks(text,   out, rest) {
    out = ""; rest = text
    while (match(rest, /%[1-9]/)) { out = out " " substr(rest, RSTART, 2); rest = substr(rest, RSTART + 2) }
    return out
  }
  function sorted(list,   n, a, i, j, t, out) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    out = ""; for (i = 1; i <= n; i++) if (i == 1 || a[i] != a[i - 1]) out = out " " a[i]
    return out
  }
  /<source>/ {
    src = $0; sub(/.*<source>/, "", src); sub(/<\/source>.*/, "", src)
    en = $0; if (!sub(/.*<translation>/, "", en)) next; sub(/<\/translation>.*/, "", en)
    if (sorted(marks(src)) != sorted(marks(en))) { gsub(/\n/, " ", src); print "  " src }
  }' "$ts")"
if [[ -n "$gaps" ]]; then
  echo "English texts whose %1, %2 … differ from their German:"
  printf '%s\n' "$gaps"
  status=1
fi
stale="$(comm -23 <(messages "$ts") <(messages "$copy"))"
if [[ -n "$stale" ]]; then
  echo "Texts the sources no longer have (run translations/update.sh):"
  printf '  %s\n' "$stale"
  status=1
fi
[[ $status == 0 ]] && echo "every text has its English"
exit $status
