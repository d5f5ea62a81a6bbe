#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace cromadix
{

// Play without the mouse. The window sees the keys that no control took, so Space still presses
// the focused button and Tab still moves the focus; and none of these keys acts while the name
// box has the focus, where they are typing.
class BoardKeys : public QObject
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void(int)> placeColour; // 1..8: palette peg i into the row in play
        std::function<void()> takeBack;       // Backspace
        std::function<void()> check;          // Return or Enter
        std::function<void()> help;           // F1
        std::function<void()> toggleSymbols;  // S
        std::function<void()> hint;           // P
        std::function<void()> leaveNameBox;   // Escape in the name box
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

} // namespace cromadix
