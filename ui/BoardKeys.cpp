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
    // On the application, to see Tab, which a control takes, as well as the keys no control
    // took, which reach the window and are played there.
    qApp->installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    // The marks show once the keyboard moves the focus or plays; a name typed does not.
    if (auto *widget = qobject_cast<QWidget *>(watched);
        widget && widget->window() == &window_ &&
        (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab))
        showFocusCues(window_);
    if (watched != &window_)
        return QObject::eventFilter(watched, event);
    const bool ours = press(key);
    if (ours && !nameBox_.hasFocus())
        showFocusCues(window_);
    return ours;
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
