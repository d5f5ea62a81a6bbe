#!/usr/bin/env bash
# Builds the Debian package of the game into dist/. Installs what building needs when it is
# missing (apt-get, through sudo when not root), configures the game alone in Release into
# build-package/ (installed under /usr, the program in /usr/games, as Debian places games) and
# packs it with CPack.
#   CROMADIX_PACKAGE_BUILD  the build folder (default build-package/)
#   CROMADIX_DIST           where the package goes (default dist/)
#   CROMADIX_CMAKE_ARGS     more CMake settings, such as the publisher's addresses (README, Install)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
setup_for=package
source "$root/scripts/setup.sh"
build=${CROMADIX_PACKAGE_BUILD:-$root/build-package}
dist=${CROMADIX_DIST:-$root/dist}

# The same commit gives the same package: every time stamp that would go into it (the archive's
# members, the files' dates, the resources compiled in) is the commit's date, or, outside a git
# checkout, the date of the newest changelog entry.
if ! SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null); then
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/packaging/changelog.in" -S Timestamp)
fi
export SOURCE_DATE_EPOCH
umask 022

# Debian's own compiler and linker flags, with every hardening feature it offers; asked for from
# the source folder, whose path they map away (-ffile-prefix-map) as they map the build folder's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(cd "$root" && dpkg-buildflags --get CXXFLAGS) $(cd "$root" && dpkg-buildflags --get CPPFLAGS)"
cxxflags+=" -ffile-prefix-map=$build=."
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The test tools are refused outright, so a game that came to need them fails here.
cmake -S "$root" -B "$build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Svg=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON ${CROMADIX_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"

# CPack keeps its staging folder beside the package; stage in the build folder, keep only the .deb.
rm -rf "$build/cpack"
(cd "$build" && cpack -G DEB -B "$build/cpack")
mkdir -p "$dist"
for deb in "$build"/cpack/*.deb; do
    mv -f "$deb" "$dist/"
    echo "$dist/$(basename "$deb")"
done
