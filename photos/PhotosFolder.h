#pragma once

#include <QString>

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

// "fotos" beside the program when it is a folder this user may write into, or can be created
// there (see preparePhotosFolder). Otherwise, as in a copy installed in a system folder,
// "Cromadix" in |picturesDir|, the player's pictures folder; nothing is created there yet.
PhotosFolder choosePhotosFolder(const QString &exeDir, const QString &picturesDir);

// Before a photo is saved into the folder or it is shown: a folder in the player's pictures
// folder is made now, with any missing parent (the pictures folder itself may be missing).
// Failure is silent; the save then reports it.
void makeFolderOnFirstUse(const PhotosFolder &folder);

} // namespace cromadix
