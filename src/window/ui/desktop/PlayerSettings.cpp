// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerSettings.h"

#include "FileTexts.h"
#include "OwnFile.h"
#include "SettingsTexts.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <stdexcept>

namespace cromadix
{

namespace
{

const QString kOrganisation = QStringLiteral("Cromadix");
const QString kApplication = QStringLiteral("Cromadix");
const QString kSymbolsKey = QStringLiteral("pegs/showSymbols");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why the file standing where the settings go cannot be written as it is, if it cannot.
std::optional<QString> problemWith(const QString &file)
{
    switch (fileKind(file)) {
    case FileKind::Missing:
        return std::nullopt;
    case FileKind::Link:
        return texts::isALink();
    case FileKind::Other:
        return texts::notARegularFile();
    case FileKind::Regular:
    case FileKind::Unknown:
        break;
    }
    // What QSettings cannot read it would write over, saying it failed when it did not.
    QSettings probe(file, QSettings::IniFormat);
    probe.allKeys(); // read now, not when it is written
    if (probe.status() == QSettings::FormatError)
        return texts::settingsDamaged();
    return std::nullopt;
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

void PlayerSettings::save() const
{
    const QString file = fileName();
    std::optional<QString> notice;
    if (const std::optional<QString> problem = problemWith(file)) {
        // Set aside, never written over nor through, as the record's own file would be.
        const QString kind = *problem == texts::settingsDamaged() ? QStringLiteral("corrupt")
                                                                  : QStringLiteral("unreadable");
        const std::optional<QString> kept = keepAside(file, kind);
        if (!kept)
            throw std::runtime_error(
                texts::settingsLeftAlone(native(file), *problem).toStdString());
        notice = texts::settingsKeptAside(native(file), *problem, native(*kept));
    }
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kSymbolsKey, symbolsShown);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(texts::kSettingsNotSaved.arg(native(file)).toStdString());
    if (notice) // saved: what was found there is said once, with where it went
        throw std::runtime_error(notice->toStdString());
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
