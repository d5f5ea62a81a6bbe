<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: cromadix [--help | --version]
Cromadix, juego de descifrar una combinación de cuatro colores.
Sin opciones, abre la ventana del juego.
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina
</source>
        <translation>Usage: cromadix [--help | --version]
Cromadix, a game of cracking a code of four colours.
With no options, opens the game&apos;s window.
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</translation>
    </message>
    <message>
        <source>Cromadix necesita una sesión gráfica: no hay ninguna pantalla en la que mostrar la ventana (DISPLAY y WAYLAND_DISPLAY están sin indicar).
</source>
        <translation>Cromadix needs a graphical session: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</translation>
    </message>
    <message>
        <source>Cromadix necesita una sesión gráfica: la pantalla indicada en DISPLAY o WAYLAND_DISPLAY no responde.
</source>
        <translation>Cromadix needs a graphical session: the display named in DISPLAY or WAYLAND_DISPLAY does not answer.
</translation>
    </message>
</context>
<context>
    <name>Daily</name>
    <message>
        <source>Combinación del día</source>
        <translation>Daily code</translation>
    </message>
    <message>
        <source>Copiar resultado</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reto nº %1</source>
        <translation>Challenge #%1</translation>
    </message>
    <message>
        <source>Combinación del día: reto nº %1</source>
        <translation>Daily code: challenge #%1</translation>
    </message>
    <message>
        <source>El reto nº %1 ya se ha jugado: esta partida no contará en las estadísticas.</source>
        <translation>Challenge #%1 has already been played: this game will not count in the statistics.</translation>
    </message>
    <message>
        <source>Partida libre</source>
        <translation>Free game</translation>
    </message>
    <message>
        <source>me rendí</source>
        <translation>gave up</translation>
    </message>
    <message>
        <source>con pista</source>
        <translation>with hint</translation>
    </message>
    <message>
        <source>sin pista</source>
        <translation>no hint</translation>
    </message>
    <message>
        <source>Resultado copiado</source>
        <translation>Result copied</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Reanudada</source>
        <translation>Resumed</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>No se puede guardar la foto &quot;%1&quot;. %2</source>
        <translation>Cannot save the photo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>La imagen de la ventana está vacía</source>
        <translation>The picture of the window is empty</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande</source>
        <translation>The picture is too large</translation>
    </message>
    <message>
        <source>No se puede abrir la carpeta de fotos &quot;%1&quot;: ya no existe.</source>
        <translation>Cannot open the photos folder &quot;%1&quot;: it no longer exists.</translation>
    </message>
    <message>
        <source>No se puede abrir la carpeta de fotos &quot;%1&quot;: no es una carpeta.</source>
        <translation>Cannot open the photos folder &quot;%1&quot;: it is not a folder.</translation>
    </message>
    <message>
        <source>No se ha podido abrir la carpeta de fotos &quot;%1&quot;.</source>
        <translation>Could not open the photos folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se ha podido abrir la página &quot;%1&quot;.</source>
        <translation>Could not open the page &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>es un enlace simbólico</source>
        <translation>is a symbolic link</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <source>no se puede escribir en ella</source>
        <translation>it cannot be written to</translation>
    </message>
    <message>
        <source>no se puede crear el archivo de bloqueo (%1)</source>
        <translation>the lock file cannot be created (%1)</translation>
    </message>
    <message>
        <source>el archivo de bloqueo &quot;%1&quot; no es un archivo normal</source>
        <translation>the lock file &quot;%1&quot; is not a regular file</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>%1<byte value="xd"/>
¡¡¡ ENHORABUENA !!!<byte value="xd"/>
%2<byte value="xd"/>
¡¡¡ LO CONSEGUISTE !!!<byte value="xd"/>
<byte value="xd"/>
Has necesitado %3 intentos<byte value="xd"/>
Has tardado: <byte value="xd"/>
%4</source>
        <translation>%1<byte value="xd"/>
