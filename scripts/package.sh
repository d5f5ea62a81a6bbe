#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from debian/ with dpkg-buildpackage, into dist/:
# the .deb, its -dbgsym, and the source package (.dsc, .orig.tar.xz, .debian.tar.xz). Installs
# what building needs when it is missing (apt-get, through sudo when not root). The sources are
# copied first into a folder of their own (the files git tracks, with their changes, or the whole
# tree outside a checkout), where the upstream tarball is made from them, so the checkout is left
# as it was.
#   CROMADIX_PACKAGE_BUILD  the build folder (default build-package/)
#   CROMADIX_DIST           where the packages go (default dist/)
#   CROMADIX_NO_SETUP       set: install nothing (a chroot holding the build-dependencies alone)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${CROMADIX_NO_SETUP:-}" ]; then
    setup_for=package
    source "$root/scripts/setup.sh"
fi
build=${CROMADIX_PACKAGE_BUILD:-$root/build-package}
dist=${CROMADIX_DIST:-$root/dist}
umask 022

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
# The changelog's date is every time stamp in the packages (dpkg-buildpackage exports it too).
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

rm -rf "$build"
src=$build/cromadix-$upstream
mkdir -p "$src"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$src"
else
    (cd "$root" && tar --exclude='./build*' --exclude=./dist --exclude=./.git -cf - .) |
        tar -xf - -C "$src"
fi

# The upstream tarball: the sources without debian/, the same bytes for the same sources.
tar -C "$build" --exclude="cromadix-$upstream/debian" --sort=name --mtime="@$SOURCE_DATE_EPOCH" \
    --owner=0 --group=0 --numeric-owner --mode=go-w -cf - "cromadix-$upstream" |
    xz -6 -T1 >"$build/cromadix_$upstream.orig.tar.xz"

(cd "$src" && dpkg-buildpackage -us -uc -j"$(nproc)")

mkdir -p "$dist"
rm -f "$dist"/cromadix*
for f in "$build"/cromadix_"$version"_*.deb "$build"/cromadix-dbgsym_"$version"_*.*deb \
    "$build/cromadix_$version.dsc" "$build/cromadix_$version.debian.tar.xz" \
    "$build/cromadix_$upstream.orig.tar.xz"; do
    mv -f "$f" "$dist/"
    echo "$dist/$(basename "$f")"
done
