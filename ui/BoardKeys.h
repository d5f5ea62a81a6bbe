#pragma once

#include "KeyTable.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace cromadix
{

// Play without the mouse, with the keys of keyTable(). The window sees the keys that no control
// took, so Space still presses the focused button and Tab still moves the focus; Return or Enter
// on a focused button presses that button, as on any desktop; and none of these keys acts while
// the name box has the focus, where they are typing.
//
// Focus marks are drawn once the keyboard plays or moves the focus (see focusCuesShown()), as
// desktops do, so the window looks as designed until then.
class BoardKeys : public QObject
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void(KeyMatch)> act;  // a key of the table
        std::function<void()> leaveNameBox; // Escape in the name box
    };

    BoardKeys(QWidget &window, QWidget &nameBox, Actions actions);

    // Runs the action of a key the window received; false when the key is none of ours.
    bool press(const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    QWidget &nameBox_;
    Actions actions_;
};

// Whether the focus marks of this window's controls are drawn: after its first key of the
// board or Tab.
bool focusCuesShown(const QWidget &widget);
void showFocusCues(QWidget &window);

} // namespace cromadix
