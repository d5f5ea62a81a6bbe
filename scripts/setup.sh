#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that $setup_for needs (apt-get, through sudo when not root), then
# configures and builds. Sourced by play.sh, test.sh and package.sh.
#   play     building and running the game; builds the game alone into build/, without the tests
#   test     that, the test tools and what the package checks need; builds everything into build/
#   package  that of play, and what dpkg-buildpackage needs for the Debian packages; builds nothing
set -euo pipefail

# Building and running the game: compiler, CMake, Qt, the X protocol's headers (a window destroyed
# by another program), the Tahoma-compatible font, Qt's own texts in Spanish, and Qt's translation
# tools (lupdate, lrelease, with their CMake functions), which build the game's translations.
play_packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    fonts-wine qt6-translations-l10n
)
# Building the Debian packages: dpkg-buildpackage and debhelper.
package_packages=(dpkg-dev debhelper xz-utils)
# The tests: an X server and its tools, pictures, X11 headers (RandR's too), clang for the fuzzer,
# Qt SVG for the scalable icon, the validators of the installed files and of the package, and two
# Wayland compositors (weston; sway with wtype, its virtual keyboard), and reuse for the licence lines.
test_packages=(
    fonts-dejavu-core
    xvfb xdotool xclip x11-utils x11-apps xauth imagemagick libx11-dev libxfixes-dev libxrandr-dev openbox
    qt6-svg-dev
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian man-db mandoc
    weston qt6-wayland sway wtype
    dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 orca speech-dispatcher
    locales reuse
)

case "${setup_for:-test}" in
play) packages=("${play_packages[@]}") ;;
package) packages=("${play_packages[@]}" "${package_packages[@]}") ;;
test) packages=("${play_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "setup.sh: unknown setup_for '$setup_for' (play, test or package)" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${setup_for:-test}" in
play)
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$root/build" -j"$(nproc)" --target cromadix
    ;;
test)
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
    cmake --build "$root/build" -j"$(nproc)"
    ;;
esac
