// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace cromadix
{

// Says a short text to a screen reader without moving the focus. Qt 6.4's AT-SPI bridge has no
// announcement of its own, and Orca speaks neither a description nor a name that changes away
// from the focus; it does speak a notification that appears. So this is a label of no size,
// hidden until it has something to say, that screen readers know as a notification (see
// installAccessibleRoles()), and each text shows it again. Nothing of it is ever painted.
class Announcer : public QLabel
{
    Q_OBJECT
public:
    Announcer();

    // Adds itself to this window; made without a parent first, so that its accessible
    // interface, made when it joins the window, is already the notification's.
    static Announcer *addTo(QWidget &window);

    void say(const QString &text);
    // The last text said; empty before the first.
    QString lastSaid() const { return said_; }
    // When it last spoke, counted over every announcer: the latest has the highest number; 0
    // before the first.
    quint64 order() const { return order_; }

private:
    // Kept here rather than as the label's text, whose every change would be one more event in
    // the screen reader's queue, which Orca prunes when it grows long.
    QString said_;
    quint64 order_ = 0;
};

} // namespace cromadix
