#include "Startup.h"

#include "Fonts.h"
#include "Layout.h"
#include "Pictures.h"
#include "StyleRegistry.h"
#include "Texts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

namespace cromadix
{

void prepareApplication(QApplication &app)
{
    // First, so that even the box of a missing style reads in the player's language.
    prepareLanguage(app);
    app.setFont(windowFont(loadWindowFontFamily(), layout::kWindowFontPixels));
    TrySetStyle(app, StyleRegistry(), QStringLiteral("Lavender Classico"), true);
    app.setApplicationName(texts::kAppTitle);
    // With the application's name, where the player's record is kept.
    app.setOrganizationName(texts::kAppTitle);
    // The installed desktop entry's name (and the icon's), so the desktop ties the window and its
    // taskbar button to the launcher.
    app.setDesktopFileName(QStringLiteral("io.github.cromadix.Cromadix"));
    app.setWindowIcon(QIcon(readPixmap(QStringLiteral(":/icon/cromadix.argb"))));
}

QTranslator *prepareLanguage(QApplication &app, const QByteArray &messagesLocale)
{
    auto *translator = new QTranslator(&app);
    // One load: the file for the locale's languages, most specific first, in Qt's own folder.
    if (translator->load(QLocale(QString::fromLatin1(messagesLocale)), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(translator);
    } else {
        delete translator;
        translator = nullptr;
    }
    // A translation for a right-to-left language would turn the whole window round.
    app.setLayoutDirection(Qt::LeftToRight);
    return translator;
}

} // namespace cromadix
