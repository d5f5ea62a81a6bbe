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

} // namespace cromadix
