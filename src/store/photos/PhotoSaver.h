// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhotoError.h"
#include "PhotoSink.h"

#include <QImage>
#include <QString>

namespace cromadix
{

// Saves |image| as a 32-bit bitmap (see encodeBmp32) at |filePath|, replacing any file of that
// name. The bytes go to a temporary file in the same folder that takes the final name only
// once all of them are written and flushed. On any failure nothing is left behind, an older
// file of the same name is untouched, and PhotoError is thrown naming the full path. An empty
// or null picture is such a failure: nothing is written.
void savePhoto(const QImage &image, const QString &filePath);

// The same through |sink| (not owned), which tests use to fail a chosen step.
void savePhoto(const QImage &image, const QString &filePath, PhotoSink &sink);

} // namespace cromadix
