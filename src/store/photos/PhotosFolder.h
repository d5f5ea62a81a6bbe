// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace cromadix
{

// The photos folder: "fotos" beside the executable. |exeDir| is the executable's folder; the
// result joins it with "fotos" by the platform separator and has no trailing separator.
QString photosFolderPath(const QString &exeDir);

// Creates the folder at |path| when nothing that is a folder (links followed) is there yet.
// One level only: a missing parent is not created. Failure is silent, and a plain file
// standing at |path| is left alone; saving a photo there will then report the problem.
void preparePhotosFolder(const QString &path);

// Where this run's photos go, chosen once at start-up.
struct PhotosFolder {
    QString path;            // without a trailing separator
    bool inPictures = false; // the player's pictures folder rather than beside the program
};

// The folders a copy of the game is installed into for the whole system rather than built or
// unpacked by a player: /usr with everything below it, and the folder this build installs the
// program into (CMAKE_INSTALL_FULL_BINDIR).
QStringList systemProgramFolders();

// Whether |dir|, links resolved, is one of |folders| or lies below one of them.
bool isWithin(const QString &dir, const QStringList &folders);

// "fotos" beside the program when the program does not run from one of |systemFolders| and
// "fotos" is a folder this user may write into, or can be created there (see
// preparePhotosFolder). Otherwise, as always for an installed copy, "Cromadix" in
// |picturesDir|, the player's pictures folder; nothing is created there yet, and nothing is
// ever created in a system folder, even by a user who may write there.
PhotosFolder choosePhotosFolder(const QString &exeDir, const QString &picturesDir,
                                const QStringList &systemFolders = systemProgramFolders());

// Before a photo is saved into the folder or it is shown: a folder in the player's pictures
// folder is made now, with any missing parent (the pictures folder itself may be missing).
// Failure is silent; the save then reports it.
void makeFolderOnFirstUse(const PhotosFolder &folder);

} // namespace cromadix
