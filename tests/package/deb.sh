#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh into OUT_DIR/build and OUT_DIR/dist, then
# checks it: lintian reports no error, and the fields and files that an installation relies on
# are there.
# usage: deb.sh SOURCE_DIR OUT_DIR VERSION
set -euo pipefail
source_dir=$1
out=$2
version=$3

# The second build below is a whole one again: cached compilations, where ccache is at hand, keep
# it short (a compiler that gave other bytes would miss the cache and be seen all the same).
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
build_package() {
    rm -rf "$out/dist" "$out/build"
    CROMADIX_PACKAGE_BUILD=$out/build CROMADIX_DIST=$out/dist bash "$source_dir/scripts/package.sh"
}
build_package
debs=("$out"/dist/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: package.sh left ${#debs[@]} packages in $out/dist" >&2
    exit 1
fi
deb=${debs[0]}

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(basename "$deb")" = "cromadix_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "the package is named $(basename "$deb")"
[ "$(field Package)" = cromadix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
# shlibdeps found the libraries the program links, and the font is asked for by name.
depends=$(field Depends)
for needed in fonts-wine libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends: $(field Recommends)"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/games/cromadix \
    ./usr/share/applications/io.github.cromadix.Cromadix.desktop \
    ./usr/share/metainfo/io.github.cromadix.Cromadix.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/io.github.cromadix.Cromadix.svg \
    ./usr/share/icons/hicolor/256x256/apps/io.github.cromadix.Cromadix.png \
    ./usr/share/man/man6/cromadix.6.gz \
    ./usr/share/doc/cromadix/copyright \
    ./usr/share/doc/cromadix/changelog.gz; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/cromadix/copyright |
    grep -q "^License: GPL-3+" || fail "the copyright file names no GPL-3+ licence"

# The program as installed: no search path for libraries of its own, no compilers' notes.
unpacked=$out/unpacked
rm -rf "$unpacked"
dpkg-deb --extract "$deb" "$unpacked"
program=$unpacked/usr/games/cromadix
[ -x "$program" ] || fail "no program in the package"
! readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)' || fail "the program carries a library search path"
! readelf -S -W "$program" | grep -qF ' .comment ' || fail "the program keeps its .comment section"

# Errors fail; warnings and notes are shown for a reader.
lintian_out=$(lintian --fail-on error --display-level ">=info" "$deb") || fail "lintian reports errors"
echo "$lintian_out"
! grep -q 'binary-has-unneeded-section' <<<"$lintian_out" || fail "lintian finds unneeded sections"

# The same commit built again from nothing, in the same folders, at another time, gives the same
# bytes.
mv "$deb" "$out/first.deb"
sleep 1
build_package >/dev/null
again=("$out"/dist/*.deb)
if ! cmp "$out/first.deb" "${again[0]}"; then
    fail "a second build of the same sources gives another package"
    diff <(dpkg-deb --contents "$out/first.deb") <(dpkg-deb --contents "${again[0]}") >&2
    diff <(dpkg-deb --fsys-tarfile "$out/first.deb" | tar -xO ./usr/games/cromadix | md5sum) \
        <(dpkg-deb --fsys-tarfile "${again[0]}" | tar -xO ./usr/games/cromadix | md5sum) >&2
fi
rm -f "$out/first.deb"
exit $status
