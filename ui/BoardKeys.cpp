#include "BoardKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace cromadix
{

BoardKeys::BoardKeys(QWidget &window, QWidget &nameBox, Actions actions)
    : QObject(&window), window_(window), nameBox_(nameBox), actions_(std::move(actions))
{
    window_.installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::KeyPress)
        return press(*static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool BoardKeys::press(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    if (nameBox_.hasFocus()) {
        if (key.key() != Qt::Key_Escape)
            return false;
        actions_.leaveNameBox();
        return true;
    }
    switch (key.key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
        actions_.placeColour(key.key() - Qt::Key_0);
        return true;
    case Qt::Key_Backspace:
        actions_.takeBack();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        actions_.check();
        return true;
    case Qt::Key_F1:
        actions_.help();
        return true;
    case Qt::Key_S:
        actions_.toggleSymbols();
        return true;
    case Qt::Key_P:
        actions_.hint();
        return true;
    default:
        return false;
    }
}

} // namespace cromadix
