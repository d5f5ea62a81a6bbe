#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages in a clean, minimal Debian 12 made for the purpose (debootstrap
# --variant=minbase), with nothing in it but the essential packages, build-essential and the
# build-dependencies debian/control names: what a Debian build daemon does. It downloads the
# system (some 150 MB) and builds the game from nothing; expect half an hour and more on two cores.
# Needs root (debootstrap, chroot). The packages go to dist-chroot/.
#   CROMADIX_MIRROR  the Debian mirror (default http://deb.debian.org/debian)
#   CROMADIX_CHROOT  where the system is made (default a temporary folder, removed at the end)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mirror=${CROMADIX_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "chroot-build.sh: needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
chroot_dir=${CROMADIX_CHROOT:-$(mktemp -d /var/tmp/cromadix-chroot.XXXXXX)}
cleanup() {
    for m in proc dev/pts; do umount "$chroot_dir/$m" 2>/dev/null || true; done
    [ -n "${CROMADIX_CHROOT:-}" ] || rm -rf --one-file-system "$chroot_dir"
}
trap cleanup EXIT

# A system made before is used again; debootstrap removes its own folder debootstrap/ only once
# it has finished, so one cut short is made again.
[ -x "$chroot_dir/usr/bin/apt-get" ] && [ ! -e "$chroot_dir/debootstrap" ] ||
    debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror"
# Nothing the build-dependencies bring may start a service here, as in any build chroot.
printf '#!/bin/sh\nexit 101\n' >"$chroot_dir/usr/sbin/policy-rc.d"
chmod 755 "$chroot_dir/usr/sbin/policy-rc.d"
mount -t proc proc "$chroot_dir/proc"
mount -t devpts devpts "$chroot_dir/dev/pts"

# The sources as package.sh takes them (tracked files with their changes), into the chroot.
rm -rf "$chroot_dir/build" && mkdir -p "$chroot_dir/build/src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -xf - -C "$chroot_dir/build/src"

in_chroot() { chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"; }
in_chroot apt-get update -qq
# Only what debian/control asks for, plus the tools every Debian build has.
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    build-essential dpkg-dev fakeroot xz-utils
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq /build/src
# package.sh makes the upstream tarball and runs dpkg-buildpackage -us -uc, installing nothing.
in_chroot bash -c 'cd /build/src && CROMADIX_NO_SETUP=1 bash scripts/package.sh'
# This build's packages alone: an older version's left there would be taken for them.
rm -rf "$root/dist-chroot" && mkdir -p "$root/dist-chroot"
cp -f "$chroot_dir"/build/src/dist/* "$root/dist-chroot/"
ls -l "$root/dist-chroot"
