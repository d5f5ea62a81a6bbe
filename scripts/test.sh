#!/usr/bin/env bash
# Sets everything up and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
setup_for=test
source "$root/scripts/setup.sh"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
bash "$root/scripts/sanitize.sh"
