// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "DisplayProbe.h"
#include "ErrorBox.h"
#include "FileTree.h"
#include "Layout.h"
#include "ScopedEnvironment.h"
#include "StyleRegistry.h"
#include "WindowTexts.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QWindow>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace cromadix;
using cromadix::test::readBoxOpenedBy;
using cromadix::test::SeenBox;

// Checks what the program prepares around its window: the style, the error and end-of-game boxes,
// the desktop entry, the language, and what a command line or a missing display leads to. Each
// function ending in _data fills a table, and Qt Test runs the function of the same name once per
// row, which reads its columns with QFETCH. Displays are decided by launchFor and displayAnswers,
// which get their variables from a lambda here, so those tests leave the process's own environment
// alone. The language tests work on the running application instead: they put a ScopedEnvironment
// in place first, call prepareLanguage after it, and own the translators it returns, so that these
// are gone before the next test.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void styleIsFoundByTheNameInsideIt_data();
    void styleIsFoundByTheNameInsideIt();
    void theStyleIsInForceForTheWholeApplication();
    void aMissingStyleIsReportedAndThePlainLookKept();
    void errorsEscapingAHandlerAreShownAndTheProgramGoesOn_data();
    void errorsEscapingAHandlerAreShownAndTheProgramGoesOn();
    void messageBoxesKeepTheApplicationTitle();
    void theProgramNamesItsDesktopEntryWhoseIconIsShipped();
    void qtTextsFollowTheChosenLanguageOrSpanish_data();
    void qtTextsFollowTheChosenLanguageOrSpanish();
    void layoutStaysLeftToRightInARightToLeftLanguage();
    void commandLineIsAnsweredBeforeAnyWindow_data();
    void commandLineIsAnsweredBeforeAnyWindow();
    void waylandsDefaultSocketIsADisplay();
    void aDisplayThatDoesNotAnswerIsToldApart();
};

// Letter case is ignored, but the spelling is not: "LAVENDER CLASSICO" is found, while
// "lavender-classico", with a hyphen for the space, is not.
void StartupTest::styleIsFoundByTheNameInsideIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("as written") << "Lavender Classico" << true;
    QTest::newRow("lower case") << "lavender classico" << true;
    QTest::newRow("upper case") << "LAVENDER CLASSICO" << true;
    QTest::newRow("the file's name") << "lavender-classico" << false;
    QTest::newRow("another style") << "Carbon" << false;
}

void StartupTest::styleIsFoundByTheNameInsideIt()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QCOMPARE(StyleRegistry().find(name).has_value(), found);
}

void StartupTest::theStyleIsInForceForTheWholeApplication()
{
    // Nothing in this test applies the style. It has to be in force already when the test
    // functions start, and the tests before this one must leave it so.
    QCOMPARE(QApplication::style()->metaObject()->className(), "QFusionStyle");
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(0xE8, 0xE4, 0xF3));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(QApplication::font().pixelSize(), 11);
    test::Window w;
    QCOMPARE(w.form->palette().color(QPalette::Window), QColor(0xE8, 0xE4, 0xF3));
    // A blank key peg is drawn in the style's button face.
    const QImage image = w.form->grab().toImage();
    // geometry() is relative to the panel's parent, so this is a point of the form's picture only
    // while that parent starts at the form's own corner. It also counts on one picture pixel per
    // widget pixel.
    QCOMPARE(image.pixelColor(w.ui().Panel14->geometry().topLeft() + QPoint(3, 20)),
             QColor(0xE8, 0xE4, 0xF3));
}

