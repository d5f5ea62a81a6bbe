#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture check fails, naming each picture, on a copy of the resources where a picture has
# changed, one has gone and one no tool draws has come.
#
# usage: check_sees_changes.sh CHECK_PICTURES MAKE_PICTURES COMPOSE_HELP RESOURCES_DIR
set -euo pipefail
check=$1 make_pictures=$2 compose_help=$3 resources=$4

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$resources/." "$copy/"
printf '\x01' | dd of="$copy/cursors/c3.png" bs=1 seek=200 conv=notrunc status=none
rm "$copy/images/imagelist.png"
cp "$copy/images/button3.png" "$copy/images/button99.png"

if bash "$check" "$make_pictures" "$compose_help" "$copy" 2>"$copy/errors"; then
    echo "the check passed a changed copy" >&2
    exit 1
fi
status=0
for expected in "differs from the checked-in picture: cursors/c3.png" \
    "drawn but not checked in: images/imagelist.png" \
    "checked in but drawn by no tool: images/button99.png"; do
    if ! grep -qxF -- "$expected" "$copy/errors"; then
        echo "missing from the check's report: $expected" >&2
        status=1
    fi
done
if [ "$(grep -c -e '^differs' -e '^drawn but' -e '^checked in but' "$copy/errors")" -ne 3 ]; then
    echo "the check reported more than the three changes:" >&2
    status=1
fi
[ "$status" -eq 0 ] || cat "$copy/errors" >&2
exit "$status"
