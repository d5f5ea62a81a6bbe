// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerSettings.h"

#include "OwnFile.h"
#include "SafeFile.h"
#include "SettingsTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace cromadix
{

namespace
{

const QString kOrganisation = QStringLiteral("Cromadix");
const QString kApplication = QStringLiteral("Cromadix");
const QString kSymbolsKey = QStringLiteral("pegs/showSymbols");
// A settings file is a few lines; anything longer is no file the game wrote, and is not copied.
constexpr qint64 kMaxFileBytes = 64 * 1024;
// Another copy's save lasts milliseconds: one that holds the lock longer is stuck, and this save
// gives up rather than hold the window.
constexpr int kLockPatienceMs = 2000;

struct Problem {
    QString text; // completes "El archivo … %1"
    AsideReason aside;
};

// Why the file standing where the settings go cannot be written as it is, if it cannot.
std::optional<Problem> problemWith(const QString &file)
{
    const FileKind kind = fileKind(file);
    switch (kind) {
    case FileKind::Missing:
        return std::nullopt;
    case FileKind::Link:
    case FileKind::Folder:
    case FileKind::Other:
        return Problem{kindProblem(kind), asideReasonFor(kind)};
    case FileKind::Regular:
    case FileKind::Unknown:
        break;
    }
    // What QSettings cannot read it would write over, saying it failed when it did not.
    QSettings probe(file, QSettings::IniFormat);
    probe.allKeys(); // read now, not when it is written
    if (probe.status() == QSettings::FormatError)
        return Problem{texts::settingsDamaged(), AsideReason::Damaged};
    return std::nullopt;
}

// The file's new text: QSettings writes it on a copy in a folder of its own, so that the format
// stays the one load() reads and keys this version does not know stay too. Nothing when the copy
// cannot be made.
std::optional<QByteArray> settingsText(const QString &file, bool symbolsShown)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString copy = scratch.filePath(QStringLiteral("settings.conf"));
    const FileBytes old = readOwnFile(file, kMaxFileBytes);
    if (old.read && old.bytes.size() <= kMaxFileBytes) {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly) || out.write(old.bytes) != old.bytes.size())
            return std::nullopt;
    }
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(kSymbolsKey, symbolsShown);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile in(copy);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return in.readAll();
}

} // namespace

PlayerSettings PlayerSettings::load()
{
    PlayerSettings s;
    // Only a regular file is read: through a link it would be someone else's, and a FIFO would
    // hold the start-up until something wrote into it.
    if (fileKind(fileName()) != FileKind::Regular)
        return s;
    const QSettings settings(kOrganisation, kApplication);
    // Only what save() writes turns them on; anything else a hand put there reads as off.
    s.symbolsShown = settings.value(kSymbolsKey).toString() == QLatin1String("true");
    return s;
}

PlayerSettings::Saved PlayerSettings::save() const
{
    using Outcome = Saved::Outcome;
    const QString file = fileName();
    const Saved notSaved{Outcome::Refused, texts::kSettingsNotSaved.arg(native(file))};
    // Copies of the game saving at once would share the writer's ".new" file and each write the
    // text it read before the other's save: the file is read and replaced under its lock.
    if (!QDir().mkpath(QFileInfo(file).path()))
        return notSaved;
    // A lock that cannot be had at all (a folder that cannot be written) is no reason to stop:
    // the save below then says what it met, as it did before the lock.
    FileLock lock(file + QStringLiteral(".lock"));
    if (lock.lockWithin(kLockPatienceMs) == FileLock::State::Busy)
        return notSaved;
    Saved saved;
    if (const std::optional<Problem> problem = problemWith(file)) {
        // Set aside, never written over nor through, as the record's own file would be.
        const std::optional<QString> kept = keepAside(file, problem->aside);
        if (!kept)
            return {Outcome::Refused, texts::settingsLeftAlone(native(file), problem->text)};
        // Said once the settings are written, with where it went.
        saved = {Outcome::SavedWithNotice,
                 texts::settingsKeptAside(native(file), problem->text, native(*kept))};
    }
    const std::optional<QByteArray> text = settingsText(file, symbolsShown);
    if (!text || !writeAtomically(file, *text).isEmpty())
        return notSaved;
    return saved;
}

// Where QSettings keeps them, worked out without a QSettings, which reads the file as it is
// made: that would wait for ever on a FIFO.
QString PlayerSettings::fileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + kOrganisation + QLatin1Char('/') + kApplication +
           QStringLiteral(".conf");
}

} // namespace cromadix
