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
    // From a pixmap: an icon made from a file name probes every image plug-in first.
    app.setWindowIcon(QIcon(QPixmap(QStringLiteral(":/icon/cromadix.png"))));
}

} // namespace cromadix
