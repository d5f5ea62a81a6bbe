// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "CommandLineTexts.h"
#include "DisplayProbe.h"
#include "Fonts.h"
#include "Layout.h"
#include "Pictures.h"
#include "ScreenFit.h"
#include "StyleRegistry.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

namespace
{

// Whether Qt, choosing among |platforms| (QT_QPA_PLATFORM's list, or the default when empty), only
// has platforms that draw on an X or Wayland display.
bool onlyDisplayPlatforms(const QString &platforms)
{
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

} // namespace

Launch launchFor(const QStringList &arguments,
                 const std::function<QByteArray(const char *)> &environment,
                 const std::function<bool(const QString &platform)> &answers)
{
    QString platforms = QString::fromLocal8Bit(environment("QT_QPA_PLATFORM"));
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return Launch::Usage;
        if (a == QLatin1String("--version") || a == QLatin1String("-v"))
            return Launch::Version;
        // Qt's own option outranks the variable.
        if ((a == QLatin1String("-platform") || a == QLatin1String("--platform")) &&
            i + 1 < arguments.size())
            platforms = arguments[i + 1];
    }
    if (!onlyDisplayPlatforms(platforms))
        return Launch::Game;
    // A Wayland client with no display named connects to "wayland-0" in the runtime folder.
    const QByteArray runtime = environment("XDG_RUNTIME_DIR");
    if (environment("DISPLAY").isEmpty() && environment("WAYLAND_DISPLAY").isEmpty() &&
        !(platforms.contains(QLatin1String("wayland")) && !runtime.isEmpty() &&
          QFileInfo::exists(QFile::decodeName(runtime) + QStringLiteral("/wayland-0"))))
        return Launch::NoScreen;
    if (!answers)
        return Launch::Game;
    // Qt tries each platform of the list in turn; by default, whichever may answer.
    QStringList candidates;
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        candidates << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (candidates.isEmpty())
        candidates = {QStringLiteral("xcb"), QStringLiteral("wayland")};
    for (const QString &platform : candidates)
        if (answers(platform))
            return Launch::Game;
    return Launch::Unreachable;
}

namespace
{

// The translation |name| from |folder| installed into |app|, which owns it; nullptr when there is
// none (a language the source already is).
QTranslator *installTranslation(QCoreApplication &app, const QString &name,
                                const QString &folder = {})
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(name, folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

const QString kGameTranslations = QStringLiteral(":/i18n/cromadix_");

} // namespace

std::optional<int> answerWithoutWindow(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto environment = [](const char *name) { return qgetenv(name); };
    const auto answers = [&](const QString &platform) {
        return displayAnswers(platform, environment);
    };
    const Launch launch = launchFor(arguments, environment, answers);
    if (launch == Launch::Game)
        return std::nullopt;
    // Without a window, but in the player's language: an application of Qt Core holds the
    // translation for as long as the answer takes.
    int coreArgc = 1;
    QCoreApplication core(coreArgc, argv);
    installTranslation(core, kGameTranslations + gameLanguage());
    const auto print = [](const QString &text, std::FILE *stream) {
        std::fputs(text.toLocal8Bit().constData(), stream);
    };
    switch (launch) {
    case Launch::Game:
        break;
    case Launch::Usage:
        print(texts::kUsage, stdout);
        return 0;
    case Launch::Version:
        print(texts::versionLine(QStringLiteral(CROMADIX_VERSION)), stdout);
        return 0;
    case Launch::NoScreen:
        print(texts::kNoGraphicalSession, stderr);
        return 1;
    case Launch::Unreachable:
        print(texts::kDisplayUnreachable, stderr);
        return 1;
    }
    return std::nullopt;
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

Translators prepareLanguage(QApplication &app, const QString &language)
{
    // Qt's own texts in the game's language (English has none, Qt's source being English), and
    // the game's (Spanish has none, the game's source being Spanish).
    const Translators installed{
        installTranslation(app, QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
        installTranslation(app, kGameTranslations + language)};
    // Every language the game ships is written left to right.
    app.setLayoutDirection(Qt::LeftToRight);
    return installed;
}

} // namespace cromadix
