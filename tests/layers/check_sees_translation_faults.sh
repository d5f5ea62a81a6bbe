#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations check fails, naming each fault, on a copy of the sources where a text is added
# in the code without reaching the .ts files and an English entry is left unfinished; the
# untouched copy passes.
#
# usage: check_sees_translation_faults.sh PYTHON CHECK_TRANSLATIONS SOURCE_ROOT LUPDATE
set -euo pipefail
python=$1 root=$3 lupdate=$4
# The helpers run "$python" "$check" "$copy": the check's lupdate goes with it.
check=$(mktemp)
trap 'rm -f "$check"' EXIT
printf '#!/usr/bin/env bash\nexec %q %q "$1" %q\n' "$python" "$2" "$lupdate" >"$check"
python=bash
source "$(dirname "${BASH_SOURCE[0]}")/faulty_copy.sh"

make_passing_copy
trap 'rm -rf "$copy" "$check"' EXIT
printf 'namespace cromadix::texts {\ninline constexpr Text kNewText{"Daily", QT_TRANSLATE_NOOP("Daily", "Texto nuevo")};\n}\n' \
    >>"$copy/src/core/language/DailyTexts.h"
sed -i 's|<translation>Pause</translation>|<translation type="unfinished">Pause</translation>|' \
    "$copy/src/core/language/translations/cromadix_en.ts"
ts=src/core/language/translations/cromadix_en.ts
expect_reported "the two faults" "^$ts" \
    "$ts is not what lupdate writes from the texts now (build the target update_translations):" \
    "$ts: \"Pausa\" is unfinished"
