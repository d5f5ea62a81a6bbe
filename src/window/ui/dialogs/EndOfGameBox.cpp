// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndOfGameBox.h"

#include "ScreenFit.h"
#include "WindowTexts.h"

#include <QMessageBox>
#include <QWindow>

namespace cromadix
{

namespace
{

// Placed by Qt in the middle of the screen, as a box with no parent is, yet a dialog of |owner|
// for the desktop (X11's WM_TRANSIENT_FOR, Wayland's xdg_toplevel parent), so a compositor never
// lets it fall behind the window that waits for it. The tie is made once Qt has placed it: made
// before, it would centre the box on the owner instead.
class EndOfGameBox : public QMessageBox
{
public:
    EndOfGameBox(const QString &text, QWidget &owner)
        : QMessageBox(QMessageBox::NoIcon, texts::kAppTitle, text, QMessageBox::Ok), owner_(owner)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (QWindow *window = windowHandle())
            window->setTransientParent(owner_.windowHandle());
    }

private:
    QWidget &owner_;
};

} // namespace

void showEndOfGameBox(QWidget &owner, const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EndOfGameBox box(shown, owner);
    box.setObjectName(QStringLiteral("ShowMessage"));
    box.setWindowModality(Qt::ApplicationModal);
    // Centred on the screen that shows the game, within what its panels leave.
    box.setScreen(screenOf(owner));
    box.exec();
}

} // namespace cromadix
