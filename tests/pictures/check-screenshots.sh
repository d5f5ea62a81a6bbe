#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots the metainfo lists are checked in and are what the taker makes today, byte for
# byte; no screenshot is checked in that the metainfo leaves out.
# usage: check-screenshots.sh TAKE_SCREENSHOTS SCREENSHOTS_DIR METAINFO_TEMPLATE
set -euo pipefail
take=$1
shipped=$2
metainfo=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" "$take" "$work/taken" >/dev/null

export LC_ALL=C
listed=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo" | sort)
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
exit $status
