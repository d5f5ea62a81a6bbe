// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On its own, so that a test can put a debug build of it in place of this one.
#include "ControlAdapters.h"

#include <QWidget>

namespace cromadix
{

void unsupportedCall(const QWidget &control, const char *call)
{
#ifndef NDEBUG
    qFatal("The board control %s does not support %s()", qPrintable(control.objectName()), call);
#else
    Q_UNUSED(control);
    Q_UNUSED(call);
#endif
}

} // namespace cromadix
