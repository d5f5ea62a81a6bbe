#include "Startup.h"

#include "ErrorBox.h"
#include "Fonts.h"
#include "StyleRegistry.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace cromadix
{

void prepareApplication(QApplication &app)
{
    app.setFont(windowFont(loadWindowFontFamily(), 11));
    TrySetStyle(app, StyleRegistry(), QStringLiteral("Lavender Classico"), true);
    app.setApplicationName(kAppTitle);
    // The installed desktop entry's name (and the icon's), so the desktop ties the window and its
    // taskbar button to the launcher.
    app.setDesktopFileName(QStringLiteral("io.github.cromadix.Cromadix"));
    // From a pixmap: an icon made from a file name probes every image plug-in first.
    app.setWindowIcon(QIcon(QPixmap(QStringLiteral(":/icon/cromadix.png"))));
}

} // namespace cromadix
