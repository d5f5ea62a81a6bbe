#pragma once

#include "UserLocale.h"

class QApplication;
class QTranslator;

namespace cromadix
{

// Prepares the application before any window exists: Qt's texts in the player's language, the
// title, the window font, the appearance style "Lavender Classico" (a critical box and the plain
// look when it is missing), the icon and the name of the desktop entry.
void prepareApplication(QApplication &app);

// Qt's own texts (system reasons, standard buttons) in the language of |messagesLocale|, a
// locale name as in the environment, through Qt's installed translation for it. Returns the
// translator, owned by |app|, or nullptr when there is none. The layout stays left to right
// whatever the language: the game's texts are Spanish.
QTranslator *prepareLanguage(QApplication &app,
                             const QByteArray &messagesLocale = gameLocale("LC_MESSAGES"));

} // namespace cromadix
