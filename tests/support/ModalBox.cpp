// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace cromadix::test
{

namespace
{

// Runs |action|, meeting the modal windows it opens: the first only, or every one.
bool meetModals(const std::function<void()> &action, const std::function<void(QWidget &)> &withBox,
                bool every)
{
    // Looked for at every turn of the event loop, so also when the action waits on other events
    // before it opens the window; and stopped with the action, so it never outlives this call.
    bool opened = false;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!every)
            look.stop();
        opened = true;
        withBox(*modal);
        if (modal && modal->isVisible())
            modal->close();
    });
    look.start();
    action();
    look.stop();
    return opened;
}

} // namespace

bool whenModalOpens(const std::function<void()> &action,
                    const std::function<void(QWidget &)> &withBox)
{
    return meetModals(action, withBox, false);
}

bool whenModalsOpen(const std::function<void()> &action,
                    const std::function<void(QWidget &)> &withBox)
{
    return meetModals(action, withBox, true);
}

SeenBox readBoxOpenedBy(const std::function<void()> &action, const std::function<void()> &whileOpen)
{
    SeenBox box;
    whenModalOpens(action, [&](QWidget &modal) {
        if (whileOpen)
            whileOpen();
        box.seen = true;
        box.window = &modal;
        box.title = modal.windowTitle();
        if (auto *message = qobject_cast<QMessageBox *>(&modal)) {
            box.text = message->text();
            box.icon = message->icon();
            for (const QAbstractButton *b : message->buttons())
                box.buttons << b->text();
        }
    });
    return box;
}

} // namespace cromadix::test
