#include "BoardKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace cromadix
{

namespace
{
constexpr char kFocusCues[] = "cromadixFocusCues";
} // namespace

bool focusCuesShown(const QWidget &widget)
{
    const QWidget *window = widget.window();
    return window && window->property(kFocusCues).toBool();
}

void showFocusCues(QWidget &window)
{
    if (window.property(kFocusCues).toBool())
        return;
    window.setProperty(kFocusCues, true);
    if (QWidget *focus = window.focusWidget())
        focus->update();
}

BoardKeys::BoardKeys(QWidget &window, QWidget &nameBox, Actions actions)
    : QObject(&window), window_(window), nameBox_(nameBox), actions_(std::move(actions))
{
    // On the application: every key press of the window, also one a control takes (Tab), shows
    // the focus marks; and those no control took reach the window, where they are played.
    qApp->installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    if (auto *widget = qobject_cast<QWidget *>(watched);
        widget && !focusCuesShown(window_) && widget->window() == &window_)
        showFocusCues(window_);
    if (watched == &window_)
        return press(*static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool BoardKeys::press(const QKeyEvent &key)
{
    if (nameBox_.hasFocus()) {
        if (key.key() != Qt::Key_Escape || (key.modifiers() & ~Qt::KeypadModifier))
            return false;
        actions_.leaveNameBox();
        return true;
    }
    const std::optional<KeyMatch> match = matchKey(key);
    if (!match)
        return false;
    if (match->action == KeyAction::Check) {
        // On a focused button, the button: a plain window's buttons leave Return to it.
        if (auto *button = qobject_cast<QAbstractButton *>(window_.focusWidget())) {
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    actions_.act(*match);
    return true;
}

} // namespace cromadix
