// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Codes.h"
#include "Snapshot.h"
#include "XSession.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>

// Ends the test function when the condition is false or a helper already recorded a failure.
// Helpers record theirs at the line of the test that called them (see Where).
#define E2E_REQUIRE(condition)                                                                     \
    do {                                                                                           \
        const bool e2eHeld_ = static_cast<bool>(condition);                                        \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
        if (!e2eHeld_) {                                                                           \
            QTest::qFail(#condition, __FILE__, __LINE__);                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

namespace cromadix::e2e
{

// Where a helper was called from: every helper that can fail takes it as its last argument,
// left to its default, so that a failure names the test's own file and line.
using Where = std::source_location;

// What the screen should show: empty when it does, otherwise the first difference, in words.
using Expectation = std::function<QString(const Snapshot &)>;

// The real game on our own X server, in a folder of its own, played through xdotool. Every
// helper that can fail records the failure in the running test and returns false (or a null
// value); E2E_REQUIRE then ends the test function.
class GameHarness
{
public:
    explicit GameHarness(QString suite);
    ~GameHarness();

    // Once per test program. With a window manager the main window has a frame, and every
    // point and screenshot is taken relative to where its inside really stands.
    enum class WindowManager { None, Openbox };
    bool startServer(WindowManager manager = WindowManager::None, QSize screen = QSize(1280, 1024),
                     Where where = Where::current());
    void stopServer();
    // How launch() starts the game; by default a copy of the built game, run from a folder of
    // its own (so its "fotos" lands there).
    struct Launch {
        // The game as a player starts it; a bare name is looked up on the game's PATH.
        QStringList command;
        // Run as this user id and the group of the same number, whose home is the folder's
        // "home", and who then owns the whole folder.
        std::optional<uint> user;
        QMap<QString, QString> environment; // on top of the harness's own
        // The player's locale as a desktop session gives it, LANG alone, no LC_ variable set;
        // empty: the Spanish of Spain, through LC_ALL, which no variable of the runner outranks.
        QString locale;
        // Runs on the game's folder (holding "home") before the game starts.
        std::function<bool(const QDir &)> prepare;
    };
    // One fresh game per test function, its screenshots in e2e-shots/<suite>/<function>/.
    bool launch(const Launch &how = {}, Where where = Where::current());
    // Added to the game's environment at every launch.
    void setExtraEnvironment(const QProcessEnvironment &extra) { extra_ = extra; }
    void shutDown();

    XSession &x() { return x_; }
    QProcess &process() { return game_; }
    qulonglong mainWindow() const { return mainWindow_; }
    // Where the main window's inside stands on the screen, less where it stands on a bare server.
    QPoint offset() const { return offset_; }
    // Reads that again, once the window has moved.
    void refreshOffset();
    // The main window as another X window from now on, once the game has shown one (the
    // designed window put into a scroll area, or taken out of it): the first visible window
    // titled "Cromadix" but the current one, whose inside then stands where it was told.
    bool followMainWindow(const QString &step, Where where = Where::current());
    // The device pixel ratio the game draws at, for the launches that follow: points are
    // scaled by it, and what the player sees is read back at the designed size.
    void setScale(qreal scale) { scale_ = scale; }
    QString gameFolder() const;
    QString photosFolder() const;
    // What the game handed to the desktop to open, one request a line.
    QStringList openRequests() const;

    // The player's hands; points in client coordinates of the main window.
    bool click(QPoint client, Where where = Where::current());
    bool press(QPoint client, Where where = Where::current());
    bool release(Where where = Where::current());
    bool moveTo(QPoint client, Where where = Where::current());
    bool drag(QPoint from, QPoint to, Where where = Where::current());
    bool drags(const QList<std::pair<QPoint, QPoint>> &moves, Where where = Where::current());
    bool type(const QString &text, Where where = Where::current());
    bool key(const QString &keysym, Where where = Where::current());
    // Keys one after another, as xdotool names them ("3", "BackSpace", "Return").
    bool keys(const QStringList &keysyms, Where where = Where::current());
    // Gives the main window the keyboard, which no window manager does here.
    bool focusMainWindow(Where where = Where::current());
    // Off the window, so no hover look is left on any control.
    bool parkPointer(Where where = Where::current());

    // What the player sees.
    Snapshot look(Where where = Where::current());
    void keep(const Snapshot &shot, const QString &step);
    Snapshot lookAndKeep(const QString &step, Where where = Where::current());
    bool waitFor(const QString &step, const Expectation &expected, Snapshot *seen = nullptr,
                 int timeoutMs = 20000, Where where = Where::current());
    // A mapped window named by the pattern that is none of those excluded; 0 on timeout.
    qulonglong waitForWindow(const QString &step, const QString &namePattern,
                             const QList<qulonglong> &excluded = {}, int timeoutMs = 20000,
                             Where where = Where::current());
    bool waitForWindowGone(const QString &step, qulonglong id, int timeoutMs = 20000,
                           Where where = Where::current());

    // Game moves made of the above.
    bool fillRow(int row, const Code &code, Where where = Where::current());
    // The same with the keyboard: the palette pegs' digits.
    bool typeRow(int row, const Code &code, Where where = Where::current());
    // Waits until the row in play shows the code and "Comprobar" is enabled.
    bool waitForRow(int row, const Code &code, Where where = Where::current());
    // Presses "Comprobar" and waits for the row's keys and then the next row or the code.
    bool checkRow(int row, Snapshot *after, Where where = Where::current());
    // Waits for what a check of the row shows: its keys, then the next row or the code.
    bool waitForCheck(int row, Snapshot *after, Where where = Where::current());
    bool playRow(int row, const Code &code, Snapshot *after,
                 Where where = Where::current()); // fillRow, then checkRow
    // Plays each row with the first code that fits every key row seen so far, until the code
    // shows: the last row played, or 0 with the failure recorded. *after: the board then, which
    // the end-of-game box may partly hide.
    int winByTheKeys(Snapshot *after, Where where = Where::current());
    // The same from row |first| on, the rows above it as the board shows them.
    int winByTheKeysFrom(int first, Snapshot *after, Where where = Where::current());
    // Waits, once the win's box is closed, for the won board: "Guardar foto de la partida" shown.
    bool waitForWonBoard(Snapshot *after, Where where = Where::current());
    // The end-of-game box: a second top-level window titled "Cromadix". 0 when none shows.
    qulonglong waitForMessageBox(const QString &step, Where where = Where::current());
    bool closeWithReturn(const QString &step, qulonglong window, Where where = Where::current());
    // The window's own picture (see XSession::grabWindow) once it has drawn itself.
    QImage waitUntilDrawn(const QString &step, qulonglong window, Where where = Where::current());

    // Records a failure in the running test, at the place named.
    static void fail(const QString &message, Where where = Where::current());

    // Where this test function's screenshots go.
    QString shotsFolder() const;

private:
    // xdotool arguments that move the pointer to a client point.
    QStringList pointerTo(QPoint client) const;

    QString suite_;
    XSession x_;
    QProcess game_;
    QProcessEnvironment extra_;
    std::unique_ptr<QTemporaryDir> folder_;
    qulonglong mainWindow_ = 0;
    QRgb face_ = 0;
    QPoint offset_;
    qreal scale_ = 1;
    int shotNumber_ = 0;
    QString function_;
};

// Expectations used by several suites.
QString expectRow(const Snapshot &shot, int row, const PegRow &pegs);
QString expectOpenRow(const Snapshot &shot, int row); // shown, four silver holes
QString expectPalette(const Snapshot &shot, const std::array<int, 8> &pegs);
QString expectFullPalette(const Snapshot &shot);
QString expectCheckButton(const Snapshot &shot, bool enabled);
// Key pegs: green ones first, then black, then blank.
QString expectWellOrderedKeys(const Snapshot &shot, int row);
Score scoreShown(const Snapshot &shot, int row);
QString expectSameArea(const Snapshot &a, const Snapshot &b, const QRect &client,
                       const QString &what);
// The first pixel where two client areas differ outside the given rectangles.
QString firstDifference(const QImage &a, const QImage &b, const QList<QRect> &ignored = {});

} // namespace cromadix::e2e
