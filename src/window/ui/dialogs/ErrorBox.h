// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace cromadix
{

// The error's text with a full stop added when it does not end in one.
QString errorText(const QString &message);

// The critical box titled "Cromadix" with one OK button; modal.
void showErrorBox(QWidget *parent, const QString &message);

// The one place where an error escaping an event handler is reported; the program goes on.
void reportHandlerError(QWidget *parent, const std::exception &error);

// Runs a handler, reporting what escapes it.
template <typename Handler> void guarded(QWidget *parent, Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        reportHandlerError(parent, e);
    }
}

} // namespace cromadix
