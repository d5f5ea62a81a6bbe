#!/usr/bin/env bash
# Installs what the build, the game and the tests need (Debian packages), then configures and
# builds into build/ (only $build_targets when it is set). Sourced by play.sh and test.sh.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-wine fonts-dejavu-core
    xvfb xdotool x11-utils x11-apps xauth imagemagick libx11-dev libxfixes-dev
    clang libclang-rt-14-dev
    dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0
)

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
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# play.sh asks for the game alone; test.sh builds everything.
cmake --build "$root/build" -j"$(nproc)" ${build_targets:+--target $build_targets}
