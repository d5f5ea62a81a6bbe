#pragma once

#include <QLatin1Char>
#include <QString>

#include <array>

// Every text the player can read or hear, in one place so that the whole wording can be reviewed
// at once. All of it is Spanish but for the one box the platform words in English. Each is a
// constant or a function returning the text; a function's arguments are the values the text is
// built from, and "%1" in a constant marks where a caller puts one.
namespace cromadix::texts
{

// --- The window as designed --------------------------------------------------------------------

// The application's title: every message box's caption, the window's caption without a name.
inline const QString kAppTitle = QStringLiteral("Cromadix");

// The window's caption once the player has typed a name.
inline QString titleWithName(const QString &name)
{
    return kAppTitle + QStringLiteral("   [") + name + QLatin1Char(']');
}

inline const QString kCheck = QStringLiteral("Comprobar");
inline const QString kRestart = QStringLiteral("Reiniciar");
inline const QString kSavePhoto = QStringLiteral("Guardar foto de la partida");
inline const QString kOpenPhotos = QStringLiteral("Abrir carpeta de fotos");
inline const QString kGameHelp = QStringLiteral("Ayuda del juego");
inline const QString kExit = QStringLiteral("Salir");
inline const QString kSecretHeading = QStringLiteral("Combinacion secreta");
inline const QString kNameCue = QStringLiteral("Introduce tu nombre");

// A row panel's caption: its number and a blank ("12 ").
inline QString rowCaption(int row)
{
    return QString::number(row) + QLatin1Char(' ');
}

// The win, in the result label and the message box: the date and time of the win, the name as
// typed, the rows used and the time taken (formatted by kDurationFormat), lines split by CR LF.
inline QString winMessage(const QString &wonAt, const QString &name, int rows,
                          const QString &timeTaken)
{
    return wonAt + QStringLiteral("\r\n¡¡¡ ENHORABUENA !!!\r\n") + name +
           QStringLiteral("\r\n¡¡¡ LO CONSEGUISTE !!!\r\n\r\nHas necesitado ") +
           QString::number(rows) + QStringLiteral(" intentos\r\nHas tardado: \r\n") + timeTaken;
}
// The time a win took, as a FormatDateTime format: "0 horas, 2 min. y 7 seg.".
inline const QString kDurationFormat = QStringLiteral("h \"horas\", n \"min. y \"s \"seg.\"");

// The loss: the name as typed, then its last line.
inline QString lossMessage(const QString &name, const QString &lastLine)
{
    return QStringLiteral("¡¡¡ LO SIENTO !!!\r\n") + name + QStringLiteral("\r\n\r\n") + lastLine;
}
// The loss's last line after the twelfth row.
inline QString missedLine(int rows)
{
    return QStringLiteral("¡¡¡ Fallaste ") + QString::number(rows) +
           QStringLiteral(" intentos !!!");
}

// The help window.
inline const QString kHelpTitle = QStringLiteral("Ayuda Cromadix");
inline const QString kHelpClose = QStringLiteral("Cerrar");
// What the help picture shows, for a screen reader: the rules, then the keys.
inline const QString kHelpPicture = QStringLiteral("Reglas del juego");
inline const QString kHelpRules = QStringLiteral(
    "Tienes 12 intentos para averiguar la combinación secreta: cuatro fichas de colores "
    "distintos entre ocho, ocultas durante la partida. Lleva fichas de la paleta a la fila en "
    "juego y pulsa Comprobar. Junto a la fila aparecen las pistas: una verde por cada ficha del "
    "color correcto en la posición correcta, una negra por cada ficha del color correcto en "
    "otra posición, y un hueco blanco por cada color que no está en la combinación. Las pistas "
    "no dicen qué fichas son, solo cuántas. El reloj mide la partida desde la primera fila "
    "comprobada. Si aciertas, un mensaje te dice los intentos y el tiempo, y puedes guardar una "
    "foto de la partida. Reiniciar empieza otra partida con otra combinación.");

// The donation text as designed, its line breaks (CR LF) still in; the window shows it without
// them.
inline const QString kDonationText = QStringLiteral(
    "Ayúdeme a seguir creando programas gratuitos para usted. \r\nSi lo desea puede contribuir "
    "haciendo un donativo a través de PayPal.\r\nPara ello pulse en la imagen de la derecha. "
    "Muchas gracias\r\n\r\n\r\n");

// The critical box at start-up when the appearance style is missing. English, as the platform
// words it; |name| is the style's name.
inline QString styleNotFound(const QString &name)
{
    return QStringLiteral("Style '%1' not found").arg(name);
}

// --- Errors the player is told in a critical box ----------------------------------------------

// A photo that could not be saved: the full path, then the reason as a sentence.
inline QString photoNotSaved(const QString &path, const QString &reason)
{
    return QStringLiteral("No se puede guardar la foto \"%1\". %2").arg(path, reason);
}
// The reason when none was given.
inline const QString kUnknownError = QStringLiteral("Error desconocido");
inline const QString kEmptyPicture = QStringLiteral("La imagen de la ventana está vacía");
inline const QString kPictureTooLarge = QStringLiteral("La imagen es demasiado grande");

// "Abrir carpeta de fotos" with nothing to open, or a desktop that could not open it; "%1" is
// the folder.
inline const QString kPhotosFolderGone =
    QStringLiteral("No se puede abrir la carpeta de fotos \"%1\": ya no existe.");
inline const QString kPhotosFolderNotAFolder =
    QStringLiteral("No se puede abrir la carpeta de fotos \"%1\": no es una carpeta.");
inline const QString kPhotosFolderNotOpened =
    QStringLiteral("No se ha podido abrir la carpeta de fotos \"%1\".");

// The donation page could not be opened; |page| is its address.
inline QString pageNotOpened(const QString &page)
{
    return QStringLiteral("No se ha podido abrir la página \"%1\".").arg(page);
}

// --- Added for players: colour symbols, keyboard play, screen readers --------------------------

inline const QString kShowSymbols = QStringLiteral("Mostrar símbolos en las fichas");
// The keys, each by its name and what it does, read together as one sentence ("P pide una
// pista"): the palette's tooltip and the list under "Teclado" are made of them.
inline const QString kKeyDigits = QStringLiteral("1 a 8");
inline const QString kKeyDigitsDo =
    QStringLiteral("ponen la ficha de esa posición de la paleta en el primer hueco libre");
inline const QString kKeyBackspace = QStringLiteral("Retroceso");
inline const QString kKeyBackspaceDo = QStringLiteral("devuelve la última ficha a la paleta");
inline const QString kKeyReturn = QStringLiteral("Intro");
inline const QString kKeyReturnDo = QStringLiteral("comprueba la fila (sobre un botón, lo pulsa)");
inline const QString kKeyHint = QStringLiteral("P");
inline const QString kKeyHintDo = QStringLiteral("pide una pista");
inline const QString kKeySymbols = QStringLiteral("S");
inline const QString kKeySymbolsDo = QStringLiteral("muestra u oculta los símbolos");
inline const QString kKeyHelp = QStringLiteral("F1");
inline const QString kKeyHelpDo = QStringLiteral("abre la ayuda");
inline const QString kKeyMenu = QStringLiteral("Mayús+F10");
inline const QString kKeyMenuDo = QStringLiteral("abre el menú, como la tecla de menú");
// The heading of the keys in the tooltip and the list.
inline const QString kKeysHeading = QStringLiteral("Teclado");
// The menu item that opens the list.
inline const QString kMenuKeys = QStringLiteral("Teclado…");
inline const QString kSettingsNotSaved =
    QStringLiteral("No se ha podido guardar la preferencia en \"%1\"");

// The palette colours 1..8, held zero-based.
inline const std::array<QString, 8> kColourNames = {
    QStringLiteral("rojo"),   QStringLiteral("verde lima"), QStringLiteral("azul"),
    QStringLiteral("fucsia"), QStringLiteral("amarillo"),   QStringLiteral("naranja"),
    QStringLiteral("marrón"), QStringLiteral("negro")};
inline const QString kEmptyPeg = QStringLiteral("vacío");
inline const QString kHiddenPeg = QStringLiteral("oculta");
inline const QString kGreenKey = QStringLiteral("verde");
inline const QString kBlackKey = QStringLiteral("negra");
inline const QString kBlankKey = QStringLiteral("sin pista");

// Places of the pegs, completed by ": <colour>".
inline const QString kHolePlace = QStringLiteral("Fila %1, posición %2");
inline const QString kPalettePlace = QStringLiteral("Paleta, posición %1");
inline const QString kSecretPlace = QStringLiteral("Combinación secreta, posición %1");
inline const QString kKeyPlace = QStringLiteral("Fila %1, pista %2");

inline const QString kRow = QStringLiteral("Fila %1");
inline const QString kBoard = QStringLiteral("Tablero");
inline const QString kKeyColumn = QStringLiteral("Pistas");
inline const QString kPalette = QStringLiteral("Paleta");
inline const QString kKeyRow = QStringLiteral("Pistas de la fila %1: %2");
inline const QString kNotChecked = QStringLiteral("sin comprobar");
inline const QString kNoKeys = QStringLiteral("ninguna");
inline const QString kOneGreen = QStringLiteral("1 verde");
inline const QString kGreens = QStringLiteral("%1 verdes");
inline const QString kOneBlack = QStringLiteral("1 negra");
inline const QString kBlacks = QStringLiteral("%1 negras");
inline const QString kSecretRow = QStringLiteral("Combinación secreta: %1");
inline const QString kClock = QStringLiteral("Tiempo: %1");
inline const QString kClockNotStarted = QStringLiteral("sin empezar");
inline const QString kResult = QStringLiteral("Resultado de la partida");
inline const QString kNameBox = QStringLiteral("Nombre del jugador");
inline const QString kClearName = QStringLiteral("Borrar el nombre");
inline const QString kDonate = QStringLiteral("Donar");
inline const QString kDonateHelp = QStringLiteral("Abre la página de donativos en el navegador");

inline const QString kRowInPlay = QStringLiteral("Fila %1 en juego");
// A checked row and its keys, as said when it is checked: "Fila 3: 2 verdes, 1 negra".
inline const QString kRowChecked = QStringLiteral("Fila %1: %2");
inline const QString kSymbolsOn = QStringLiteral("Símbolos activados");
inline const QString kSymbolsOff = QStringLiteral("Símbolos desactivados");
inline const QString kNewGame = QStringLiteral("Partida nueva");

// What the buttons do, for a screen reader.
inline const QString kCheckHelp = QStringLiteral("Comprueba la fila en juego (Intro)");
inline const QString kRestartHelp = QStringLiteral("Empieza una partida nueva");
inline const QString kPhotoHelp = QStringLiteral("Guarda una foto del tablero ganado");
inline const QString kFolderHelp = QStringLiteral("Abre la carpeta de las fotos");
inline const QString kHelpHelp = QStringLiteral("Abre la ayuda del juego (F1)");
inline const QString kExitHelp = QStringLiteral("Cierra el juego");

// --- Added for players: giving up and the record of games -------------------------------------

// The loss message's last line after "Rendirse", in place of "¡¡¡ Fallaste 12 intentos !!!":
// the row given up at, as the designed line gives the row reached.
inline QString gaveUpLine(int row)
{
    return QStringLiteral("¡¡¡ Te rendiste en el intento %1 !!!").arg(row);
}

// The items of the board's context menu that reach these additions.
inline QString menuHint()
{
    return QStringLiteral("Pista");
}
inline QString menuGiveUp()
{
    return QStringLiteral("Rendirse");
}
inline QString menuStats()
{
    return QStringLiteral("Estadísticas…");
}

// Why the saved record cannot be used.
inline QString recordDamaged()
{
    return QStringLiteral("Las estadísticas guardadas están dañadas y no se pueden leer");
}
inline QString recordNewer()
{
    return QStringLiteral("Las estadísticas guardadas son de una versión más reciente de Cromadix");
}
inline QString recordUnreadable(const QString &reason)
{
    return QStringLiteral("No se pueden leer las estadísticas guardadas (%1)").arg(reason);
}
inline QString recordUnusable()
{
    return QStringLiteral("no se pueden leer las estadísticas guardadas ni apartarlas");
}

// What was done about it; |keptAs| is the file's new name.
inline QString recordKeptAside(const QString &problem, const QString &keptAs)
{
    return QStringLiteral("%1. Se han guardado aparte como \"%2\" y las estadísticas empiezan de "
                          "cero.")
        .arg(problem, keptAs);
}
inline QString recordKeptAsideRewritten(const QString &problem, const QString &keptAs)
{
    return QStringLiteral("%1. Se han guardado aparte como \"%2\" y se han vuelto a escribir "
                          "con las que el juego conocía.")
        .arg(problem, keptAs);
}
inline QString recordLeftAlone(const QString &problem, const QString &path)
{
    return QStringLiteral("%1, y no se pueden apartar (\"%2\"). Las partidas de esta sesión no "
                          "se guardarán.")
        .arg(problem, path);
}

// Saving and clearing.
inline QString recordNotSaved(const QString &folder, const QString &reason)
{
    return QStringLiteral("No se pueden guardar las estadísticas en la carpeta \"%1\": %2. El "
                          "juego sigue, y se volverá a intentar al acabar cada partida.")
        .arg(folder, reason);
}
inline QString recordNotCleared(const QString &folder, const QString &reason)
{
    return QStringLiteral("No se pueden borrar las estadísticas de la carpeta \"%1\": %2.")
        .arg(folder, reason);
}
inline QString folderNotCreated()
{
    return QStringLiteral("no se puede crear la carpeta");
}
inline QString folderNotWritable()
{
    return QStringLiteral("no se puede escribir en ella");
}
inline QString recordBusy()
{
    return QStringLiteral("otra copia de Cromadix la tiene ocupada");
}
inline QString lockNotCreated(const QString &reason)
{
    return QStringLiteral("no se puede crear el archivo de bloqueo (%1)").arg(reason);
}
inline QString lockNotAFile(const QString &path)
{
    return QStringLiteral("el archivo de bloqueo \"%1\" no es un archivo normal").arg(path);
}

// --- Added for players: the game in play kept for the next start ---------------------------

// Why the game left half played cannot be used.
inline QString gameDamaged()
{
    return QStringLiteral("La partida que dejaste a medias está dañada y no se puede seguir");
}
inline QString gameNewer()
{
    return QStringLiteral(
        "La partida que dejaste a medias es de una versión más reciente de Cromadix");
}
inline QString gameNotAFile()
{
    return QStringLiteral("Donde se guarda la partida a medias hay algo que no es un archivo");
}
inline QString gameUnreadable(const QString &reason)
{
    return QStringLiteral("No se puede leer la partida que dejaste a medias (%1)").arg(reason);
}

// What was done about it; |keptAs| is the file's new name.
inline QString gameKeptAside(const QString &problem, const QString &keptAs)
{
    return QStringLiteral("%1. Se ha guardado aparte como \"%2\" y empieza una partida nueva.")
        .arg(problem, keptAs);
}
inline QString gameLeftAlone(const QString &problem, const QString &path)
{
    return QStringLiteral("%1, y no se puede apartar (\"%2\"). Empieza una partida nueva, que "
                          "no se guardará al cerrar.")
        .arg(problem, path);
}

// Keeping the game in play.
inline QString gameNotKept(const QString &folder, const QString &reason)
{
    return QStringLiteral("No se puede guardar la partida en curso en la carpeta \"%1\": %2. "
                          "Si cierras el juego, no la encontrarás al volver.")
        .arg(folder, reason);
}
inline QString gameKeptByAnotherCopy()
{
    return QStringLiteral("Otra copia de Cromadix abierta guarda ya su partida en curso. La "
                          "partida de esta ventana no se guardará al cerrarla.");
}

// The statistics dialog.
inline QString statsTitle()
{
    return QStringLiteral("Estadísticas");
}
inline QString statsPlayed()
{
    return QStringLiteral("Partidas jugadas:");
}
inline QString statsWon()
{
    return QStringLiteral("Ganadas:");
}
inline QString statsLost()
{
    return QStringLiteral("Perdidas:");
}
inline QString statsGivenUp()
{
    return QStringLiteral("Rendidas:");
}
inline QString statsAbandoned()
{
    return QStringLiteral("Abandonadas:");
}
inline QString statsWithHint()
{
    return QStringLiteral("Con pista:");
}
inline QString statsWinRate()
{
    return QStringLiteral("Porcentaje de victorias:");
}
inline QString statsBestTime()
{
    return QStringLiteral("Mejor tiempo (sin pista):");
}
inline QString statsAverageTime()
{
    return QStringLiteral("Tiempo medio por victoria:");
}
inline QString statsAverageRows()
{
    return QStringLiteral("Intentos por victoria (media):");
}
inline QString statsCurrentStreak()
{
    return QStringLiteral("Racha actual de victorias:");
}
inline QString statsBestStreak()
{
    return QStringLiteral("Mejor racha de victorias:");
}
inline QString statsChartTitle()
{
    return QStringLiteral("Victorias por número de intentos");
}
inline QString statsChartDescription(const QString &counts) // "1: 0, 2: 3, ..."
{
    return QStringLiteral("Victorias por número de intentos: %1").arg(counts);
}
inline QString statsNone() // a figure that has no value yet
{
    return QStringLiteral("—");
}
inline QString statsClear()
{
    return QStringLiteral("Borrar estadísticas");
}
inline QString statsClose()
{
    return QStringLiteral("Cerrar");
}
inline QString statsClearQuestion()
{
    return QStringLiteral("¿Borrar todas las estadísticas? No se puede deshacer.");
}
inline QString statsClearYes()
{
    return QStringLiteral("Borrar");
}
inline QString statsClearNo()
{
    return QStringLiteral("Cancelar");
}

// --- Added for players: the player's own files that are not what they should be --------------

// Why a file of the game's cannot be used; completes "… (%1)" or "El archivo … %1".
inline QString isALink()
{
    return QStringLiteral("es un enlace simbólico");
}
inline QString notARegularFile()
{
    return QStringLiteral("no es un archivo normal");
}
inline QString settingsDamaged()
{
    return QStringLiteral("está dañado");
}

// The settings file was not one the game could write; |problem| is one of the above.
inline QString settingsKeptAside(const QString &path, const QString &problem, const QString &keptAs)
{
    return QStringLiteral("El archivo de preferencias \"%1\" %2. Se ha guardado aparte como "
                          "\"%3\" y la preferencia se ha guardado en uno nuevo.")
        .arg(path, problem, keptAs);
}
inline QString settingsLeftAlone(const QString &path, const QString &problem)
{
    return QStringLiteral("No se ha podido guardar la preferencia: el archivo \"%1\" %2 y no "
                          "se puede apartar.")
        .arg(path, problem);
}
// --- The command line, answered before any window ------------------------------------------------

inline const QString kUsage =
    QStringLiteral("Uso: cromadix [--help | --version]\n"
                   "Cromadix, juego de descifrar una combinación de cuatro colores.\n"
                   "Sin opciones, abre la ventana del juego.\n"
                   "  -h, --help     muestra esta ayuda y termina\n"
                   "  -v, --version  muestra la versión y termina\n");
inline QString versionLine(const QString &version)
{
    return QStringLiteral("Cromadix %1\n").arg(version);
}
inline const QString kNoGraphicalSession =
    QStringLiteral("Cromadix necesita una sesión gráfica: no hay ninguna pantalla en la que "
                   "mostrar la ventana (DISPLAY y WAYLAND_DISPLAY están sin indicar).\n");

} // namespace cromadix::texts