void StartupTest::aMissingStyleIsReportedAndThePlainLookKept()
{
    const QPalette before = QApplication::palette();
    // Starts as true so that the check below proves the call ran and returned false, not merely
    // that nothing was assigned.
    bool set = true;
    const SeenBox box = readBoxOpenedBy(
        [&] { set = TrySetStyle(*qApp, StyleRegistry(), QStringLiteral("Nope"), true); });
    QVERIFY(!set);
    QCOMPARE(box.title, QStringLiteral("Cromadix"));
    QCOMPARE(box.text, QStringLiteral("Style 'Nope' not found"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons.size(), 1);
    // A failed lookup must leave no half-applied style behind, so the whole palette is compared
    // with the copy taken before the call.
    QCOMPARE(QApplication::palette(), before);
}

// The box closes the message with a full stop only when it has none: "No se puede" gains one,
// "Disco lleno." does not get a second.
void StartupTest::errorsEscapingAHandlerAreShownAndTheProgramGoesOn_data()
{
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full stop added") << "No se puede"
                                     << "No se puede.";
    QTest::newRow("full stop kept") << "Disco lleno."
                                    << "Disco lleno.";
    QTest::newRow("accents") << "Ocurrió un error"
                             << "Ocurrió un error.";
}

void StartupTest::errorsEscapingAHandlerAreShownAndTheProgramGoesOn()
{
    QFETCH(QString, thrown);
    QFETCH(QString, shown);
    // The exception leaves the inner lambda and has to stop inside guarded, or it would end the
    // test here. toStdString() gives UTF-8, so the row with an accent also proves that what() is
    // read back as UTF-8.
    const SeenBox box = readBoxOpenedBy(
        [&] { guarded(nullptr, [&] { throw std::runtime_error(thrown.toStdString()); }); });
    bool after = false;
    // A handler that throws nothing still runs to its end after another one has failed, which is
    // the "goes on" half of the test.
    guarded(nullptr, [&] { after = true; });
    QCOMPARE(box.title, QStringLiteral("Cromadix"));
    QCOMPARE(box.text, shown);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(after);
}

void StartupTest::messageBoxesKeepTheApplicationTitle()
{
    test::Window w(test::Window::Boxes::Real);
    // A player's name changes the window's title to one with "[Ana]" in it. Only then can the
    // check of the box's title tell the application's title from the window's.
    w.ui().Edit1->setText(QStringLiteral("Ana"));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Cromadix   [Ana]"));
    // Filled in while the box is open and compared afterwards, when the box may no longer be
    // asked.
    const QWindow *owner = nullptr;
    QRect placed;
    QRect screen;
    const SeenBox box =
        readBoxOpenedBy([&] { showEndOfGameBox(*w.form, QStringLiteral("uno\r\ndos")); },
                        [&] {
                            const QWidget *modal = QApplication::activeModalWidget();
                            // The transient parent is what ties the box to the main window for the
                            // desktop. It is read from the native window, not from the widget's
                            // parent.
                            owner = modal->windowHandle()->transientParent();
                            placed = modal->geometry();
                            screen = modal->screen()->availableGeometry();
                        });
    QCOMPARE(box.title, QStringLiteral("Cromadix"));
    // The Windows line end in the text given arrives in the box as a single "\n".
    QCOMPARE(box.text, QStringLiteral("uno\ndos"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    // A dialog of the main window for the desktop, yet in the middle of the screen as designed,
    // not over the window.
    QCOMPARE(owner, w.form->windowHandle());
    // Keeps the next check honest: were the main window itself centred, a box placed over the
    // window would pass as one centred on the screen.
    QVERIFY(w.form->geometry().center() != screen.center());
    // QRect::center() rounds to whole pixels, hence the small allowance. Centres at 400,300 and
    // 401,299 are 2 apart and pass; 402,299 would be 3 apart and fail.
    QVERIFY2((placed.center() - screen.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(screen.width())
                            .arg(screen.height())));
}

// The desktop ties the window to its launcher by this name: the entry installed under it must
// exist, and name the icon installed under the same name.
void StartupTest::theProgramNamesItsDesktopEntryWhoseIconIsShipped()
{
    // One name serves three places: the file name of the entry, its Icon line and the icon files.
    // Changing it in the program means renaming all of them.
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(!id.isEmpty());
    QFile entry(QStringLiteral(CROMADIX_SOURCE_DIR "/packaging/%1.desktop").arg(id));
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    // Split into lines because contains() on the list compares whole lines: an Icon line with
    // anything after the name would not match.
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + id));
    // This line follows applicationName(), not the id above, so the two names may differ but each
    // must match its own line.
    QVERIFY(lines.contains(QStringLiteral("StartupWMClass=") + QGuiApplication::applicationName()));
    for (const char *icon : {"48x48/apps/%1.png", "scalable/apps/%1.svg"})
        QVERIFY(QFile::exists(QStringLiteral(CROMADIX_SOURCE_DIR "/src/core/resources/icon/hicolor/") +
                              QString::fromLatin1(icon).arg(id)));
}

// The variables are weighed as POSIX and gettext do: LC_ALL before LC_MESSAGES before LANG, with
// LANGUAGE as a list whose first entry is preferred. C and POSIX count as no choice and give
// Spanish, even when a weaker variable asks for English.
void StartupTest::qtTextsFollowTheChosenLanguageOrSpanish_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("ok");    // the standard button; empty: Qt's own English
    QTest::addColumn<QString>("check"); // the game's own "Comprobar"
    QTest::newRow("nothing chosen") << QStringList{} << "Aceptar"
                                    << "Comprobar";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "Aceptar"
                            << "Comprobar";
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "Aceptar"
                                << "Comprobar";
    QTest::newRow("LC_ALL=C.UTF-8 over LANG")
        << QStringList{"LC_ALL=C.UTF-8", "LANG=en_US.UTF-8"} << "Aceptar"
        << "Comprobar";
    QTest::newRow("LANG=es_ES.UTF-8") << QStringList{"LANG=es_ES.UTF-8"} << "Aceptar"
                                      << "Comprobar";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LANG=en_US.UTF-8"} << "Aceptar"
        << "Comprobar";
    // English is the language Qt's texts are written in, so no translator is expected for them,
    // while the game's own text does change to "Check".
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << ""
                                      << "Check";
    QTest::newRow("LANGUAGE=en:es") << QStringList{"LANGUAGE=en:es", "LANG=es_ES.UTF-8"} << ""
                                    << "Check";
    // A language the game has no translation for: Qt's texts in Spanish too, not in French.
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "Aceptar"
                                      << "Comprobar";
}

