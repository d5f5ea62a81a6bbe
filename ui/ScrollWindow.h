#pragma once

#include <QScrollArea>

class QTimer;

namespace cromadix
{

// The main window on a screen too small for it: the designed window, unchanged and at its
// designed size, inside a scroll area that fits the screen's available area. The window itself
// still handles everything; this frame only lends it its title, scrolls, and passes on a close.
class ScrollWindow : public QScrollArea
{
    Q_OBJECT
public:
    // Whether |window|, as designed and with a frame, is larger than the available area of the
    // screen it opens on.
    static bool needed(const QWidget &window);

    // Holds |inside|, which stays owned by its owner; it is handed back when this frame goes.
    explicit ScrollWindow(QWidget &inside);
    ~ScrollWindow() override;

    // Sizes the frame to the window, or to the available area of its screen when that is
    // smaller, and moves it within that area (where the platform lets a window be moved).
    void fitToScreen();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void scrollTowardsPointer();

    QWidget &inside_;
    QTimer *dragScroll_ = nullptr; // scrolls while a peg is dragged against an edge
    bool framed_ = false;          // fitted again once the window manager's frame is known
    bool watchingScreen_ = false;
    QMetaObject::Connection areaChanged_; // the available area of the screen it is on
};

} // namespace cromadix