!!! CONGRATULATIONS !!!<byte value="xd"/>
%2<byte value="xd"/>
!!! YOU CRACKED IT !!!<byte value="xd"/>
<byte value="xd"/>
You needed %3 tries<byte value="xd"/>
Your time: <byte value="xd"/>
%4</translation>
    </message>
    <message>
        <source>h &quot;horas&quot;, n &quot;min. y &quot;s &quot;seg.&quot;</source>
        <translation>h &quot;hours&quot;, n &quot;min. and &quot;s &quot;sec.&quot;</translation>
    </message>
    <message>
        <source>¡¡¡ LO SIENTO !!!<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>!!! SORRY !!!<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>¡¡¡ Fallaste %1 intentos !!!</source>
        <translation>!!! You missed all %1 tries !!!</translation>
    </message>
    <message>
        <source>¡¡¡ Te rendiste en el intento %1 !!!</source>
        <translation>!!! You gave up on try %1 !!!</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Ayuda Cromadix</source>
        <translation>Cromadix Help</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reglas del juego</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Tienes %1 intentos para averiguar la combinación secreta: cuatro fichas de colores distintos entre ocho, ocultas durante la partida. Lleva fichas de la paleta a la fila en juego y pulsa Comprobar. Junto a la fila aparecen las pistas: una verde por cada ficha del color correcto en la posición correcta, una negra por cada ficha del color correcto en otra posición, y un hueco blanco por cada color que no está en la combinación. Las pistas no dicen qué fichas son, solo cuántas. El reloj mide la partida desde la primera fila comprobada. Si aciertas, un mensaje te dice los intentos y el tiempo, y puedes guardar una foto de la partida. Reiniciar empieza otra partida con otra combinación.</source>
        <translation>You have %1 tries to find the secret code: four pegs of different colours out of eight, hidden during the game. Drag pegs from the palette into the row in play and press Check. Beside the row the key pegs appear: a green one for each peg of the right colour in the right place, a black one for each peg of the right colour in another place, and a white hole for each colour that is not in the code. The key pegs do not say which pegs they are, only how many. The clock times the game from the first checked row. When you find the code, a message tells you the tries and the time, and you can save a photo of the game. Restart begins another game with another code.</translation>
    </message>
    <message>
        <source>Ayúdeme a seguir creando programas gratuitos para usted. <byte value="xd"/>
