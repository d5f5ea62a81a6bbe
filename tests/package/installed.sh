#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package found in DIST as a player's system would, checks what the system
# then offers (the menu entry, its icon, the AppStream data, the manual page), plays the installed
# game as an unprivileged player under Xvfb (E2E_TEST) and removes the package again, whatever
# happened. Needs root, or sudo without a password: otherwise it is skipped (77), saying why.
# The package is installed for the whole machine, so one run at a time holds a lock.
# The package's own autopkgtest (debian/tests/play) runs too, on the installed package, as the
# same player.
# usage: installed.sh DIST E2E_TEST SOURCE_DIR
set -euo pipefail
dist=$1
e2e=$2
source_dir=$3
id=io.github.cromadix.Cromadix
player=65534 # nobody: no home, no rights over /usr

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
else
    echo "SKIP: installing the package needs root, or sudo without a password"
    exit 77
fi
debs=("$dist"/cromadix_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: no single cromadix package in $dist (the test package.deb builds it)" >&2
    exit 1
fi
deb=$(realpath "${debs[0]}")

lock=/tmp/cromadix-package-test.lock
{ exec 9>>"$lock"; } 2>/dev/null || exec 9<"$lock" # another user's lock file locks as well
flock -w 1800 9 || {
    echo "FAIL: another run of this test kept the lock for 30 minutes" >&2
    exit 1
}
# Left behind only by a run that was killed before it could remove the package.
marker=/tmp/cromadix-package-test.installed
installed() { dpkg-query -W -f='${Status}' cromadix 2>/dev/null | grep -q "install ok installed"; }
if installed && [ ! -e "$marker" ]; then
    echo "SKIP: cromadix is installed on this machine, and not by this test; it would be" \
        "replaced and removed, so remove it first (apt-get remove cromadix)"
    exit 77
fi

apt() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@"
}
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
remove() {
    apt purge cromadix >/dev/null || fail "apt-get purge cromadix failed"
    if installed; then
        fail "cromadix is still installed"
    else
        "${as_root[@]}" rm -f "$marker"
    fi
    for path in /usr/games/cromadix "/usr/share/applications/$id.desktop"; do
        [ ! -e "$path" ] || fail "$path is left after removal"
    done
    exit $status
}

"${as_root[@]}" touch "$marker"
trap remove EXIT
apt install --no-install-recommends "$deb" >/dev/null || {
    fail "apt-get install $deb failed"
    exit 1
}

# The games menu entry with its icon, as the desktop finds them.
entry=/usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -q '^Categories=.*Game;' "$entry" || fail "$entry is not in the games menu"
grep -qx "Icon=$id" "$entry" || fail "$entry names another icon"
for size in 16x16 48x48 256x256; do
    [ -f "/usr/share/icons/hicolor/$size/apps/$id.png" ] || fail "no $size icon installed"
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon installed"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli rejects the installed metainfo"
# Slim systems tell dpkg to leave manual pages out; there is nothing to find then.
if ! grep -qs '^path-exclude[= ]*/usr/share/man' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/*; then
    # English in an English or C locale, the game's Spanish under an es_* one.
    [ "$(LC_ALL=C LANGUAGE='' man -w 6 cromadix)" = /usr/share/man/man6/cromadix.6.gz ] ||
        fail "man cannot find the English cromadix(6)"
    [ -f /usr/share/man/es/man6/cromadix.6.gz ] || fail "no Spanish cromadix(6) under es/"
    # man picks the Spanish page only where the Spanish locale is generated.
    if locale -a 2>/dev/null | grep -qix 'es_ES\.utf-\?8'; then
        [ "$(LC_ALL=es_ES.UTF-8 LANGUAGE='' man -w 6 cromadix)" = \
            /usr/share/man/es/man6/cromadix.6.gz ] || fail "man does not show the Spanish cromadix(6)"
    fi
fi

"${as_root[@]}" env CROMADIX_INSTALLED_ENTRY="$entry" CROMADIX_INSTALLED_GAME=/usr/games/cromadix \
    CROMADIX_PLAYER_UID=$player "$e2e" || fail "the installed game did not play as expected"

# What autopkgtest runs on a Debian machine: the installed game won by keys under xvfb-run.
# The script is staged where the player can read it: the checkout may lie in a private folder.
autopkgtest_tmp=$(mktemp -d)
cp "$source_dir/debian/tests/play" "$source_dir/debian/tests/play-session" "$autopkgtest_tmp/"
chown -R "$player:$player" "$autopkgtest_tmp" 2>/dev/null ||
    "${as_root[@]}" chown -R "$player:$player" "$autopkgtest_tmp"
"${as_root[@]}" setpriv --reuid="$player" --regid="$player" --clear-groups \
    env -i PATH=/usr/bin:/bin AUTOPKGTEST_TMP="$autopkgtest_tmp" \
    sh "$autopkgtest_tmp/play" || fail "the autopkgtest debian/tests/play failed"
"${as_root[@]}" rm -rf "$autopkgtest_tmp"
