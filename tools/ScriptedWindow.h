// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"
#include "DonationLink.h"
#include "FolderOpener.h"
#include "RandomIndexSource.h"
#include "Uinicio.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <span>
#include <vector>

class QKeyEvent;
class QWidget;

// The main window driven by a tool that draws checked-in pictures from it: the same surroundings,
// draws and clocks on every run, so the same pictures come out whoever runs it.
namespace cromadix::scripted
{

// Says what went wrong, with the tool's name, and ends the tool.
[[noreturn]] void fail(const char *what);

// Fixes, before Qt starts, everything the machine could bring into a picture: offscreen at one
// scale, no style or theme of the desktop's, no locale chosen (a Spanish game, whatever locales
// the machine has generated), one time zone, and settings and data folders of the tool's own, so
// that a player's choices (the colour symbols) never reach a picture.
void fixEnvironment(const QString &home);

template <typename T> T &named(const QObject &form, const char *name)
{
    T *found = form.findChild<T *>(QLatin1String(name));
    if (!found)
        fail("a control is missing from the window");
    return *found;
}

// The draws that give |code|, and no other.
class DrawsOfTheCode : public IndexSource
{
public:
    explicit DrawsOfTheCode(const Code &code);
    void Randomize() override {}
    int next(int n) override;

private:
    std::vector<int> picks_;
    std::size_t next_ = 0;
};

// Openers that go nowhere: drawing a picture opens nothing on the desktop.
struct NoFolders : FolderOpener {
    bool openFolder(const QString &) override { return true; }
};
struct NoUrls : UrlOpener {
    bool openUrl(const QUrl &) override { return true; }
};

// The window's options for a game of |code|, on clocks that move only when the tool moves them,
// from 1 March 2024 at 10:00. The game must not end: a box would be a fault in the script.
class ScriptedWindow
{
public:
    explicit ScriptedWindow(const Code &code);
    WindowOptions options();

    // Plays |guesses| as a player at the keyboard would, each by its palette keys and
    // "Comprobar"; then moves both clocks on by |seconds| and lets the game's clock tick once.
    void play(TForm1 &form, std::span<const Code> guesses, int seconds);

private:
    QTemporaryDir photos_;
    NoFolders folders_;
    NoUrls urls_;
    DrawsOfTheCode draws_;
    QDateTime now_{QDate(2024, 3, 1), QTime(10, 0, 0)};
    qint64 steadyMs_ = 0;
};

// A key pressed and released on the window, with the text it types.
void pressKey(QWidget &form, Qt::Key key, const QString &text);

} // namespace cromadix::scripted
