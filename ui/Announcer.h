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
    QString lastSaid() const { return text(); }
};

} // namespace cromadix
