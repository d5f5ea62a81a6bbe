// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHarness.h"

#include "Design.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace cromadix::e2e
{

using namespace design;

namespace
{

// A spot of plain window background: below the donation text, left of "Salir".
constexpr QPoint kBackgroundSpot{100, 690};
// Milliseconds between two looks in the wait loops below; a wait can overrun its timeout by about
// this much plus one look.
constexpr int kPollMs = 150;

QString argument(int value)
{
    return QString::number(value);
}

// xdotool runs several commands from one argument list, so these words can be spliced between
// moves and clicks. "0.05" is 50 ms.
QStringList pause(const char *seconds)
{
    return {QStringLiteral("sleep"), QString::fromLatin1(seconds)};
}

// Each run of other characters becomes a single dash: "row 3 checked" turns into "row-3-checked".
// A slash in a step name is replaced too, so it cannot point into another folder.
QString fileSafe(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
    return text;
}

// The mask drops the alpha byte, and the padding keeps six digits: pure blue reads #0000ff.
QString hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

// A test calls startServer once, then launch for each game. Input methods send xdotool commands to
// that server, and waitFor takes screenshots until an expectation returns an empty text. The suite
// name becomes the folder the screenshots go under.
GameHarness::GameHarness(QString suite) : suite_(std::move(suite)) {}

// Turns design coordinates into screen coordinates; look does the reverse for pictures. With scale
// 2 and offset 10,20 the client point 8,9 becomes 16,18 and lands on 459,145. Only the distance
// inside the window is scaled, not the origin or the offset.
QStringList GameHarness::pointerTo(QPoint client) const
{
    const QPoint s = kClientOrigin + offset_ + (QPointF(client) * scale_).toPoint();
    return {QStringLiteral("mousemove"), argument(s.x()), argument(s.y())};
}

// The game goes first, while the display it uses still exists.
GameHarness::~GameHarness()
{
    shutDown();
    stopServer();
}

// Records the failure at the caller's place in the test instead of here. qFail does not leave the
// calling function, so each failing path must still return by itself.
void GameHarness::fail(const QString &message, Where where)
{
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

bool GameHarness::startServer(WindowManager manager, QSize screen, Where where)
{
    // Looked for before anything starts, so that a missing program is reported by name and not as
    // some later step that fails. openbox is required only when it is going to be used.
    QList<const char *> tools{"Xvfb", "xdotool", "xwd", "xwininfo", "xprop"};
    if (manager == WindowManager::Openbox)
        tools << "openbox";
    for (const char *tool : tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            fail(QStringLiteral("%1 is not installed (scripts/setup.sh installs it)")
                     .arg(QLatin1String(tool)),
                 where);
            return false;
        }
    // Removes the pictures of an earlier run of this suite. It comes after the tool check, so a
    // missing tool leaves the old pictures in place.
    QDir(QStringLiteral(CROMADIX_E2E_SHOTS) + QLatin1Char('/') + suite_).removeRecursively();
    QString error;
    // The window manager needs a running server, and the short circuit keeps it from being tried
    // when the server did not start.
    if (!x_.start(&error, screen) ||
        (manager == WindowManager::Openbox && !x_.startWindowManager(&error))) {
        fail(error, where);
        return false;
    }
    return true;
}

void GameHarness::stopServer()
{
    x_.stop();
}

// launch sets function_, with the data tag added, so each data row of a test has a folder of its
// own.
QString GameHarness::shotsFolder() const
{
    return QStringLiteral(CROMADIX_E2E_SHOTS) + QLatin1Char('/') + suite_ + QLatin1Char('/') +
           function_;
}

// Empty before launch has made the folder and again after shutDown has dropped it.
QString GameHarness::gameFolder() const
{
    return folder_ ? folder_->path() : QString();
}

QString GameHarness::photosFolder() const
{
    return gameFolder() + QStringLiteral("/fotos");
}

QStringList GameHarness::openRequests() const
{
    QFile log(gameFolder() + QStringLiteral("/opened.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Ends any earlier game, then builds folder, program, opener and environment before it starts the
// process. True means the window is mapped and its full palette drawn, so input can follow at
// once. Failures are reported here, except that a false from how.prepare is passed on without a
// message.
bool GameHarness::launch(const Launch &how, Where where)
{
    shutDown();
    function_ = fileSafe(QString::fromLatin1(QTest::currentTestFunction()));
    if (QTest::currentDataTag())
        function_ += QLatin1Char('-') + fileSafe(QString::fromLatin1(QTest::currentDataTag()));
    // Emptied so that the numbering, which starts again below, holds this run's pictures only. The
    // folder must exist before the game starts, because game.log is written into it.
    QDir(shotsFolder()).removeRecursively();
    QDir().mkpath(shotsFolder());
    shotNumber_ = 0;

    folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid()) {
        fail(QStringLiteral("could not make a temporary folder"), where);
        return false;
    }
    QDir dir(folder_->path());
    // A command given by the caller is used as it is, with no copy of the game made; its first
    // word may be a bare name, looked up further down.
    QStringList command = how.command;
    if (command.isEmpty()) {
        // A copy of the game in a folder of its own, so its "fotos" lands there.
        // CROMADIX_E2E_GAME names another build to play instead of the one built with the suite.
        const QString game =
            qEnvironmentVariable("CROMADIX_E2E_GAME", QStringLiteral(CROMADIX_E2E_GAME));
        const QString exe = folder_->filePath(QStringLiteral("cromadix"));
        if (!QFile::copy(game, exe)) {
            fail(QStringLiteral("could not copy the game %1 into a temporary folder").arg(game),
                 where);
            return false;
        }
        // Rights for the owner are enough even with how.user, since the whole folder is handed to
        // that user before the start.
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        command = QStringList{exe};
    }

    // The desktop opener, stood in for by a script that writes down what it is asked to open.
    dir.mkdir(QStringLiteral("bin"));
    dir.mkdir(QStringLiteral("runtime"));
    // A runtime folder is expected to be open to its owner alone, and Qt complains about one with
    // wider rights.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile opener(dir.filePath(QStringLiteral("bin/xdg-open")));
    if (!opener.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("could not write the stand-in xdg-open"), where);
        return false;
    }
    // "$*" joins the arguments into one line, so one call gives one entry for openRequests. The
    // log path stands in single quotes to let it hold spaces.
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" +
                 dir.filePath(QStringLiteral("opened.log")).toUtf8() + "'\n");
    // Closing writes the buffered script out, so that the game finds it whole.
    opener.close();
    QFile::setPermissions(opener.fileName(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = x_.environment();
    // No desktop session, so Qt hands folders to xdg-open, found first on PATH; and no language
    // list of the runner's own, which would outrank the Spanish locale below.
    for (const char *name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY",
                             "QT_QPA_PLATFORMTHEME", "BROWSER", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    if (how.locale.isEmpty()) {
        // LC_ALL outranks the other LC_ variables, so here the runner's own need not be removed.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_ES.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
    } else {
        // None of the runner's own LC_ variables may outrank the player's LANG.
        for (const QString &name : env.keys())
            if (name.startsWith(QLatin1String("LC_")))
                env.remove(name);
        env.insert(QStringLiteral("LANG"), how.locale);
    }
    env.insert(extra_);
    if (how.user) {
        // A home of the player's own, found the way a session finds it.
        const QString home = dir.filePath(QStringLiteral("home"));
        dir.mkdir(QStringLiteral("home"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    }
    for (auto it = how.environment.cbegin(); it != how.environment.cend(); ++it)
        env.insert(it.key(), it.value());
    env.insert(QStringLiteral("PATH"), dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                           env.value(QStringLiteral("PATH")));
    // Runs when the folder and the opener are in place, but before the program is looked up and
    // the folder changes owner. A program that prepare puts into bin is therefore found, and files
    // it adds are handed to how.user with the rest.
    if (how.prepare && !how.prepare(dir))
        return false;
    // A bare name is searched for on the PATH built for the game. Left to QProcess, the search
    // would use the PATH of the test program, which lacks the folder's bin.
    if (!command.first().contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(
            command.first(), env.value(QStringLiteral("PATH")).split(QLatin1Char(':')));
        if (found.isEmpty()) {
            fail(QStringLiteral("%1 is not on the PATH %2")
                     .arg(command.first(), env.value(QStringLiteral("PATH"))),
                 where);
            return false;
        }
        command.first() = found;
    }
    if (how.user) {
        // Done after the files have been written, since -R changes only what is there by now.
        // Giving files to another user needs root, as setpriv does below.
        const ToolRun owner = runTool(
            QStringLiteral("chown"),
            {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(*how.user), dir.path()}, env);
        if (!owner.ok) {
            fail(owner.error, where);
            return false;
        }
        // The uid changes with setpriv, which would clear the signal that ends the game with us.
        command = QStringList{QStringLiteral("setpriv"),
                              QStringLiteral("--reuid=%1").arg(*how.user),
                              QStringLiteral("--regid=%1").arg(*how.user),
                              QStringLiteral("--clear-groups"),
                              QStringLiteral("--pdeathsig"),
                              QStringLiteral("keep"),
                              QStringLiteral("--")} +
                  command;
    }

    game_.setProgram(command.first());
    // For how.user the program is setpriv, and the game with its own arguments is part of this
    // list.
    game_.setArguments(command.mid(1));
    game_.setWorkingDirectory(folder_->path());
    game_.setProcessEnvironment(env);
    // Error output joins normal output in game.log, which stays beside the pictures after the
    // temporary folder is gone.
    game_.setProcessChannelMode(QProcess::MergedChannels);
    game_.setStandardOutputFile(shotsFolder() + QStringLiteral("/game.log"));
    endWithTestProgram(game_);
    game_.start();
    if (!game_.waitForStarted(10000)) {
        fail(QStringLiteral("the game did not start: %1").arg(game_.errorString()), where);
        return false;
    }

    // Nothing is excluded yet, so any visible window with exactly this title is taken as the main
    // one.
    mainWindow_ = waitForWindow(QStringLiteral("main window mapped"), QStringLiteral("^Cromadix$"),
                                {}, 30000, where);
    if (!mainWindow_)
        return false;
    // Needed before the first reading, since look and pointerTo both count from offset_.
    refreshOffset();
    Snapshot shot;
    // Placed again once its frame is known, the window may still move.
    const Expectation drawnWhereItStands = [this](const Snapshot &s) {
        // The picture was taken with the old offset. If the window has moved since, the picture is
        // not judged: the move counts as a difference, and the next look uses the new offset.
        const QPoint seenAt = offset_;
        refreshOffset();
        return seenAt != offset_ ? QStringLiteral("the window moved") : expectFullPalette(s);
    };
    if (!waitFor(QStringLiteral("main window drawn"), drawnWhereItStands, &shot, 30000, where))
        return false;
    // Sampled only from a picture that has passed, because an undrawn window would give a wrong
    // background colour. Later looks hand this colour to their Snapshot.
    face_ = shot.at(kBackgroundSpot);
    return true;
}

// Asks the game to end, and kills it if it is still there after 5 s. With no game running only the
// fields are reset, so launch, the destructor and the test fixture can all call it. The folder
// goes after the waits, because the game runs from inside it.
void GameHarness::shutDown()
{
    if (game_.state() != QProcess::NotRunning) {
        game_.terminate();
        if (!game_.waitForFinished(5000)) {
            game_.kill();
            game_.waitForFinished(5000);
        }
    }
    mainWindow_ = 0;
    offset_ = {};
    folder_.reset();
}

// The short pause lets the game see the pointer arrive before the button goes down. True means
// that xdotool ran, not that the game reacted; a waitFor has to follow for that.
bool GameHarness::click(QPoint client, Where where)
{
    const ToolRun run =
        x_.xdotool(pointerTo(client) + pause("0.05") + QStringList{QStringLiteral("click"), "1"});
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

// Leaves the button held down until release is called, so a test can use moveTo in between and
// look at the window in the middle of a drag.
bool GameHarness::press(QPoint client, Where where)
{
    const ToolRun run = x_.xdotool(pointerTo(client) + pause("0.05") +
                                   QStringList{QStringLiteral("mousedown"), "1"});
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

bool GameHarness::release(Where where)
{
    const ToolRun run = x_.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

bool GameHarness::moveTo(QPoint client, Where where)
{
    const ToolRun run = x_.xdotool(pointerTo(client));
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

bool GameHarness::drag(QPoint from, QPoint to, Where where)
{
    return drags({{from, to}}, where);
}

bool GameHarness::drags(const QList<std::pair<QPoint, QPoint>> &moves, Where where)
{
    // Press on the peg, pass halfway, arrive, release: what a hand does, with short pauses so
    // the pointer is seen at each place.
    QStringList args;
    // All moves go into one xdotool call. From palette peg 0 at 30,525 to the first hole of row 1
    // at 32,468, the pointer passes about 31,497. The last pause separates a release from the next
    // press.
    for (const auto &[from, to] : moves)
        args << pointerTo(from) << pause("0.05") << QStringLiteral("mousedown") << "1"
             << pause("0.05") << pointerTo((from + to) / 2) << pause("0.05") << pointerTo(to)
             << pause("0.05") << QStringLiteral("mouseup") << "1" << pause("0.08");
    const ToolRun run = x_.xdotool(args);
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

// Sends the characters 60 ms apart to whichever window has the keyboard focus, so the right one
// must have it beforehand.
bool GameHarness::type(const QString &text, Where where)
{
    const ToolRun run =
        x_.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

bool GameHarness::key(const QString &keysym, Where where)
{
    const ToolRun run = x_.xdotool({QStringLiteral("key"), keysym});
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

// The keys are pressed one after the other, 80 ms apart, not held together; typeRow relies on
// their order.
bool GameHarness::keys(const QStringList &keysyms, Where where)
{
    const ToolRun run =
        x_.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), "80"} + keysyms);
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

bool GameHarness::focusMainWindow(Where where)
{
    // --sync holds xdotool back until the focus has changed, so keys sent next do not go to the
    // window that had it before.
    const ToolRun run = x_.xdotool(
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(mainWindow_)});
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

bool GameHarness::parkPointer(Where where)
{
    // Plain screen coordinates, not run through pointerTo. With the window at its designed origin,
    // 433,107, this corner lies outside it, so no button shows a hover look in the pictures.
    const ToolRun run =
        x_.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    if (!run.ok)
        fail(run.error, where);
    return run.ok;
}

// The distance between where the window's inside stands and where the design has it: found at
// 443,127 it gives 10,20. It must be called again after mainWindow_ changes or the window moves,
// or clicks and pictures miss.
void GameHarness::refreshOffset()
{
    offset_ = x_.windowGeometry(mainWindow_).topLeft() - kClientOrigin;
}

// For a main window replaced by another with the same title: the old id is excluded, so only a
// different window counts. A message box has that title as well, so none may be open. On failure
// the old id stays.
bool GameHarness::followMainWindow(const QString &step, Where where)
{
    const qulonglong next =
        waitForWindow(step, QStringLiteral("^Cromadix$"), {mainWindow_}, 20000, where);
    if (!next)
        return false;
    mainWindow_ = next;
    refreshOffset();
    return true;
}

// Returns the screen shifted and scaled so that design coordinates hold wherever the window
// stands. A null Snapshot means the failure has already been reported.
Snapshot GameHarness::look(Where where)
{
    QString error;
    QImage screen = x_.grabScreen(&error);
    if (screen.isNull()) {
        fail(QStringLiteral("no screenshot: %1").arg(error), where);
        return {};
    }
    // Read as if the window's inside stood where it does on a bare server, on a screen at
    // least as large as that one.
    if (scale_ != 1) {
        // The inside at its designed size, where it stands on a bare server.
        const QRect inside(kClientOrigin + offset_, (QSizeF(kClientSize) * scale_).toSize());
        // The aspect ratio is ignored to land on exactly 596 x 724 even when the scaled size was
        // rounded. The default fast scaling takes existing pixels and blends none, which keeps peg
        // colours exact. In the 32-bit format a scan line can be read as an array of QRgb.
        const QImage designed = screen.copy(inside)
                                    .scaled(kClientSize, Qt::IgnoreAspectRatio)
                                    .convertToFormat(QImage::Format_RGB32);
        // The least size leaves room for the window at its designed place, which ends at 433 + 596
        // = 1029 across and 107 + 724 = 831 down. The rest stays black.
        QImage flat(screen.size().expandedTo(QSize(1280, 1024)), QImage::Format_RGB32);
        flat.fill(0);
        // Copied line by line, because the two images differ in width and each line has to start
        // at the designed origin.
        for (int y = 0; y < kClientSize.height(); ++y)
            std::copy_n(
                reinterpret_cast<const QRgb *>(designed.constScanLine(y)), kClientSize.width(),
                reinterpret_cast<QRgb *>(flat.scanLine(kClientOrigin.y() + y)) + kClientOrigin.x());
        return Snapshot(std::move(flat), face_);
    }
    // With offset 10,20 the pixel at 10,20 becomes 0,0, which puts the window back on its designed
    // origin. QImage fills whatever part of the rectangle lies outside the screen, so a negative
    // offset works too.
    if (!offset_.isNull())
        screen = screen.copy(QRect(offset_, screen.size().expandedTo(QSize(1280, 1024))));
    return Snapshot(std::move(screen), face_);
}

void GameHarness::keep(const Snapshot &shot, const QString &step)
{
    // The number is raised before use and padded to two digits, so files sort in the order they
    // were taken: 01-main-window-mapped.png, then 02-main-window-drawn.png.
    const QString file = QStringLiteral("%1/%2-%3.png")
                             .arg(shotsFolder())
                             .arg(++shotNumber_, 2, 10, QLatin1Char('0'))
                             .arg(fileSafe(step));
    shot.screen().save(file);
}

Snapshot GameHarness::lookAndKeep(const QString &step, Where where)
{
    Snapshot shot = look(where);
    if (!shot.isNull())
        keep(shot, step);
    return shot;
}

// The expectation answers with the difference in words, or an empty text when the picture is as
// wanted. At least one picture is judged, even with a timeout of 0. On success *seen gets the very
// picture that passed; on failure it is left alone and the last difference is reported.
bool GameHarness::waitFor(const QString &step, const Expectation &expected, Snapshot *seen,
                          int timeoutMs, Where where)
{
    const QDeadlineTimer deadline(timeoutMs);
    Snapshot shot;
    QString difference;
    for (;;) {
        shot = look(where);
        if (shot.isNull())
            return false;
        difference = expected(shot);
        if (difference.isEmpty()) {
            keep(shot, step);
            if (seen)
                *seen = shot;
            return true;
        }
        // Checked after the picture is judged, so a change that lands during the last pause still
        // counts, and so does a last picture that fits although the game has ended. Without a
        // running game there is nothing more to wait for.
        if (deadline.hasExpired() || game_.state() == QProcess::NotRunning)
            break;
        QThread::msleep(kPollMs);
    }
    keep(shot, step + QStringLiteral("-FAILED"));
    fail(QStringLiteral("%1: %2%3 (screenshot %4)")
             .arg(step, difference,
                  game_.state() == QProcess::NotRunning ? QStringLiteral("; the game has ended")
                                                        : QString(),
                  shotsFolder()),
         where);
    return false;
}

// Returns the id of the first match that is not excluded, or 0 once the failure is reported. A
// visible window may still be unpainted, so the picture kept here is a record only; waitUntilDrawn
// waits for its contents.
qulonglong GameHarness::waitForWindow(const QString &step, const QString &namePattern,
                                      const QList<qulonglong> &excluded, int timeoutMs, Where where)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        for (qulonglong id : x_.visibleWindows(namePattern))
            if (!excluded.contains(id)) {
                lookAndKeep(step, where);
                return id;
            }
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired() && game_.state() == QProcess::Running);
    lookAndKeep(step + QStringLiteral("-FAILED"), where);
    fail(QStringLiteral("%1: no window named like %2 showed within %3 s")
             .arg(step, namePattern)
             .arg(timeoutMs / 1000),
         where);
    return 0;
}

bool GameHarness::waitForWindowGone(const QString &step, qulonglong id, int timeoutMs, Where where)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        const ToolRun run = runTool(QStringLiteral("xwininfo"),
                                    {QStringLiteral("-id"), QString::number(id)}, x_.environment());
        // xwininfo fails for an id that no longer exists, and a window that is merely hidden is
        // not IsViewable; both count as gone. The state of the game is not asked, as a window that
        // vanishes with its game is gone as well.
        if (!run.ok || !run.out.contains("IsViewable")) {
            lookAndKeep(step, where);
            return true;
        }
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    lookAndKeep(step + QStringLiteral("-FAILED"), where);
    fail(QStringLiteral("%1: window %2 still shown after %3 s")
             .arg(step)
             .arg(id)
             .arg(timeoutMs / 1000),
         where);
    return false;
}

// Needs a row not yet begun, when palette slot i still holds peg i. The four pegs differ, so no
// slot is dragged from twice. Pegs count from 0 and hole positions from 1, hence p + 1.
bool GameHarness::fillRow(int row, const Code &code, Where where)
{
    QList<std::pair<QPoint, QPoint>> moves;
    for (int p = 0; p < 4; ++p)
        moves.append({paletteCentre(code[std::size_t(p)]), holeCentre(row, p + 1)});
    if (!drags(moves, where) || !parkPointer(where))
        return false;
    return waitForRow(row, code, where);
}

// Keys 1 to 8 stand for pegs 0 to 7: the code 0 3 7 1 is typed as 1 4 8 2. The main window must
// have the keyboard focus.
bool GameHarness::typeRow(int row, const Code &code, Where where)
{
    QStringList digits;
    for (int peg : code)
        digits << QString::number(peg + 1);
    return keys(digits, where) && waitForRow(row, code, where);
}

bool GameHarness::waitForRow(int row, const Code &code, Where where)
{
    const PegRow expected = {code[0], code[1], code[2], code[3]};
    return waitFor(
        QStringLiteral("row %1 filled with %2").arg(row).arg(describe(code)),
        [&](const Snapshot &shot) {
            // The pegs are compared first, then the button: a full row whose button is not enabled
            // yet is waited for further, so checkRow can click straight away.
            QString d = expectRow(shot, row, expected);
            return d.isEmpty() ? expectCheckButton(shot, true) : d;
        },
        nullptr, 20000, where);
}

bool GameHarness::playRow(int row, const Code &code, Snapshot *after, Where where)
{
    return fillRow(row, code, where) && checkRow(row, after, where);
}

bool GameHarness::checkRow(int row, Snapshot *after, Where where)
{
    // The pointer is parked again so that it does not rest on the button in the pictures that
    // follow.
    if (!click(kCheckButton.center(), where) || !parkPointer(where))
        return false;
    return waitForCheck(row, after, where);
}

// A check is done when the key row is shown and either the code is uncovered or the next row
// stands open and empty. Both end the wait with true, so the caller has to read the secret in
// *after to tell them apart.
bool GameHarness::waitForCheck(int row, Snapshot *after, Where where)
{
    return waitFor(
        QStringLiteral("row %1 checked").arg(row),
        [&](const Snapshot &shot) -> QString {
            if (!shot.keyRowShown(row))
                return QStringLiteral("key row %1 not shown").arg(row);
            if (shot.secret() != PegRow{kEmpty, kEmpty, kEmpty, kEmpty})
                return {}; // the game is over
            // The last row has no row after it to open, so here only the uncovered code ends the
            // wait.
            if (row == kRows)
                return QStringLiteral("the code is still hidden after the last row");
            return expectOpenRow(shot, row + 1);
        },
        after, 20000, where);
}

int GameHarness::winByTheKeys(Snapshot *after, Where where)
{
    return winByTheKeysFrom(1, after, where);
}

// Each guess is the first code that agrees with the keys read so far. The opening guess is 0 1 2
// 3; if it earns no key at all, the next is 4 5 6 7. Returns the row after which the code was
// uncovered, or 0 once a failure is reported.
int GameHarness::winByTheKeysFrom(int first, Snapshot *after, Where where)
{
    const Code hidden{kEmpty, kEmpty, kEmpty, kEmpty};
    QList<Played> rows;
    // Rows before first were played by the test, so their codes and keys are read from the screen.
    // Starting at row 1 there are none, and no picture is taken.
    Snapshot shot = first > 1 ? look(where) : Snapshot();
    for (int row = 1; row < first; ++row) {
        const std::optional<Code> played = asCode(shot.row(row));
        if (!played) {
            fail(QStringLiteral("row %1 does not show a played code").arg(row), where);
            return 0;
        }
        rows.append({*played, scoreShown(shot, row)});
    }
    Code guess{};
    for (int row = first; row <= kRows; ++row) {
        // shot is the picture playRow left for the row before, so its keys are the answer to
        // guess. For the first row played here there is no such answer yet.
        if (row > first)
            rows.append({guess, scoreShown(shot, row - 1)});
        const std::optional<Code> next = firstConsistent(rows);
        if (!next) {
            fail(QStringLiteral("the key rows shown contradict each other"), where);
            return 0;
        }
        guess = *next;
        if (!playRow(row, guess, &shot, where))
            return 0;
        if (shot.secret() != hidden) {
            if (after)
                *after = shot;
            return row;
        }
    }
    fail(QStringLiteral("twelve rows were not enough for a player who follows the keys"), where);
    return 0;
}

bool GameHarness::waitForWonBoard(Snapshot *after, Where where)
{
    return waitFor(
        QStringLiteral("won"),
        [](const Snapshot &s) {
            // While the button is not shown, its place is bare window background.
            return s.plain(kPhotoButton)
                       ? QStringLiteral("\"Guardar foto de la partida\" not shown")
                       : QString();
        },
        after, 20000, where);
}

// Message boxes carry the same title as the main window, so only the excluded id tells them apart.
qulonglong GameHarness::waitForMessageBox(const QString &step, Where where)
{
    return waitForWindow(step, QStringLiteral("^Cromadix$"), {mainWindow_}, 20000, where);
}

// A window can be visible before it has painted itself, and then reads as black. It counts as
// drawn when less than a fifth of it is black: of 100 x 50 pixels, 999 black ones pass and 1000 do
// not. Returns a null image after a reported failure.
QImage GameHarness::waitUntilDrawn(const QString &step, qulonglong window, Where where)
{
    const QDeadlineTimer deadline(20000);
    QImage picture;
    QString why;
    do {
        QString error;
        picture = x_.grabWindow(window, &error);
        // A failed grab ends the wait at once, with the reason it gave and no picture to keep.
        if (picture.isNull()) {
            why = error;
            break;
        }
        int black = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                black += (picture.pixel(x, y) & 0xFFFFFF) == 0;
        if (black * 5 < picture.width() * picture.height()) {
            keep(Snapshot(picture, face_), step);
            return picture;
        }
        why = QStringLiteral("still black");
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    if (!picture.isNull())
        keep(Snapshot(picture, face_), step + QStringLiteral("-FAILED"));
    fail(QStringLiteral("%1: window %2 never drew itself: %3").arg(step).arg(window).arg(why),
         where);
    return {};
}

// The key goes to the window with the focus, not to the id given, which serves only to see that
// the window has gone.
bool GameHarness::closeWithReturn(const QString &step, qulonglong window, Where where)
{
    return key(QStringLiteral("Return"), where) && waitForWindowGone(step, window, 20000, where);
}

// Like the other expect functions it returns the difference in words and an empty text when all
// fits, the form waitFor asks for, so they can be chained inside one expectation.
QString expectRow(const Snapshot &shot, int row, const PegRow &pegs)
{
    const PegRow shown = shot.row(row);
    if (shown != pegs)
        return QStringLiteral("row %1 shows %2, expected %3")
            .arg(row)
            .arg(describe(shown), describe(pegs));
    return {};
}

QString expectOpenRow(const Snapshot &shot, int row)
{
    // Asked first, so the message tells a row that is absent from one that holds the wrong pegs.
    if (!shot.rowShown(row))
        return QStringLiteral("row %1 is not shown").arg(row);
    return expectRow(shot, row, {kEmpty, kEmpty, kEmpty, kEmpty});
}

// pegs gives the peg number expected in each slot, negative for an empty one. Only the first
// difference is reported, with slots counted from 1 in the message but from 0 in the array.
QString expectPalette(const Snapshot &shot, const std::array<int, 8> &pegs)
{
    const std::array<int, 8> shown = shot.paletteSlots();
    for (int i = 0; i < 8; ++i)
        if (shown[std::size_t(i)] != pegs[std::size_t(i)]) {
            const int want = pegs[std::size_t(i)];
            return QStringLiteral("palette slot %1 shows %2, expected %3")
                .arg(i + 1)
                .arg(colourName(shot.at(paletteCentre(i))),
                     want >= 0 ? colourName(kPaletteColours[std::size_t(want)])
                               : QStringLiteral("silver"));
        }
    return {};
}

QString expectFullPalette(const Snapshot &shot)
{
    return expectPalette(shot, {0, 1, 2, 3, 4, 5, 6, 7});
}

QString expectCheckButton(const Snapshot &shot, bool enabled)
{
    const Snapshot::Look look = shot.checkButton();
    // A look that is neither enabled nor disabled fits neither request, so a wait goes on until
    // the button settles.
    if (look == (enabled ? Snapshot::Look::Enabled : Snapshot::Look::Disabled))
        return {};
    return QStringLiteral("\"Comprobar\" looks %1, expected %2")
        .arg(look == Snapshot::Look::Enabled    ? QStringLiteral("enabled")
             : look == Snapshot::Look::Disabled ? QStringLiteral("disabled")
                                                : QStringLiteral("neither enabled nor disabled"),
             enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
}

QString expectWellOrderedKeys(const Snapshot &shot, int row)
{
    // "GGN-" matches, while "GNG-" and "G-N-" do not; a "?" for an unknown colour never does.
    static const QRegularExpression order(QStringLiteral("^G*N*-*$"));
    const QString keys = shot.keys(row);
    if (!order.match(keys).hasMatch())
        return QStringLiteral("key row %1 reads %2 (G green, N black, - blank, ? other): expected "
                              "green first, then black, then blank")
            .arg(row)
            .arg(keys);
    return {};
}

// Turns the keys on screen into the form firstConsistent compares: "GN--" is 1 exact and 1 near.
// Other characters count for neither.
Score scoreShown(const Snapshot &shot, int row)
{
    const QString keys = shot.keys(row);
    return Score{int(keys.count(QLatin1Char('G'))), int(keys.count(QLatin1Char('N')))};
}

// Scans line by line from the top and stops at the first differing pixel outside the ignored
// areas, which are given in the images' own coordinates. Images of different sizes are reported as
// different without looking at pixels.
QString firstDifference(const QImage &a, const QImage &b, const QList<QRect> &ignored)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1 x %2 and %3 x %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // The alpha byte is forced to opaque, so two pixels of the same visible colour count
            // as equal whatever it held.
            const QRgb pa = a.pixel(x, y) | 0xFF000000;
            const QRgb pb = b.pixel(x, y) | 0xFF000000;
            if (pa == pb)
                continue;
            if (std::any_of(ignored.begin(), ignored.end(),
                            [&](const QRect &r) { return r.contains(x, y); }))
                continue;
            return QStringLiteral("pixel %1,%2 is %3 in one and %4 in the other")
                .arg(x)
                .arg(y)
                .arg(hex(pa), hex(pb));
        }
    return {};
}

QString expectSameArea(const Snapshot &a, const Snapshot &b, const QRect &client,
                       const QString &what)
{
    const QString difference = firstDifference(a.clientArea(client), b.clientArea(client));
    return difference.isEmpty() ? QString() : what + QStringLiteral(" changed: ") + difference;
}

} // namespace cromadix::e2e
