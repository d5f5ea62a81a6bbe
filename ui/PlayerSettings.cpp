/*
 * Keeps the player's preference in QSettings, under the same organisation and application names
 * for loading, saving and finding the file.
 */
#include "PlayerSettings.h"

#include "Texts.h"

#include <QDir>
#include <QSettings>

#include <stdexcept>

namespace cromadix
{

namespace
{

const QString kOrganisation = QStringLiteral("Cromadix");
const QString kApplication = QStringLiteral("Cromadix");
const QString kSymbolsKey = QStringLiteral("pegs/showSymbols");

} // namespace

PlayerSettings PlayerSettings::load()
{
    const QSettings settings(kOrganisation, kApplication);
    PlayerSettings s;
    // Only what save() writes turns them on; anything else a hand put there reads as off.
    s.symbolsShown = settings.value(kSymbolsKey).toString() == QLatin1String("true");
    return s;
}

void PlayerSettings::save() const
{
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kSymbolsKey, symbolsShown);
    // Writes now, so that status() can report a failure; left to the destructor, a failed write
    // would go unnoticed.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(
            texts::kSettingsNotSaved.arg(QDir::toNativeSeparators(settings.fileName()))
                .toStdString());
}

QString PlayerSettings::fileName()
{
    return QSettings(kOrganisation, kApplication).fileName();
}

} // namespace cromadix
