// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include "WindowTexts.h"

#include <QMessageBox>

namespace cromadix
{

// Ends the message with a full stop unless it has one: "Disk full" becomes "Disk full.", and "Disk
// full." stays.
QString errorText(const QString &message)
{
    if (message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}

void showErrorBox(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, texts::kAppTitle, errorText(message), QMessageBox::Ok,
                    parent);
    // Runs its own event loop and returns once the box is closed.
    box.exec();
}

void reportHandlerError(QWidget *parent, const std::exception &error)
{
    showErrorBox(parent, QString::fromUtf8(error.what()));
}

} // namespace cromadix
