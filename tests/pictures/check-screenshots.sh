#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots the metainfo lists are checked in and are what the taker makes today, byte for
# byte, in Spanish and in each translation; no screenshot is checked in that the metainfo leaves
# out. Each is listed at its own size and under its own language: English untagged, the
# software centres' default, every other one with its xml:lang (Spanish ones carry no suffix).
# usage: check-screenshots.sh TAKE_SCREENSHOTS SCREENSHOTS_DIR METAINFO_TEMPLATE TRANSLATIONS_DIR
set -euo pipefail
take=$1
shipped=$2
metainfo=$3
translations=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
"$take" "$work/taken" >/dev/null
for ts in "$translations"/cromadix_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#cromadix_}
    "$take" --language "$language" "$work/taken" >/dev/null
done

export LC_ALL=C
# One line per listed image: its file name, its width and height, its xml:lang ("-" for none).
images=$(sed -n 's|.*<image\([^>]*\)>.*/\([^/<]*\)</image>.*|\2 \1|p' "$metainfo" |
    while read -r name attributes; do
        width=$(sed -n 's/.*width="\([0-9]*\)".*/\1/p' <<<"$attributes")
        height=$(sed -n 's/.*height="\([0-9]*\)".*/\1/p' <<<"$attributes")
        lang=$(sed -n 's/.*xml:lang="\([^"]*\)".*/\1/p' <<<"$attributes")
        echo "$name ${width:--} ${height:--} ${lang:--}"
    done)
listed=$(cut -d' ' -f1 <<<"$images" | sort)
taken=$(cd "$work/taken" && ls | sort)
checked_in=$(cd "$shipped" && ls | sort)
status=0
[ -n "$listed" ] || { echo "the metainfo lists no screenshot" >&2; status=1; }
[ "$listed" = "$checked_in" ] ||
    { echo "the metainfo lists: $listed; checked in: $checked_in" >&2; status=1; }
[ "$taken" = "$checked_in" ] ||
    { echo "the taker makes: $taken; checked in: $checked_in" >&2; status=1; }
for name in $taken; do
    cmp -s "$work/taken/$name" "$shipped/$name" ||
        { echo "differs from the checked-in screenshot: $name (tools/take-screenshots.sh)" >&2; status=1; }
done
tag() { if [ "$1" = - ]; then echo "no xml:lang"; else echo "xml:lang=\"$1\""; fi; }
while read -r name width height lang; do
    [ -f "$shipped/$name" ] || continue
    size=$(file -b "$shipped/$name" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
    [ "$size" = "$width $height" ] ||
        { echo "$name is $size, listed as $width $height" >&2; status=1; }
    base=${name%.png}
    [[ $base == *_* ]] && expected=${base##*_} || expected=es
    [ "$expected" != en ] || expected=-
    [ "$lang" = "$expected" ] ||
        { echo "$name is listed under $(tag "$lang"), not $(tag "$expected")" >&2; status=1; }
done <<<"$images"
exit $status