Si lo desea puede contribuir haciendo un donativo a través de PayPal.<byte value="xd"/>
Para ello pulse en la imagen de la derecha. Muchas gracias<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Help me keep making free programs for you. <byte value="xd"/>
If you wish, you can contribute with a donation through PayPal. <byte value="xd"/>
To do so, click the picture on the right. Thank you very much<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>HelpPicture</name>
    <message>
        <source>Tiene  %1 oportunidades de averiguar la combinación secreta</source>
        <translation>You have %1 tries to find the secret code</translation>
    </message>
    <message>
        <source>Durante el juego los colores</source>
        <translation>During the game the colours</translation>
    </message>
    <message>
        <source>de la combinación secreta estan ocultos</source>
        <translation>of the secret code are hidden</translation>
    </message>
    <message>
        <source>Duración de la partida</source>
        <translation>Time of the game</translation>
    </message>
    <message>
        <source>El juego consiste en adivinar la combinación secreta arrastrando fichas de colores desde el panel de selección hasta el panel activo. Después se pulsa el botón de comprobación, que muestra las pistas en el panel de pistas. Cada panel de pistas corresponde al panel activo de su izquierda. Las pistas son fichas de tres colores:</source>
        <translation>The game is to guess the secret code by dragging coloured pegs from the selection panel into the active panel. Then press the check button, which shows the keys in the key panel. Each key panel belongs to the active panel on its left. The keys are pegs of three colours:</translation>
    </message>
    <message>
        <source>Verde:</source>
        <translation>Green:</translation>
    </message>
    <message>
        <source>Hay una ficha del color correcto y en la posición correcta en el panel activo.</source>
        <translation>There is a peg of the right colour in the right place in the active panel.</translation>
    </message>
    <message>
        <source>Negra:</source>
        <translation>Black:</translation>
    </message>
    <message>
        <source>hay una ficha del color correcto pero en una posición incorrecta en el panel activo.</source>
        <translation>there is a peg of the right colour but in a wrong place in the active panel.</translation>
    </message>
    <message>
        <source>Blanca:</source>
        <translation>White:</translation>
    </message>
    <message>
        <source>La ficha no tiene ni el color ni la posicion correcta.</source>
        <translation>The peg has neither the right colour nor the right place.</translation>
    </message>
    <message>
        <source>IMPORTANTE:</source>
        <translation>IMPORTANT:</translation>
    </message>
    <message>
        <source>las pistas no dicen la posición ni el color de las fichas acertadas o falladas,</source>
        <translation>the keys do not tell the place or the colour of the pegs that are right or wrong,</translation>
    </message>
    <message>
        <source>solamente la cantidad</source>
        <translation>only how many</translation>
    </message>
    <message>
        <source>Ejemplo:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>en la fila 3 del tablero de abajo hay una pista verde por la ficha fucsia, que tiene el color correcto en la posición correcta; dos negras por la ficha negra y la verde, que tienen el color correcto en una posición incorrecta; y una blanca por la amarilla, cuyo color no está en la combinación.</source>
        <translation>in row 3 of the board below there is a green key for the fuchsia peg, which has the right colour in the right place; two black ones for the black peg and the green one, which have the right colour in a wrong place; and a white one for the yellow peg, whose colour is not in the code.</translation>
    </message>
    <message>
        <source>Panel activo</source>
        <translation>Active panel</translation>
    </message>
    <message>
        <source>Panel de selección</source>
        <translation>Selection panel</translation>
    </message>
    <message>
        <source>Panel de pistas</source>
        <translation>Key panel</translation>
    </message>
    <message>
        <source>Muestra esta ayuda</source>
        <translation>Shows this help</translation>
    </message>
    <message>
        <source>Reinicia el juego con otra</source>
        <translation>Restarts the game with another</translation>
    </message>
    <message>
        <source>combinación secreta.</source>
        <translation>secret code.</translation>
    </message>
    <message>
        <source>Botón de comprobación</source>
        <translation>Check button</translation>
    </message>
    <message>
        <source>Si acierta la combinacion saldrá un mensaje de felicitación informandole de las tiradas que ha realizado, y mostrará un botón para guardar una foto de la partida y otro para abrir la carpeta de fotos.</source>
        <translation>When you find the code, a message congratulates you and tells you how many tries you took, and a button appears to save a photo of the game, and another to open the photos folder.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>La partida que dejaste a medias está dañada y no se puede seguir</source>
        <translation>The game you left unfinished is damaged and cannot be continued</translation>
    </message>
    <message>
        <source>La partida que dejaste a medias es de una versión más reciente de Cromadix</source>
        <translation>The game you left unfinished is from a newer version of Cromadix</translation>
    </message>
    <message>
        <source>Donde se guarda la partida a medias hay algo que no es un archivo</source>
        <translation>Where the unfinished game is kept there is something that is not a file</translation>
    </message>
    <message>
        <source>No se puede leer la partida que dejaste a medias (%1)</source>
        <translation>Cannot read the game you left unfinished (%1)</translation>
    </message>
    <message>
        <source>%1. Se ha guardado aparte como &quot;%2&quot; y empieza una partida nueva.</source>
        <translation>%1. It has been set aside as &quot;%2&quot; and a new game begins.</translation>
    </message>
    <message>
        <source>%1, y no se puede apartar (&quot;%2&quot;). Empieza una partida nueva, que no se guardará al cerrar.</source>
        <translation>%1, and it cannot be set aside (&quot;%2&quot;). A new game begins, which will not be kept when you close.</translation>
    </message>
    <message>
        <source>No se puede guardar la partida en curso en la carpeta &quot;%1&quot;: %2. La copia guardada antes se ha borrado: si cierras el juego antes de que se pueda guardar, no la encontrarás al volver y, si tiene alguna fila comprobada, contará como abandonada.</source>
        <translation>Cannot keep the game in progress in the folder &quot;%1&quot;: %2. The copy kept before has been deleted: if you close the game before it can be kept, you will not find it when you come back and, if it has a checked row, it will count as abandoned.</translation>
    </message>
    <message>
        <source>No se puede guardar la partida en curso en la carpeta &quot;%1&quot;: %2, ni borrar la copia guardada antes. Si cierras el juego antes de que se pueda guardar, al volver encontrarás la partida como estaba en esa copia, no como la dejes.</source>
        <translation>Cannot keep the game in progress in the folder &quot;%1&quot;: %2, nor delete the copy kept before. If you close the game before it can be kept, when you come back you will find the game as it was in that copy, not as you leave it.</translation>
    </message>
    <message>
        <source>No se puede borrar la partida terminada de la carpeta &quot;%1&quot;: %2. Si ya consta en tus estadísticas, no volverá a empezar ni contará dos veces.</source>
        <translation>Cannot delete the finished game from the folder &quot;%1&quot;: %2. If it is already in your statistics, it will neither start again nor count twice.</translation>
    </message>
    <message>
        <source>No se puede guardar la partida en curso en la carpeta &quot;%1&quot;: %2. La partida de esta ventana no se guardará al cerrarla y, si tiene alguna fila comprobada, contará como abandonada.</source>
        <translation>Cannot keep the game in progress in the folder &quot;%1&quot;: %2. The game in this window will not be kept when you close it and, if it has a checked row, it will count as abandoned.</translation>
    </message>
    <message>
        <source>La partida que dejaste a medias se queda guardada como estaba.</source>
        <translation>The game you left unfinished stays kept as it was.</translation>
    </message>
    <message>
        <source>Otra copia de Cromadix abierta guarda ya su partida en curso. La partida de esta ventana no se guardará al cerrarla.</source>
        <translation>Another open copy of Cromadix is already keeping its game in progress. The game in this window will not be kept when you close it.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Mostrar símbolos en las fichas</source>
        <translation>Show symbols on the pegs</translation>
    </message>
    <message>
        <source>1 a 8</source>
        <translation>1 to 8</translation>
    </message>
    <message>
        <source>ponen la ficha de esa posición de la paleta en el primer hueco libre</source>
        <translation>put the peg at that place of the palette into the first free hole</translation>
    </message>
    <message>
        <source>Retroceso</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>devuelve la última ficha a la paleta</source>
        <translation>takes the last peg back to the palette</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>comprueba la fila (sobre un botón, lo pulsa)</source>
        <translation>checks the row (on a button, presses it)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>pide una pista</source>
        <translation>asks for a hint</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>pausa la partida; cualquier tecla la reanuda</source>
        <translation>pauses the game; any key resumes it</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>muestra u oculta los símbolos</source>
        <translation>shows or hides the symbols</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>abre la ayuda</source>
        <translation>opens the help</translation>
    </message>
    <message>
        <source>Mayús+F10</source>
        <translation>Shift+F10</translation>
    </message>
    <message>
        <source>abre el menú, como la tecla de menú</source>
        <translation>opens the menu, like the menu key</translation>
    </message>
    <message>
        <source>Teclado</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Teclado…</source>
        <translation>Keyboard…</translation>
    </message>
    <message>
        <source>Pista</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Rendirse</source>
        <translation>Give up</translation>
    </message>
    <message>
        <source>Estadísticas…</source>
        <translation>Statistics…</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Las estadísticas guardadas están dañadas y no se pueden leer</source>
        <translation>The saved statistics are damaged and cannot be read</translation>
    </message>
    <message>
        <source>Las estadísticas guardadas son de una versión más reciente de Cromadix</source>
        <translation>The saved statistics are from a newer version of Cromadix</translation>
    </message>
    <message>
        <source>No se pueden leer las estadísticas guardadas (%1)</source>
        <translation>Cannot read the saved statistics (%1)</translation>
    </message>
    <message>
        <source>no se pueden leer las estadísticas guardadas ni apartarlas</source>
        <translation>the saved statistics can be neither read nor set aside</translation>
    </message>
    <message>
        <source>%1. Se han guardado aparte como &quot;%2&quot; y las estadísticas empiezan de cero.</source>
        <translation>%1. They have been set aside as &quot;%2&quot; and the statistics start from zero.</translation>
    </message>
    <message>
        <source>%1. Se han guardado aparte como &quot;%2&quot; y se han vuelto a escribir con las que el juego conocía.</source>
        <translation>%1. They have been set aside as &quot;%2&quot; and written again with the ones the game knew.</translation>
    </message>
    <message>
        <source>%1, y no se pueden apartar (&quot;%2&quot;). Las partidas de esta sesión no se guardarán.</source>
        <translation>%1, and they cannot be set aside (&quot;%2&quot;). The games of this session will not be saved.</translation>
    </message>
    <message>
        <source>No se pueden guardar las estadísticas en la carpeta &quot;%1&quot;: %2. El juego sigue, y se volverá a intentar al acabar cada partida.</source>
        <translation>Cannot save the statistics in the folder &quot;%1&quot;: %2. The game goes on, and saving will be tried again at the end of each game.</translation>
    </message>
    <message>
        <source>No se pueden borrar las estadísticas de la carpeta &quot;%1&quot;: %2.</source>
        <translation>Cannot clear the statistics in the folder &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>otra copia de Cromadix la tiene ocupada</source>
        <translation>another copy of Cromadix is using it</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>rojo</source>
        <translation>red</translation>
    </message>
    <message>
        <source>verde lima</source>
        <translation>lime green</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>fucsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>negro</source>
        <translation>black</translation>
    </message>
    <message>
        <source>vacío</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>oculta</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>negra</source>
        <translation>black</translation>
    </message>
    <message>
        <source>sin pista</source>
        <translation>no key</translation>
    </message>
    <message>
        <source>Fila %1, posición %2</source>
        <translation>Row %1, place %2</translation>
    </message>
    <message>
        <source>Paleta, posición %1</source>
        <translation>Palette, place %1</translation>
    </message>
    <message>
        <source>Combinación secreta, posición %1</source>
        <translation>Secret code, place %1</translation>
    </message>
    <message>
        <source>Fila %1, pista %2</source>
        <translation>Row %1, key %2</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Tablero</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Pistas</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Paleta</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Pistas de la fila %1: %2</source>
        <translation>Keys of row %1: %2</translation>
    </message>
    <message>
        <source>sin comprobar</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>ninguna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>1 verde</source>
        <translation>1 green</translation>
    </message>
    <message>
        <source>%1 verdes</source>
        <translation>%1 green</translation>
    </message>
    <message>
        <source>1 negra</source>
        <translation>1 black</translation>
    </message>
    <message>
        <source>%1 negras</source>
        <translation>%1 black</translation>
    </message>
    <message>
        <source>Combinación secreta: %1</source>
        <translation>Secret code: %1</translation>
    </message>
    <message>
        <source>Tiempo: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>sin empezar</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>Resultado de la partida</source>
        <translation>Result of the game</translation>
    </message>
    <message>
        <source>Nombre del jugador</source>
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>Borrar el nombre</source>
        <translation>Clear the name</translation>
    </message>
    <message>
        <source>Donar</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>Abre la página de donativos en el navegador</source>
        <translation>Opens the donation page in the browser</translation>
    </message>
    <message>
        <source>Fila %1 en juego</source>
        <translation>Row %1 in play</translation>
    </message>
    <message>
        <source>Fila %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Símbolos activados</source>
        <translation>Symbols on</translation>
    </message>
    <message>
        <source>Símbolos desactivados</source>
        <translation>Symbols off</translation>
    </message>
    <message>
        <source>Partida nueva</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Pista: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Falta 1 ficha</source>
        <translation>1 peg missing</translation>
    </message>
    <message>
        <source>Faltan %1 fichas</source>
        <translation>%1 pegs missing</translation>
    </message>
    <message>
        <source>La fila %1 está vacía</source>
        <translation>Row %1 is empty</translation>
    </message>
    <message>
        <source>Foto guardada: %1, en la carpeta %2</source>
        <translation>Photo saved: %1, in the folder %2</translation>
    </message>
    <message>
        <source>1 a 8 colocan, Intro comprueba, P pista, F1 ayuda, Mayús+F10 menú</source>
        <translation>1 to 8 place, Enter checks, P hint, F1 help, Shift+F10 menu</translation>
    </message>
    <message>
        <source>Comprueba la fila en juego (Intro)</source>
        <translation>Checks the row in play (Enter)</translation>
    </message>
    <message>
        <source>Empieza una partida nueva</source>
        <translation>Starts a new game</translation>
    </message>
    <message>
        <source>Guarda una foto del tablero ganado</source>
        <translation>Saves a photo of the won board</translation>
    </message>
    <message>
        <source>Abre la carpeta de las fotos</source>
        <translation>Opens the photos folder</translation>
    </message>
    <message>
        <source>Abre la ayuda del juego (F1)</source>
        <translation>Opens the game&apos;s help (F1)</translation>
    </message>
    <message>
        <source>Cierra el juego</source>
        <translation>Closes the game</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>No se ha podido guardar la preferencia en &quot;%1&quot;</source>
        <translation>Could not save the preference in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>está dañado</source>
        <translation>is damaged</translation>
    </message>
    <message>
        <source>El archivo de preferencias &quot;%1&quot; %2. Se ha guardado aparte como &quot;%3&quot; y la preferencia se ha guardado en uno nuevo.</source>
        <translation>The preferences file &quot;%1&quot; %2. It has been set aside as &quot;%3&quot; and the preference has been saved in a new one.</translation>
    </message>
    <message>
        <source>No se ha podido guardar la preferencia: el archivo &quot;%1&quot; %2 y no se puede apartar.</source>
        <translation>Could not save the preference: the file &quot;%1&quot; %2 and cannot be set aside.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Estadísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Partidas jugadas:</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <source>Ganadas:</source>
        <translation>Won:</translation>
    </message>
    <message>
        <source>Perdidas:</source>
        <translation>Lost:</translation>
    </message>
    <message>
        <source>Rendidas:</source>
        <translation>Given up:</translation>
    </message>
    <message>
        <source>Abandonadas:</source>
        <translation>Abandoned:</translation>
    </message>
    <message>
        <source>Con pista:</source>
        <translation>With a hint:</translation>
    </message>
    <message>
        <source>Porcentaje de victorias:</source>
        <translation>Win rate:</translation>
    </message>
    <message>
        <source>Mejor tiempo (sin pista):</source>
        <translation>Best time (no hint):</translation>
    </message>
    <message>
        <source>Tiempo medio por victoria:</source>
        <translation>Average time per win:</translation>
    </message>
    <message>
        <source>Intentos por victoria (media):</source>
        <translation>Tries per win (average):</translation>
    </message>
    <message>
        <source>Racha actual de victorias:</source>
        <translation>Current winning streak:</translation>
    </message>
    <message>
        <source>Mejor racha de victorias:</source>
        <translation>Best winning streak:</translation>
    </message>
    <message>
        <source>Retos del día jugados:</source>
        <translation>Daily challenges played:</translation>
    </message>
    <message>
        <source>%1 (1 ganado)</source>
        <translation>%1 (1 won)</translation>
    </message>
    <message>
        <source>%1 (%2 ganados)</source>
        <translation>%1 (%2 won)</translation>
    </message>
    <message>
        <source>Días seguidos ganando el reto:</source>
        <translation>Days in a row won:</translation>
    </message>
    <message>
        <source>%1 (mejor: %2)</source>
        <translation>%1 (best: %2)</translation>
    </message>
    <message>
        <source>Mejor reto del día:</source>
        <translation>Best daily challenge:</translation>
    </message>
    <message>
        <source>nº %1, en 1 intento</source>
        <translation>#%1, in 1 try</translation>
    </message>
    <message>
        <source>nº %1, en %2 intentos</source>
        <translation>#%1, in %2 tries</translation>
    </message>
    <message>
        <source>Victorias por número de intentos</source>
        <translation>Wins by number of tries</translation>
    </message>
    <message>
        <source>Victorias por número de intentos: %1</source>
        <translation>Wins by number of tries: %1</translation>
    </message>
    <message>
        <source>Borrar estadísticas</source>
        <translation>Clear statistics</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>¿Borrar todas las estadísticas? No se puede deshacer.</source>
        <translation>Clear all the statistics? This cannot be undone.</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Comprobar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Guardar foto de la partida</source>
        <translation>Save a photo of the game</translation>
    </message>
    <message>
        <source>Abrir carpeta de fotos</source>
        <translation>Open photos folder</translation>
    </message>
    <message>
        <source>Ayuda del juego</source>
        <translation>Game help</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Combinacion secreta</source>
        <translation>Secret code</translation>
    </message>
    <message>
        <source>Introduce tu nombre</source>
        <translation>Enter your name</translation>
    </message>
</context>
</TS>
