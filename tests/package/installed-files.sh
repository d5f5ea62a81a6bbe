#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary folder and checks what a desktop and a system read there:
# the desktop entry, the AppStream data with the entry and icons it names, the icon at every
# size, the manual pages in English and Spanish, and that the metainfo, the changelog and the
# manual pages name the project's version.
# usage: installed-files.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
id=io.github.cromadix.Cromadix

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
# The manual page in both languages: English where man looks first, Spanish under es/.
manual=$share/man/man6/cromadix.6.gz
manual_es=$share/man/es/man6/cromadix.6.gz
changelog=$share/doc/cromadix/changelog.gz

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
# The metainfo together with the desktop entry and the icons it leads to.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

grep -qx "Icon=$id" "$entry" || fail "the entry's Icon is not $id"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -n "$(find "$root/usr" -type f -name "$program" -perm -u+x)" ] ||
    fail "the entry's Exec names $program, which is not installed"
for size in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "$icon is not a $size-pixel PNG: $(file -b "$icon" 2>&1)"
done
file -b "$share/icons/hicolor/scalable/apps/$id.svg" | grep -q "SVG" ||
    fail "no scalable SVG icon"

# Every name a file can be set aside under is listed (the words src/core/files/OwnFile.cpp uses).
kinds=$(sed -n '/^QString asideWord(/,/^}/s/^ *return QStringLiteral("\([a-z]*\)");$/\1/p' \
    "$(dirname "$0")/../../src/core/files/OwnFile.cpp")
[ "$(wc -w <<<"$kinds")" -ge 4 ] || fail "no names to set a file aside under found: $kinds"
for page in "$manual" "$manual_es"; do
    # What lintian asks of a manual page: man renders it without a warning.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    # mandoc is stricter, down to its style notes: long lines, a date it cannot read.
    lint=$(zcat "$page" | mandoc -Tlint 2>&1) || fail "mandoc -Tlint notes on $page: $lint"
    [ -z "$lint" ] || fail "mandoc -Tlint notes on $page: $lint"
    # Paths and words are never split at a line's end.
    zcat "$page" | grep -qx '\.hy 0' || fail "$page lets words be hyphenated"
    for kind in $kinds; do
        zcat "$page" | grep -q "\.$kind\\\\-" ||
            fail "$page does not list the set-aside name .$kind-<date>"
    done
done
# Each page in its own language, the program's sections named as its readers expect.
zcat "$manual" | grep -qx '\.SH NAME' || fail "$manual is not the English page"
zcat "$manual_es" | grep -qx '\.SH NOMBRE' || fail "$manual_es is not the Spanish page"

# Only the game's own words: no other game's trademark among the keywords.
for file in "$entry" "$metainfo"; do
    ! grep -qi 'mastermind' "$file" || fail "$file names a commercial game"
done

# The publisher's addresses, set once in the build's cache, in every installed file that names them.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
copyright=$share/doc/cromadix/copyright
while read -r address files; do
    value=$(cached "$address")
    [ "$address" != CROMADIX_DONATION_HOST ] || value="http://$value/pay.html"
    [ -n "$value" ] || fail "$address is not in the build's cache"
    for file in $files; do
        path=${!file}
        (zcat -f "$path" | grep -qF -- "$value") || fail "$path does not name $address ($value)"
    done
done <<'TABLE'
CROMADIX_HOMEPAGE metainfo manual manual_es
CROMADIX_BUGTRACKER metainfo manual manual_es
CROMADIX_VCS_BROWSER metainfo
CROMADIX_SCREENSHOTS_URL metainfo
CROMADIX_CONTACT metainfo copyright changelog
CROMADIX_DONATION_HOST metainfo
TABLE
for file in "$metainfo" "$manual" "$manual_es" "$copyright" "$changelog"; do
    ! (zcat -f "$file" | grep -q '@[A-Z_]*@') || fail "$file keeps an unconfigured @NAME@"
done

grep -q "<release version=\"$version\" " "$metainfo" ||
    fail "the metainfo has no release $version"
[ "$(zcat "$changelog" | head -n 1 | sed -n 's/^cromadix (\([^)]*\)).*/\1/p')" = "$version" ] ||
    fail "the changelog's newest entry is not $version"
for page in "$manual" "$manual_es"; do
    zcat "$page" | grep -q "^\.TH CROMADIX 6 .*\"Cromadix $version\"" ||
        fail "$page does not name version $version"
done
exit $status
