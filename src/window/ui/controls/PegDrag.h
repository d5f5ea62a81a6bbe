// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace cromadix
{

class TShape;

// The window's own drag and drop of pegs. A drag lives while the left button is held on the
// source peg (the peg keeps the mouse), never leaves the window, and shows the carried colour's
// cursor with its hotspot at the picture's top-left pixel, which QDrag's cursors cannot do.
//
// A drag never outlives what it needs: a key pressed anywhere (a button pressed with Space or
// Enter), a modal window blocking the window, the window losing the activation or being hidden,
// and the source peg being hidden, disabled or destroyed each end it at once, without a drop and
// with the normal cursor back.
class PegDrag : public QObject
{
public:
    // Asked for the control under the pointer: accept a drop of source on target?
    using DragOver = std::function<bool(TShape &target, TShape &source)>;
    using Drop = std::function<void(TShape &target, TShape &source)>;

    PegDrag(QWidget &window, DragOver dragOver, Drop drop);
    ~PegDrag() override;

    // Screen.Cursors: entries 1..8 are the colour cursors; 0 is the plain drag cursor. The colour
    // cursors come from source, asked once for each when it is first wanted: no drag is on the
    // first frame, so their pictures need not be read before it.
    using CursorSource = std::function<QCursor(int index)>;
    void setCursorSource(CursorSource source);
    const QCursor &cursorAt(int index) const;

    void begin(TShape *source, QPoint globalPos);
    void move(QPoint globalPos);
    void end(QPoint globalPos);
    // Ends the drag without a drop; nothing when no drag is under way.
    void cancel();

    TShape *source() const;
    // The peg under globalPos that would take the drop, or nullptr when the place refuses.
    TShape *acceptingTarget(QPoint globalPos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCursor(bool accepted);
    bool endsTheDrag(QObject *watched, const QEvent &event) const;

    QWidget &window_;
    DragOver dragOver_;
    Drop drop_;
    CursorSource cursorSource_;
    mutable std::array<std::optional<QCursor>, 9> cursors_;
    QPointer<TShape> source_;
    bool cursorShown_ = false; // the override cursor is ours to restore, exactly once
    QMetaObject::Connection sourceDestroyed_;
};

} // namespace cromadix
