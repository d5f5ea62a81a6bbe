// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The modal windows an action opens: a message box, the help window, any dialog. Each is met
// inside its own event loop, where the action is still waiting for it.
namespace cromadix::test
{

// A modal window as it was seen, before it was closed.
struct SeenBox {
    bool seen = false;
    const QWidget *window = nullptr; // only to tell which one it was: it may be gone by now
    QString title;
    // Of a message box only:
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs |action|. When it opens a modal window, |withBox| runs on that window, and the window is
// then closed if it is still open. Returns whether one opened.
bool whenModalOpens(const std::function<void()> &action,
                    const std::function<void(QWidget &)> &withBox);

// The same for every modal window |action| opens, however many: a key held on F1 opens the help
// again at each press.
bool whenModalsOpen(const std::function<void()> &action,
                    const std::function<void(QWidget &)> &withBox);

// Runs |action| and reads the modal window it opens, if any, which is then closed; |whileOpen|
// runs first, while it is still open.
SeenBox readBoxOpenedBy(const std::function<void()> &action,
                        const std::function<void()> &whileOpen = {});

} // namespace cromadix::test
