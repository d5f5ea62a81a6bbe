// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UserLocale.h"

#include <QStringList>
#include <memory>

#include <functional>
#include <optional>

class QApplication;
class QTranslator;

namespace cromadix
{

// Makes the application. On a screen whose device pixel ratio is above 1 but too large for the
// window as designed, it is made a second time at the largest ratio, not below 1, at which the
// window fits (see scaleFactorToFit); elsewhere once, as plainly as ever. |argc| and |argv| are
// the program's, and must outlive the application.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);
// What the program is asked for before Qt starts: the game, its usage, its version, or the game
// with no screen to show it on, or with one named that does not answer, where Qt would abort
// with its own English message.
enum class Launch { Game, Usage, Version, NoScreen, Unreachable };

// |arguments| without the program's name; |environment| reads a variable (empty when unset).
// |answers|, when given, tells whether the display of a platform ("xcb", "wayland…") answers:
// Unreachable when none that Qt may choose does.
Launch launchFor(const QStringList &arguments,
                 const std::function<QByteArray(const char *)> &environment,
                 const std::function<bool(const QString &platform)> &answers = {});

// Answers the command line of main() when no window is wanted: prints the usage or the version
// (exit status 0), or one line saying a graphical session is needed, or that the one named does
// not answer (1). Nothing for the game.
std::optional<int> answerWithoutWindow(int argc, char *argv[]);

// Prepares the application before any window exists: Qt's texts in the player's language, the
// title, the window font, the appearance style "Lavender Classico" (a critical box and the plain
// look when it is missing), the icon and the name of the desktop entry.
void prepareApplication(QApplication &app);

// The translations prepareLanguage installed, owned by the application; nullptr where there is none
// (Qt's for English, the game's for Spanish).
struct Translators {
    QTranslator *qt = nullptr;
    QTranslator *game = nullptr;
};

// The game's texts and Qt's own (system reasons, standard buttons) in |language|, "es" or a
// language the game has a translation for (see gameLanguage). The layout stays left to right.
Translators prepareLanguage(QApplication &app, const QString &language = gameLanguage());

} // namespace cromadix
