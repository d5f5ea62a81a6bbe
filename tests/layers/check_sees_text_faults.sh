#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The text check fails, naming each one, on a copy of the sources where a header includes a text
# header and a text is defined in a second header; the untouched copy passes.
#
# usage: check_sees_text_faults.sh PYTHON CHECK_TEXT_HEADERS SOURCE_ROOT
set -euo pipefail
python=$1 check=$2 root=$3
source "$(dirname "${BASH_SOURCE[0]}")/faulty_copy.sh"

make_passing_copy
printf '#include "HelpTexts.h"\n' >>"$copy/src/window/help/ayuda.h"
printf 'namespace cromadix::texts {\ninline const QString kHelpClose = QStringLiteral("Salir");\n}\n' \
    >>"$copy/src/core/language/StatsTexts.h"
expect_reported "the two faults" '^(texts::|[^ ]+: a header)' \
    'src/window/help/ayuda.h: a header includes "HelpTexts.h"' \
    'texts::kHelpClose is defined in more than one header: HelpTexts.h, StatsTexts.h'
