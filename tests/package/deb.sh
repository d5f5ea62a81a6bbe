#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages with scripts/package.sh (dpkg-buildpackage on
# debian/) twice, in folders of different depths, and checks them: the same bytes both times,
# lintian --pedantic with nothing left to report, a -dbgsym package, the fields and files an
# installation relies on, and debian/ naming the publisher's addresses the build defaults to.
# usage: deb.sh SOURCE_DIR OUT_DIR
set -euo pipefail
source_dir=$1
out=$2
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)

# Cached compilations, where ccache is at hand, keep the second build short when the paths allow
# it; a compiler that gave other bytes would be seen all the same.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
build_packages() { # BUILD_DIR DIST_DIR
    rm -rf "$1" "$2"
    CROMADIX_PACKAGE_BUILD=$1 CROMADIX_DIST=$2 bash "$source_dir/scripts/package.sh"
}
build_packages "$out/build" "$out/dist"
dist=$out/dist
deb=$dist/cromadix_${version}_$arch.deb
dbgsym=$dist/cromadix-dbgsym_${version}_$arch.deb
dsc=$dist/cromadix_$version.dsc

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
for f in "$deb" "$dbgsym" "$dsc"; do
    [ -f "$f" ] || fail "package.sh made no $(basename "$f")"
done
[ "$status" -eq 0 ] || exit 1
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = cromadix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
# shlibdeps found the libraries the program links, and the font is asked for by name.
depends=$(field Depends)
for needed in fonts-wine libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends: $(field Recommends)"
grep -qx 'Rules-Requires-Root: no' "$source_dir/debian/control" || fail "the build asks for root"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/games/cromadix \
    ./usr/share/applications/io.github.cromadix.Cromadix.desktop \
    ./usr/share/metainfo/io.github.cromadix.Cromadix.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/io.github.cromadix.Cromadix.svg \
    ./usr/share/icons/hicolor/256x256/apps/io.github.cromadix.Cromadix.png \
    ./usr/share/man/man6/cromadix.6.gz \
    ./usr/share/man/es/man6/cromadix.6.gz \
    ./usr/share/doc/cromadix/copyright \
    ./usr/share/doc/cromadix/changelog.Debian.gz; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/cromadix/copyright)
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" <<<"$copyright" ||
    fail "the copyright file is not in the machine-readable format"

# The program as installed: no search path for libraries of its own, no compilers' notes, and
# its debugging symbols in the -dbgsym package under its build-id.
unpacked=$out/unpacked
rm -rf "$unpacked"
dpkg-deb --extract "$deb" "$unpacked"
program=$unpacked/usr/games/cromadix
[ -x "$program" ] || fail "no program in the package"
! readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)' || fail "the program carries a library search path"
! readelf -S -W "$program" | grep -qF ' .comment ' || fail "the program keeps its .comment section"
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
# (Listed first: grep -q ending the pipe early would make dpkg-deb fail under pipefail.)
dbgsym_contents=$(dpkg-deb --contents "$dbgsym")
grep -qF "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$dbgsym_contents" ||
    fail "the -dbgsym package has no symbols for build-id $build_id"
desktop-file-validate "$unpacked/usr/share/applications/io.github.cromadix.Cromadix.desktop" ||
    fail "desktop-file-validate rejects the packaged entry"
appstreamcli validate --pedantic --no-net \
    "$unpacked/usr/share/metainfo/io.github.cromadix.Cromadix.metainfo.xml" ||
    fail "appstreamcli rejects the packaged metainfo"

# Nothing from lintian, down to its pedantic notes, but what debian/ overrides with a reason.
lintian --pedantic --fail-on error,warning,info,pedantic --display-level ">=pedantic" \
    "$dsc" "$deb" "$dbgsym" || fail "lintian reports tags"

# debian/ is read before anything is configured, so it writes the addresses out: the same as the
# build's defaults (cmake/PublisherAddresses.cmake).
default() { sed -n "s/^set($1 \"\\([^\"]*\\)\".*/\\1/p" "$source_dir/cmake/PublisherAddresses.cmake"; }
grep -qxF "Homepage: $(default CROMADIX_HOMEPAGE)" "$source_dir/debian/control" ||
    fail "debian/control's Homepage is not CROMADIX_HOMEPAGE"
grep -qF "<$(default CROMADIX_CONTACT)>" "$source_dir/debian/control" ||
    fail "debian/control's Maintainer is not CROMADIX_CONTACT"
grep -qxF "Bug-Database: $(default CROMADIX_BUGTRACKER)" "$source_dir/debian/upstream/metadata" ||
    fail "debian/upstream/metadata's Bug-Database is not CROMADIX_BUGTRACKER"

# The same sources built again at another time, from a folder three levels deeper, give the
# same bytes: the build's paths are mapped out of the program and its symbols.
sleep 1
deeper=$out/elsewhere/at/another/depth
build_packages "$deeper/build" "$deeper/dist" >/dev/null
for f in "$deb" "$dbgsym" "$dsc"; do
    again=$deeper/dist/$(basename "$f")
    if ! cmp "$f" "$again"; then
        fail "$(basename "$f") built at another depth differs"
        diff <(dpkg-deb --contents "$f" 2>/dev/null) <(dpkg-deb --contents "$again" 2>/dev/null) >&2 || true
    fi
done
rm -rf "$out/elsewhere" "$out/build" "$deeper"
exit $status
