#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the help picture's composer and rewrites src/core/resources/help/ayuda.png from the main
# window, and ayuda_<language>.png for each translation.
# Run it by hand after the window's look changes, look at the picture, and check it in.
#
# usage: tools/compose-help.sh [--grab FILE]
#   CROMADIX_BUILD  build folder to use (default: build/ at the top of the repository)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-tool.sh"
build_tool compose_help
mkdir -p "$root/src/core/resources/help"
# The composer sets its own platform, locale, time zone and settings folder: the picture comes out
# the same whoever runs it.
"$build/tools/compose_help" "$root/src/core/resources/help/ayuda.png" "$@"
# And one per translation, its texts around the window in that language.
for ts in "$root"/src/core/language/translations/cromadix_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#cromadix_}
    "$build/tools/compose_help" --language "$language" "$root/src/core/resources/help/ayuda_$language.png"
done
