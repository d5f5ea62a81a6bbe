#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the screenshot taker and rewrites src/core/resources/screenshots/ from the main window, for the
# software centres (the AppStream data lists them): the Spanish ones, and <name>_<language>.png for
# each translation. Run it by hand after the window's look changes, look at the pictures, and
# check them in.
#
# usage: tools/take-screenshots.sh
#   CROMADIX_BUILD  build folder to use (default: build/ at the top of the repository)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-tool.sh"
build_tool take_screenshots
# The taker sets its own platform, locale, time zone and folders: the pictures come out the same
# whoever runs them.
"$build/tools/take_screenshots" "$root/src/core/resources/screenshots"
# And one set per translation, the window speaking that language.
for ts in "$root"/src/core/language/translations/cromadix_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#cromadix_}
    "$build/tools/take_screenshots" --language "$language" "$root/src/core/resources/screenshots"
done