void StartupTest::qtTextsFollowTheChosenLanguageOrSpanish()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, ok);
    QFETCH(QString, check);
    // Without Qt's Spanish file the rows that expect "Aceptar" could not pass whatever the program
    // did, so the test is skipped instead of failing.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm"))
        QSKIP("Qt's translations are not installed (Debian package qt6-translations-l10n)");
    // Must come before prepareLanguage, which chooses by these variables. Being declared first, it
    // is also destroyed last, after the translators.
    const test::ScopedEnvironment environment(test::localeChoice(chosen));
    const Translators installed = prepareLanguage(*qApp);
    // Takes ownership of both translators; either may be null. Deleting a QTranslator also removes
    // it from the application, so the next row starts without it.
    const std::unique_ptr<QTranslator> qt(installed.qt), game(installed.game);
    // With no Qt translator the result is a null QString, which compares equal to the empty text
    // in the English rows.
    QCOMPARE(qt ? qt->translate("QPlatformTheme", "OK") : QString(), ok);
    QCOMPARE(QString(texts::kCheck), check);
    // Also checks a real box, since a translator could hold the right text without being
    // installed. The English rows give no label to compare with, so they skip it.
    if (!ok.isEmpty()) {
        const SeenBox box =
            readBoxOpenedBy([] { showErrorBox(nullptr, QStringLiteral("Disco lleno")); });
        QCOMPARE(box.buttons, QStringList{ok});
    }
}

