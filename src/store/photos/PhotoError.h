// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace cromadix
{

// A photo could not be saved. The text, shown to the player as it stands, reads
//   No se puede guardar la foto "<full path>". <reason>.
// with the path in the platform's separators and the reason, which the real sink gives in the
// player's language (see SaveFileSink); it ends with exactly one full stop. what() holds the
// same text in UTF-8.
class PhotoError : public std::runtime_error
{
public:
    PhotoError(const QString &filePath, const QString &reason);

    QString text() const { return text_; }
    QString filePath() const { return filePath_; } // the full path, as shown in text()
    QString reason() const { return reason_; }     // the reason, as given

private:
    PhotoError(const QString &filePath, const QString &reason, const QString &text);

    QString filePath_;
    QString reason_;
    QString text_;
};

} // namespace cromadix
