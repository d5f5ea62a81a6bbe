#!/usr/bin/env bash
# The text check fails, naming each one, on a copy of the sources where a header includes a text
# header and a text is defined in a second header; the untouched copy passes.
#
# usage: check_sees_text_faults.sh PYTHON CHECK_TEXT_HEADERS SOURCE_ROOT
set -euo pipefail
python=$1 check=$2 root=$3

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
for entry in "$root"/*; do
    case "$(basename "$entry")" in build | build-*) continue ;; esac
    cp -r "$entry" "$copy/"
done

if ! "$python" "$check" "$copy" >/dev/null 2>"$copy/errors"; then
    echo "the check failed the untouched copy:" >&2
    cat "$copy/errors" >&2
    exit 1
fi

printf '#include "HelpTexts.h"\n' >>"$copy/help/ayuda.h"
printf 'namespace cromadix::texts {\ninline const QString kHelpClose = QStringLiteral("Salir");\n}\n' \
    >>"$copy/language/StatsTexts.h"
if "$python" "$check" "$copy" 2>"$copy/errors"; then
    echo "the check passed a copy with both faults" >&2
    exit 1
fi
status=0
for expected in 'help/ayuda.h: a header includes "HelpTexts.h"' \
    'texts::kHelpClose is defined in more than one header: HelpTexts.h, StatsTexts.h'; do
    if ! grep -qxF -- "$expected" "$copy/errors"; then
        echo "missing from the check's report: $expected" >&2
        status=1
    fi
done
if [ "$(grep -cE '^(texts::|[^ ]+: a header)' "$copy/errors")" -ne 2 ]; then
    echo "the check reported more than the two faults:" >&2
    status=1
fi
[ "$status" -eq 0 ] || cat "$copy/errors" >&2
exit "$status"