// A desktop in a right-to-left language the game has no translation for gets the Spanish game,
// laid out left to right as designed.
void StartupTest::layoutStaysLeftToRightInARightToLeftLanguage()
{
    // The Arabic file has to be there for the test to mean something: without it Arabic texts
    // could not have turned the layout round in any case.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ar.qm"))
        QSKIP("Qt's translations are not installed (Debian package qt6-translations-l10n)");
    const test::ScopedEnvironment environment(test::localeChoice({"LANG=ar_EG.UTF-8"}));
    const Translators installed = prepareLanguage(*qApp);
    const std::unique_ptr<QTranslator> qt(installed.qt), game(installed.game);
    QVERIFY(qt);
    // The game's Spanish needs no translator, so null here, together with a translator for Qt,
    // means Spanish was chosen for both.
    QVERIFY(!game);
    // Qt takes the layout direction of the application from the translation of this very key. An
    // Arabic translator would answer "RTL" and mirror the windows.
    QCOMPARE(qt->translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), "LTR");
    QCoreApplication::processEvents(); // the language change reaches the application
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    test::Window w;
    QCOMPARE(w.form->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(w.ui().Button1->geometry(), QRect(layout::kButton1));
}

using Variables = QMap<QByteArray, QByteArray>;

// Help and version are answered whatever the display. After them comes the platform: -platform is
// taken before QT_QPA_PLATFORM, and one usable platform in a list is enough.
void StartupTest::commandLineIsAnsweredBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<Launch>("launch");
    const Variables none;
    const Variables x11{{"DISPLAY", ":0"}};
    const Variables wayland{{"WAYLAND_DISPLAY", "wayland-1"}};
    QTest::newRow("help, no display") << QStringList{"--help"} << none << Launch::Usage;
    QTest::newRow("-h, on X11") << QStringList{"-h"} << x11 << Launch::Usage;
    QTest::newRow("version, no display") << QStringList{"--version"} << none << Launch::Version;
    // The option is found behind others it has nothing to do with, here "-style x".
    QTest::newRow("-v after another") << QStringList{"-style", "x", "-v"} << x11 << Launch::Version;
    QTest::newRow("the first asked for wins")
        << QStringList{"--version", "--help"} << none << Launch::Version;
    QTest::newRow("X11") << QStringList{} << x11 << Launch::Game;
    QTest::newRow("Wayland") << QStringList{} << wayland << Launch::Game;
    QTest::newRow("no display") << QStringList{} << none << Launch::NoScreen;
    // A variable that is set but empty names no display and counts as unset.
    QTest::newRow("empty display")
        << QStringList{} << Variables{{"DISPLAY", ""}} << Launch::NoScreen;
    QTest::newRow("xcb forced, no display")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "xcb"}} << Launch::NoScreen;
    QTest::newRow("wayland;xcb, no display")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "wayland;xcb"}} << Launch::NoScreen;
    QTest::newRow("offscreen needs none")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << Launch::Game;
    // xcb has no display here, but offscreen needs none, so the list as a whole can run. In
    // "wayland;xcb" above, neither can.
    QTest::newRow("xcb, then offscreen")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "xcb;offscreen"}} << Launch::Game;
    QTest::newRow("-platform over the variable")
        << QStringList{"-platform", "minimal"} << Variables{{"QT_QPA_PLATFORM", "xcb"}}
        << Launch::Game;
    QTest::newRow("-platform xcb over offscreen")
        << QStringList{"-platform", "xcb"} << Variables{{"QT_QPA_PLATFORM", "offscreen"}}
        << Launch::NoScreen;
}

void StartupTest::commandLineIsAnsweredBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    // The alias is needed by the macro: the comma in QMap<QByteArray, QByteArray> would split the
    // type into two macro arguments.
    QFETCH(Variables, environment);
    QFETCH(Launch, launch);
    // A variable not in the map reads as an empty QByteArray. With no third argument, naming a
    // display is enough for Launch::Game.
    QCOMPARE(launchFor(arguments, [&](const char *name) { return environment.value(name); }),
             launch);
}

