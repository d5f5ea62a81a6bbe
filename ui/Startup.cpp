#include "Startup.h"

#include "ErrorBox.h"
#include "Fonts.h"
#include "StyleRegistry.h"

#include <QApplication>
#include <QIcon>

namespace cromadix
{

void prepareApplication(QApplication &app)
{
    app.setFont(windowFont(loadWindowFontFamily(), 11));
    TrySetStyle(app, StyleRegistry(), QStringLiteral("Lavender Classico"), true);
    app.setApplicationName(kAppTitle);
    app.setWindowIcon(QIcon(QStringLiteral(":/icon/cromadix.png")));
}

} // namespace cromadix
