#include "Startup.h"

#include "Fonts.h"
#include "Layout.h"
#include "Pictures.h"
#include "ScreenFit.h"
#include "StyleRegistry.h"
#include "Texts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace cromadix
{

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    // Qt takes its own options out of the arguments; the second application must see them too.
    const std::vector<char *> arguments(argv, argv + argc);
    const int count = argc;
    auto app = std::make_unique<QApplication>(argc, argv);
    // Qt reads the factor once, as the application is made: the screens must be known to choose
    // it, so only there, where the window would not fit, is a second one made.
    const std::optional<qreal> factor = scaleFactorToFit();
    if (!factor)
        return app;
    app.reset();
    const QByteArray players = qgetenv("QT_SCALE_FACTOR");
    const bool playerSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'g', 6));
    argc = count;
    std::copy(arguments.begin(), arguments.end(), argv);
    app = std::make_unique<QApplication>(argc, argv);
    // What the game starts (the file manager, the browser) gets the player's own setting.
    if (playerSet)
        qputenv("QT_SCALE_FACTOR", players);
    else
        qunsetenv("QT_SCALE_FACTOR");
    return app;
}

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