// A display named but not answering is told apart from none; each platform Qt may choose is
// asked, and only those.
void StartupTest::aDisplayThatDoesNotAnswerIsToldApart()
{
    QStringList asked;
    bool waylandAnswers = false;
    // Stands in for the probe of a display and notes down who was asked, in order. It refuses
    // everything until waylandAnswers is set, and even then still refuses xcb.
    const auto answers = [&](const QString &platform) {
        asked << platform;
        return waylandAnswers && platform.startsWith(QLatin1String("wayland"));
    };
    const auto launch = [&](const Variables &environment) {
        // Emptied on each call, so that asked holds the platforms of the latest launch alone.
        asked.clear();
        return launchFor(
            {}, [&](const char *name) { return environment.value(name); }, answers);
    };
    QCOMPARE(launch({{"DISPLAY", ":97"}}), Launch::Unreachable);
    // With no platform chosen both are tried, xcb first, even though only DISPLAY is set.
    QCOMPARE(asked, (QStringList{"xcb", "wayland"}));
    QCOMPARE(launch({{"DISPLAY", ":97"}, {"QT_QPA_PLATFORM", "xcb"}}), Launch::Unreachable);
    QCOMPARE(asked, QStringList{"xcb"});
    QCOMPARE(launch({}), Launch::NoScreen); // none named: nothing asked
    QVERIFY(asked.isEmpty());
    // offscreen needs no display, so the game starts although the probe still refuses every
    // platform.
    QCOMPARE(launch({{"DISPLAY", ":97"}, {"QT_QPA_PLATFORM", "offscreen"}}), Launch::Game);
    waylandAnswers = true;
    // xcb is refused and wayland answers: one answer is enough, and a refusal does not end the
    // search.
    QCOMPARE(launch({{"WAYLAND_DISPLAY", "w"}, {"QT_QPA_PLATFORM", "xcb;wayland"}}), Launch::Game);

    // The probe itself, on a Wayland socket of our own.
    QTemporaryDir runtime;
    // "w-1" is not a full path, so the socket is looked for under that name in XDG_RUNTIME_DIR.
    const Variables named{{"WAYLAND_DISPLAY", "w-1"},
                          {"XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())}};
    const auto read = [&](const char *name) { return named.value(name); };
    // The folder is still empty: a named display with no socket behind it does not answer.
    QVERIFY(!displayAnswers(QStringLiteral("wayland"), read));
    const QByteArray socketPath = QFile::encodeName(runtime.filePath(QStringLiteral("w-1")));
    const int compositor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The extra byte copies the terminating zero along with the path.
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()) + 1);
    QVERIFY(::bind(compositor, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    // Listening is all this compositor has to do. The kernel completes a connection to a Unix
    // stream socket from the backlog, so no accept() is needed and the probe can run on this same
    // thread.
    QVERIFY(::listen(compositor, 4) == 0);
    QVERIFY(displayAnswers(QStringLiteral("wayland"), read));
    ::close(compositor);
    QVERIFY(!displayAnswers(QStringLiteral("xcb"), read)); // no DISPLAY
}

// The default Wayland socket counts as a display when Wayland may be chosen.
void StartupTest::waylandsDefaultSocketIsADisplay()
{
    QTemporaryDir runtime;
    // WAYLAND_DISPLAY is left out on purpose: Wayland then falls back to the socket "wayland-0" in
    // the runtime folder.
    Variables environment{{"QT_QPA_PLATFORM", "wayland"},
                          {"XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())}};
    const auto read = [&](const char *name) { return environment.value(name); };
    QCOMPARE(launchFor({}, read), Launch::NoScreen);
    // An empty ordinary file will do, because launchFor without a probe looks at whether the name
    // exists and does not connect to it.
    QVERIFY(test::writeFile(runtime.filePath(QStringLiteral("wayland-0")), ""));
    QCOMPARE(launchFor({}, read), Launch::Game);
    // The file is still there but no longer counts. Unlike WAYLAND_DISPLAY, which is enough by
    // itself, the default socket needs Wayland to be asked for.
    environment.remove("QT_QPA_PLATFORM"); // X11 alone by default
    QCOMPARE(launchFor({}, read), Launch::NoScreen);
}

CROMADIX_WIDGET_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
