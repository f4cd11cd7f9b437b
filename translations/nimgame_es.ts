<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 unset</source>
        <translation>%1 sin definir</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
Play Nim in a desktop window, against a friend or against the computer.

  -h, --help     print this help and exit
      --version  print the name and version and exit

Qt&apos;s own options work as in every Qt program, among them -platform NAME,
-display DISPLAY, -style STYLE, -stylesheet FILE, -reverse and -qwindowgeometry
GEOMETRY. In the game, F1 opens the help window with the rules and every key.

Report a problem at %2
</source>
        <translation>Uso: %1 [OPCIÓN]...
Juega al Nim en el escritorio, contra un amigo o contra el ordenador.

  -h, --help     muestra esta ayuda y termina
      --version  muestra el nombre y la versión y termina

Las opciones propias de Qt funcionan como en cualquier programa Qt; entre
ellas, -platform NOMBRE, -display PANTALLA, -style ESTILO, -stylesheet ARCHIVO,
-reverse y -qwindowgeometry GEOMETRÍA. En el juego, F1 abre la ventana de ayuda
con las reglas y todas las teclas.

Para informar de un problema: %2
</translation>
    </message>
    <message>
        <source>%1 (NIM) %2</source>
        <translation>%1 (NIM) %2</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1: opción desconocida %2 (consulta «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: option %2 needs an argument (see &apos;%1 --help&apos;)</source>
        <translation>%1: la opción %2 necesita un argumento (consulta «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: unexpected argument %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1: argumento inesperado %2 (consulta «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); start NIM from a desktop session.</source>
        <translation>%1: no hay ninguna pantalla disponible (DISPLAY, WAYLAND_DISPLAY y QT_QPA_PLATFORM no están definidas); inicia NIM desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); check these settings or start NIM from a desktop session.</source>
        <translation>%1: no se puede abrir la pantalla (%2); revisa estos ajustes o inicia NIM desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>%1: the platform plugin %2 could not be loaded (available platforms: %3); choose one with -platform or QT_QPA_PLATFORM.</source>
        <translation>%1: no se ha podido cargar el complemento de plataforma %2 (plataformas disponibles: %3); elige una con -platform o QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <translation>%1: error de escritura: %2</translation>
    </message>
</context>
<context>
    <name>ComputerStrength</name>
    <message>
        <source>Perfect</source>
        <translation>Perfecto</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n token(s) left</source>
        <translation>
            <numerusform>Queda %n ficha</numerusform>
            <numerusform>Quedan %n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) on the board</source>
        <translation>
            <numerusform>%n ficha en el tablero</numerusform>
            <numerusform>%n fichas en el tablero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) marked in row %1</source>
        <translation>
            <numerusform>%n ficha marcada en la fila %1</numerusform>
            <numerusform>%n fichas marcadas en la fila %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No tokens marked</source>
        <translation>Ninguna ficha marcada</translation>
    </message>
</context>
<context>
    <name>TBinaryTable</name>
    <message>
        <source>The rows in binary</source>
        <translation>Las filas en binario</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Nim-sum</source>
        <translation>Suma nim</translation>
    </message>
    <message>
        <source>odd column</source>
        <translation>columna impar</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Row %1, token %2, selected</source>
        <translation>Fila %1, ficha %2, seleccionada</translation>
    </message>
    <message>
        <source>Row %1, token %2</source>
        <translation>Fila %1, ficha %2</translation>
    </message>
</context>
<context>
    <name>TBoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
</context>
<context>
    <name>TCoachTexts</name>
    <message>
        <source>take %1 from row %2</source>
        <translation>retirar %1 de la fila %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 can win. Winning moves: %2.</source>
        <translation>%1 puede ganar. Jugadas ganadoras: %2.</translation>
    </message>
    <message numerus="yes">
        <source>With perfect play the game ends in %n more move(s).</source>
        <translation>
            <numerusform>Con un juego perfecto, la partida termina en %n jugada más.</numerusform>
            <numerusform>Con un juego perfecto, la partida termina en %n jugadas más.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation>El ordenador está jugando.</translation>
    </message>
    <message>
        <source>%1 can win: %2.</source>
        <translation>%1 puede ganar: %2.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play.</source>
        <translation>%1 no puede ganar contra un juego perfecto.</translation>
    </message>
    <message>
        <source>Every column is even.</source>
        <translation>Todas las columnas son pares.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Odd column: %1.</source>
        <translation>Columna impar: %1.</translation>
    </message>
    <message>
        <source>Odd columns: %1.</source>
        <translation>Columnas impares: %1.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play: every move leaves the opponent a winning position.</source>
        <translation>%1 no puede ganar contra un juego perfecto: cada jugada deja al rival una posición ganadora.</translation>
    </message>
    <message>
        <source>Every move leaves an even number of rows of one token.</source>
        <translation>Cada jugada deja un número par de filas de una ficha.</translation>
    </message>
    <message>
        <source>Every column is even: any move makes a column odd, and the opponent can make every column even again.</source>
        <translation>Todas las columnas son pares: cualquier jugada deja una columna impar, y el rival puede volver a dejar todas pares.</translation>
    </message>
    <message numerus="yes">
        <source>Take %1 from row %2: it leaves %n row(s) of one token, an odd number.</source>
        <translation>
            <numerusform>Retirar %1 de la fila %2: deja %n fila de una ficha, un número impar.</numerusform>
            <numerusform>Retirar %1 de la fila %2: deja %n filas de una ficha, un número impar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Take %1 from row %2: %3 becomes %4, and every column is even.</source>
        <translation>Retirar %1 de la fila %2: %3 pasa a ser %4, y todas las columnas son pares.</translation>
    </message>
    <message>
        <source>End game of &quot;Last token taker loses&quot;: the nim-sum no longer decides. Leave an odd number of rows with one token.</source>
        <translation>Final de «Pierde quien retira la última»: la suma nim ya no decide. Deja un número impar de filas de una ficha.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move: it takes the last token.</source>
        <translation>Marcado: retirar %1 de la fila %2, una jugada ganadora: retira la última ficha.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move.</source>
        <translation>Marcado: retirar %1 de la fila %2, una jugada ganadora.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: whoever takes the last token loses.</source>
        <translation>Marcado: retirar %1 de la fila %2, un error: quien retira la última ficha pierde.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: %3 would win by taking %4 from row %5.</source>
        <translation>Marcado: retirar %1 de la fila %2, un error: %3 ganaría retirando %4 de la fila %5.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: whoever takes the last token loses.</source>
        <translation>Marcado: retirar %1 de la fila %2. Aquí ninguna jugada gana: quien retira la última ficha pierde.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: %3 would win by taking %4 from row %5.</source>
        <translation>Marcado: retirar %1 de la fila %2. Aquí ninguna jugada gana: %3 ganaría retirando %4 de la fila %5.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a winning move.</source>
        <translation>Última jugada: %1 retiró %2 de la fila %3, una jugada ganadora.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a mistake: taking %4 from row %5 would have won.</source>
        <translation>Última jugada: %1 retiró %2 de la fila %3, un error: retirar %4 de la fila %5 habría ganado.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3. No move could win.</source>
        <translation>Última jugada: %1 retiró %2 de la fila %3. Ninguna jugada podía ganar.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a winning move.</source>
        <translation>%1. %2 retiró %3 de la fila %4, una jugada ganadora.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a mistake: taking %5 from row %6 would have won.</source>
        <translation>%1. %2 retiró %3 de la fila %4, un error: retirar %5 de la fila %6 habría ganado.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4. No move could win.</source>
        <translation>%1. %2 retiró %3 de la fila %4. Ninguna jugada podía ganar.</translation>
    </message>
    <message>
        <source>First mistake: move %1, by %2.</source>
        <translation>Primer error: jugada %1, de %2.</translation>
    </message>
    <message>
        <source>No mistakes: the first position decided the game.</source>
        <translation>Sin errores: la posición inicial decidió la partida.</translation>
    </message>
    <message>
        <source>Try again from move %1</source>
        <translation>Reintentar desde la jugada %1</translation>
    </message>
    <message>
        <source>A winning move.</source>
        <translation>Una jugada ganadora.</translation>
    </message>
    <message>
        <source>A mistake: taking %1 from row %2 would have won.</source>
        <translation>Un error: retirar %1 de la fila %2 habría ganado.</translation>
    </message>
    <message>
        <source>No move could win.</source>
        <translation>Ninguna jugada podía ganar.</translation>
    </message>
    <message>
        <source>%1: a winning move: it takes the last token.</source>
        <translation>%1: una jugada ganadora: retira la última ficha.</translation>
    </message>
    <message>
        <source>%1: a winning move.</source>
        <translation>%1: una jugada ganadora.</translation>
    </message>
    <message>
        <source>%1: a mistake: %2 would win by taking %3 from row %4.</source>
        <translation>%1: un error: %2 ganaría retirando %3 de la fila %4.</translation>
    </message>
    <message>
        <source>%1: a mistake: whoever takes the last token loses.</source>
        <translation>%1: un error: quien retira la última ficha pierde.</translation>
    </message>
    <message>
        <source>%1: no move wins here: %2 would win by taking %3 from row %4.</source>
        <translation>%1: aquí ninguna jugada gana: %2 ganaría retirando %3 de la fila %4.</translation>
    </message>
    <message>
        <source>%1: no move wins here: whoever takes the last token loses.</source>
        <translation>%1: aquí ninguna jugada gana: quien retira la última ficha pierde.</translation>
    </message>
</context>
<context>
    <name>TCoachWindow</name>
    <message>
        <source>NIM coach</source>
        <translation>Entrenador de NIM</translation>
    </message>
    <message>
        <source>Show winning moves on the board</source>
        <translation>Mostrar las jugadas ganadoras en el tablero</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Repaso de la partida</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Click ( or click/shift-click) as many tokens as you desire in any single row.  Press Take button to finalize your move</source>
        <translation>Haz clic (o clic y Mayús+clic) en las fichas que quieras de una sola fila. Pulsa Retirar para hacer tu jugada.</translation>
    </message>
    <message>
        <source>Select tokens of one row on the board, then press Take</source>
        <translation>Selecciona fichas de una fila del tablero y pulsa Retirar</translation>
    </message>
    <message>
        <source>Take the selected tokens</source>
        <translation>Retirar las fichas seleccionadas</translation>
    </message>
    <message>
        <source>Set up a new board and start a game on it</source>
        <translation>Preparar un tablero nuevo y empezar una partida en él</translation>
    </message>
    <message>
        <source>Whether the last token taker wins or loses</source>
        <translation>Si quien retira la última ficha gana o pierde</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The rows of tokens; shows the result when a game ends. Keys: %1</source>
        <translation>Las filas de fichas; muestra el resultado cuando termina una partida. Teclas: %1</translation>
    </message>
    <message>
        <source>Who plays, in the order they move</source>
        <translation>Quién juega, en orden de turno</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Registro de jugadas</translation>
    </message>
    <message>
        <source>The moves of this game</source>
        <translation>Las jugadas de esta partida</translation>
    </message>
    <message>
        <source>Start again on the board last set up</source>
        <translation>Volver a empezar en el último tablero preparado</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Ordenador: %1</translation>
    </message>
    <message>
        <source> · Computer: %1</source>
        <translation> · Ordenador: %1</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Control de tamaño</translation>
    </message>
    <message>
        <source>Drag to change the window&apos;s size</source>
        <translation>Arrastra para cambiar el tamaño de la ventana</translation>
    </message>
    <message>
        <source>NIM, made by the NIM developers · %1: help and keys</source>
        <translation>NIM, creado por los desarrolladores de NIM · %1: ayuda y teclas</translation>
    </message>
</context>
<context>
    <name>TGameRecord</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>another NIM holds its lock</source>
        <translation>otro NIM abierto lo tiene bloqueado</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>the unreadable file cannot be moved aside</source>
        <translation>no se puede apartar el archivo ilegible</translation>
    </message>
    <message>
        <source>The record of games in %1 could not be read (damaged, cut off, or from another program or a newer NIM); it is kept as %2, and a new record starts.</source>
        <translation>No se ha podido leer el historial de partidas de %1 (está dañado o incompleto, o es de otro programa o de un NIM más reciente); se conserva como %2 y empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>The record of games cannot be saved in %1 (%2); the game plays on without it.</source>
        <translation>No se puede guardar el historial de partidas en %1 (%2); el juego continúa sin él.</translation>
    </message>
</context>
<context>
    <name>TGameTexts</name>
    <message>
        <source>Your turn %1</source>
        <translation>Turno: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n token(s) from row %2</source>
        <translation>
            <numerusform>%1 retira %n ficha de la fila %2</numerusform>
            <numerusform>%1 retira %n fichas de la fila %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>¡Gana %1!</translation>
    </message>
    <message numerus="yes">
        <source>Hint: winning move, take %n token(s) from row %1</source>
        <translation>
            <numerusform>Pista: jugada ganadora, retirar %n ficha de la fila %1</numerusform>
            <numerusform>Pista: jugada ganadora, retirar %n fichas de la fila %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: no move wins against perfect play; marked: %n token(s) from row %1</source>
        <translation>
            <numerusform>Pista: ninguna jugada gana contra un juego perfecto; marcada: %n ficha de la fila %1</numerusform>
            <numerusform>Pista: ninguna jugada gana contra un juego perfecto; marcadas: %n fichas de la fila %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Human #1</source>
        <translation>Humano 1</translation>
    </message>
    <message>
        <source>Human #2</source>
        <translation>Humano 2</translation>
    </message>
    <message>
        <source>Players (in play order)</source>
        <translation>Jugadores (por turno)</translation>
    </message>
    <message>
        <source>Play type</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>Human 1 vs.  Human 2</source>
        <translation>Humano 1 contra Humano 2</translation>
    </message>
    <message>
        <source>Computer vs. Human</source>
        <translation>Ordenador contra Humano</translation>
    </message>
    <message>
        <source>Human vs. Computer</source>
        <translation>Humano contra Ordenador</translation>
    </message>
    <message>
        <source>Last token taker wins</source>
        <translation>Gana quien retira la última</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Pierde quien retira la última</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Computer wins again!</source>
        <translation>¡El ordenador gana otra vez!</translation>
    </message>
    <message>
        <source>Human wins!</source>
        <translation>¡Gana el humano!</translation>
    </message>
    <message>
        <source>No tokens: use New Game to set the counts</source>
        <translation>No hay fichas: usa Nueva partida para elegir cuántas</translation>
    </message>
</context>
<context>
    <name>THelpText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Qué hacen</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Las reglas</translation>
    </message>
    <message>
        <source>%1 decides what the last token means:</source>
        <translation>%1 decide qué supone retirar la última ficha:</translation>
    </message>
    <message>
        <source>whoever takes the last token wins.</source>
        <translation>gana quien retira la última ficha.</translation>
    </message>
    <message>
        <source>whoever takes the last token loses.</source>
        <translation>pierde quien retira la última ficha.</translation>
    </message>
    <message>
        <source>%1 chooses who plays:</source>
        <translation>%1 elige quién juega:</translation>
    </message>
    <message>
        <source>two people take turns at the same computer.</source>
        <translation>dos personas se turnan en el mismo ordenador.</translation>
    </message>
    <message>
        <source>you play the computer, and the computer opens every game.</source>
        <translation>juegas contra el ordenador, y el ordenador empieza todas las partidas.</translation>
    </message>
    <message>
        <source>you play the computer, and you open every game.</source>
        <translation>juegas contra el ordenador, y tú empiezas todas las partidas.</translation>
    </message>
    <message>
        <source>The computer plays perfectly unless a weaker level is chosen (see Computer strength below). It shows its move token by token, half a second each; the window stays usable meanwhile, but tokens and Take wait for your turn. The box above Take names the player to move, the move log lists every move, and the result stands on the board. A change of Players or Play type starts a new game.</source>
        <translation>El ordenador juega a la perfección, salvo que se elija un nivel más débil (consulta Nivel del ordenador, más abajo). Muestra su jugada ficha a ficha, medio segundo cada una; mientras tanto puedes seguir usando la ventana, pero las fichas y Retirar esperan a tu turno. El recuadro encima de Retirar indica a quién le toca, el registro de jugadas recoge todas las jugadas y el resultado aparece en el tablero. Cambiar Jugadores o Tipo de partida empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Playing with the mouse</source>
        <translation>Jugar con el ratón</translation>
    </message>
    <message>
        <source>Click the tokens you want to take: they turn silver, and a second click turns them blue again. Shift-click marks (or unmarks) every token from the last one you clicked without Shift up to this one. All marked tokens lie in one row: a click in another row drops the marks of the row before. Press %1 to take the marked tokens.</source>
        <translation>Haz clic en las fichas que quieras retirar: se vuelven plateadas, y un segundo clic las vuelve azules de nuevo. Mayús+clic marca (o desmarca) todas las fichas desde la última en la que hiciste clic sin Mayús hasta esta. Todas las fichas marcadas están en una misma fila: un clic en otra fila quita las marcas de la fila anterior. Pulsa %1 para retirar las fichas marcadas.</translation>
    </message>
    <message>
        <source>%1 opens the board setup: type a count for each row, or press &lt;b&gt;Random Board&lt;/b&gt; (0 to 10 tokens a row), then OK. %2 starts again on the board last set up. Resizing the window also starts a new game.</source>
        <translation>%1 abre la preparación del tablero: escribe cuántas fichas tiene cada fila, o pulsa &lt;b&gt;Tablero al azar&lt;/b&gt; (de 0 a 10 fichas por fila), y luego Aceptar. %2 vuelve a empezar en el último tablero preparado. Cambiar el tamaño de la ventana también empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move the keyboard focus between Take, New Game, Play type, Players, the move log and Restore game. &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus. The &lt;b&gt;arrow keys&lt;/b&gt; choose within Players and Play type (which starts a new game) and move through the move log.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; y &lt;b&gt;Mayús+Tab&lt;/b&gt; mueven el foco del teclado entre Retirar, Nueva partida, Tipo de partida, Jugadores, el registro de jugadas y Reiniciar partida. &lt;b&gt;Espacio&lt;/b&gt; pulsa el botón que tiene el foco. Las &lt;b&gt;teclas de flecha&lt;/b&gt; eligen dentro de Jugadores y de Tipo de partida (lo que empieza una partida nueva) y recorren el registro de jugadas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;: H marks the perfect move in your place and says whether it wins. &lt;b&gt;Undo&lt;/b&gt;: Ctrl+Z takes back the last move; against the computer, it takes back the computer&apos;s reply and your move before it. &lt;b&gt;Redo&lt;/b&gt;: Ctrl+Shift+Z or Ctrl+Y makes the moves taken back again.</source>
        <translation>&lt;b&gt;Pista&lt;/b&gt;: H marca por ti la jugada perfecta y dice si gana. &lt;b&gt;Deshacer&lt;/b&gt;: Ctrl+Z deshace la última jugada; contra el ordenador, deshace la respuesta del ordenador y tu jugada anterior. &lt;b&gt;Rehacer&lt;/b&gt;: Ctrl+Mayús+Z o Ctrl+Y vuelve a hacer las jugadas deshechas.</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>El entrenador</translation>
    </message>
    <message>
        <source>Every key of the game window:</source>
        <translation>Todas las teclas de la ventana del juego:</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>NIM keeps a record of finished games: for each pairing, play type and level, the games played, won and lost, and apart from these the assisted games, in which a hint, undo or redo was used. Between two humans, Won and Lost are the wins of Human #1 and of Human #2. A game counts once, when its result first appears; a game left for a new one does not count. &lt;b&gt;S&lt;/b&gt; (or the board&apos;s menu) opens the Statistics window; its &lt;b&gt;Reset&lt;/b&gt; button clears the record after asking.</source>
        <translation>NIM lleva un historial de las partidas terminadas: para cada combinación de jugadores, tipo de partida y nivel, las partidas jugadas, ganadas y perdidas, y aparte las partidas con ayuda, en las que se usó una pista, deshacer o rehacer. Entre dos humanos, Ganadas y Perdidas son las victorias de Humano 1 y de Humano 2. Una partida cuenta una sola vez, cuando aparece su resultado por primera vez; una partida abandonada por otra nueva no cuenta. &lt;b&gt;S&lt;/b&gt; (o el menú del tablero) abre la ventana Estadísticas; su botón &lt;b&gt;Poner a cero&lt;/b&gt; borra el historial tras pedir confirmación.</translation>
    </message>
    <message>
        <source>What NIM remembers</source>
        <translation>Qué recuerda NIM</translation>
    </message>
    <message>
        <source>A record NIM cannot read (damaged, cut off, or written by another program or a newer NIM) is never deleted: it is kept beside, under the same name followed by &lt;tt&gt;.damaged-&lt;/tt&gt; and the date, and a new record starts. NIM says so once, on standard error and in the Statistics window. When the record cannot be saved (a folder that cannot be written), the game plays on and says so once. A setting NIM cannot read gives its default, and standard error names it.</source>
        <translation>Un historial que NIM no puede leer (dañado, incompleto, o escrito por otro programa o por un NIM más reciente) nunca se borra: se conserva al lado, con el mismo nombre seguido de &lt;tt&gt;.damaged-&lt;/tt&gt; y la fecha, y empieza un historial nuevo. NIM lo avisa una vez, en la salida de error estándar y en la ventana Estadísticas. Cuando el historial no se puede guardar (en una carpeta sin permiso de escritura), el juego continúa y lo avisa una vez. Un ajuste que NIM no puede leer toma su valor predeterminado, y la salida de error estándar lo indica.</translation>
    </message>
    <message>
        <source>Unusual input</source>
        <translation>Entradas poco habituales</translation>
    </message>
    <message>
        <source>A row count is a whole number, such as &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; or &lt;tt&gt;-3&lt;/tt&gt;, or a hexadecimal one such as &lt;tt&gt;$1F&lt;/tt&gt; or &lt;tt&gt;0x1F&lt;/tt&gt;. Any other text, an empty box included, counts as 8 tokens. A count of 0 or less leaves its row empty.</source>
        <translation>La cantidad de una fila es un número entero, como &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; o &lt;tt&gt;-3&lt;/tt&gt;, o uno hexadecimal, como &lt;tt&gt;$1F&lt;/tt&gt; o &lt;tt&gt;0x1F&lt;/tt&gt;. Cualquier otro texto, incluida una casilla vacía, cuenta como 8 fichas. Una cantidad de 0 o menos deja su fila vacía.</translation>
    </message>
    <message>
        <source>A row holds at most 30 tokens, whatever its count says; the setup grid keeps the text as you typed it.</source>
        <translation>Una fila tiene como máximo 30 fichas, diga lo que diga su cantidad; la cuadrícula de preparación conserva el texto tal como lo escribiste.</translation>
    </message>
    <message>
        <source>When every count is 0 or less, no game starts: the board says so, Take does nothing and the computer does not move.</source>
        <translation>Cuando todas las cantidades son 0 o menos, no empieza ninguna partida: el tablero lo indica, Retirar no hace nada y el ordenador no juega.</translation>
    </message>
    <message>
        <source>Take with no token marked is not a move: nothing happens and the turn does not pass. After the end of a game, Take does nothing.</source>
        <translation>Retirar sin ninguna ficha marcada no es una jugada: no pasa nada y el turno no cambia. Cuando la partida ha terminado, Retirar no hace nada.</translation>
    </message>
    <message>
        <source>Any new game (Restore game, New Game, a change of Players or Play type, a resize of the window) stops a computer move in progress; nothing of it reaches the new board.</source>
        <translation>Cualquier partida nueva (Reiniciar partida, Nueva partida, un cambio de Jugadores o de Tipo de partida, un cambio de tamaño de la ventana) detiene la jugada del ordenador en curso; nada de ella llega al tablero nuevo.</translation>
    </message>
    <message>
        <source>The setup grid keeps what you typed however you close the setup: the next new game uses it.</source>
        <translation>La cuadrícula de preparación conserva lo que escribiste, cierres como cierres la preparación: la siguiente partida nueva lo usa.</translation>
    </message>
    <message>
        <source>While the board setup is open, the game window waits: nothing you do to it counts, and a resize meanwhile starts one new game when the setup closes.</source>
        <translation>Mientras la preparación del tablero está abierta, la ventana del juego espera: nada de lo que hagas en ella cuenta, y si cambia de tamaño entretanto, empieza una sola partida nueva al cerrarse la preparación.</translation>
    </message>
    <message>
        <source>A very long count text (a large paste, say) is kept whole; beyond 1,000 characters it is edited around the cursor, and part of it cannot be selected.</source>
        <translation>Un texto de cantidad muy largo (por ejemplo, un texto grande pegado) se conserva entero; a partir de 1000 caracteres se edita alrededor del cursor, y parte de él no se puede seleccionar.</translation>
    </message>
    <message>
        <source>The window cannot be made smaller than its first size, so every control and token stays visible, unless the screen itself is smaller.</source>
        <translation>La ventana no se puede hacer más pequeña que su tamaño inicial, así que todos los controles y fichas siguen visibles, salvo que la propia pantalla sea más pequeña.</translation>
    </message>
    <message>
        <source>About NIM</source>
        <translation>Acerca de NIM</translation>
    </message>
    <message>
        <source>NIM, version %1, made by the NIM developers.</source>
        <translation>NIM, versión %1, creado por los desarrolladores de NIM.</translation>
    </message>
    <message>
        <source>NIM is free software under the MIT License: you may use, copy, change and share it; it comes without any warranty.</source>
        <translation>NIM es software libre con licencia MIT: puedes usarlo, copiarlo, modificarlo y compartirlo; se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Report a problem at %1.</source>
        <translation>Para informar de un problema: %1.</translation>
    </message>
    <message>
        <source>Five rows of round tokens lie on the board. The players take turns; a turn takes one or more tokens from a single row.</source>
        <translation>En el tablero hay cinco filas de fichas redondas. Los jugadores se turnan; en cada turno se retiran una o más fichas de una sola fila.</translation>
    </message>
    <message>
        <source>&lt;b&gt;C&lt;/b&gt; opens the coach beside the game, and closes it again. It teaches the position of the player to move the way it is worked out by hand: a table of the rows in binary, one column per place value (16, 8, 4, 2, 1), and the nim-sum below them; the odd columns, those with an odd number of ones, are printed bold and tinted. A position is won exactly when some move makes every column even: the coach lists every such move and shows, for each, how its row changes in binary. With &lt;b&gt;Last token taker loses&lt;/b&gt;, once no more than one row holds two or more tokens, the winning move leaves an odd number of rows with one token instead. It also says how many more moves the game lasts when the winner ends it as fast as possible.</source>
        <translation>&lt;b&gt;C&lt;/b&gt; abre el entrenador junto a la partida, y lo vuelve a cerrar. Enseña la posición del jugador al que le toca como se calcula a mano: una tabla de las filas en binario, una columna por valor posicional (16, 8, 4, 2, 1), y la suma nim debajo; las columnas impares, las que tienen un número impar de unos, van en negrita y coloreadas. Una posición está ganada exactamente cuando alguna jugada deja todas las columnas pares: el entrenador da cada una de esas jugadas y muestra, para cada una, cómo cambia su fila en binario. Con &lt;b&gt;Pierde quien retira la última&lt;/b&gt;, en cuanto no más de una fila tiene dos o más fichas, la jugada ganadora deja en cambio un número impar de filas de una ficha. También dice cuántas jugadas dura aún la partida si el ganador la termina lo antes posible.</translation>
    </message>
    <message>
        <source>The coach judges every move: the one your marked tokens would make, before you press Take, and the last move made, by either player, as a winning move, a mistake (with the move that would have won) or a move in a position where no move wins. After a game&apos;s end it reviews every move, names the first mistake and offers to try again from the position before it. Check &lt;b&gt;Show winning moves on the board&lt;/b&gt; to see the tokens each winning move takes framed by a square on your turn. While the coach is open, a screen reader hears the judgment of each move before the turn, the judgment of the marked tokens, and the verdict for a human to move at the end of each move&apos;s announcement.</source>
        <translation>El entrenador juzga cada jugada: la que harían tus fichas marcadas, antes de pulsar Retirar, y la última jugada hecha, por cualquiera de los jugadores, como jugada ganadora, como error (con la jugada que habría ganado) o como jugada en una posición donde ninguna gana. Al terminar una partida repasa cada jugada, nombra el primer error y ofrece reintentar desde la posición anterior a él. Marca &lt;b&gt;Mostrar las jugadas ganadoras en el tablero&lt;/b&gt; para ver, en tu turno, las fichas de cada jugada ganadora enmarcadas con un cuadrado. Mientras el entrenador está abierto, un lector de pantalla oye el juicio de cada jugada antes del turno, el juicio de las fichas marcadas y, al final del anuncio de cada jugada, el veredicto para el humano al que le toca.</translation>
    </message>
    <message>
        <source>How to win</source>
        <translation>Cómo ganar</translation>
    </message>
    <message>
        <source>Write each row&apos;s count of tokens in binary, the rows one under the other, so that each column holds the digits of one value. The nim-sum is 1 in every column that holds an odd number of ones, and 0 in the others. Make every column even: take tokens from one row so that the nim-sum becomes 0, and do it again after each move of the other player, until the last token is yours.</source>
        <translation>Escribe en binario el número de fichas de cada fila, unas filas debajo de otras, de modo que cada columna reúna las cifras de un mismo valor. La suma nim tiene un 1 en cada columna con un número impar de unos, y un 0 en las demás. Haz pares todas las columnas: retira fichas de una fila de modo que la suma nim pase a ser 0, y vuelve a hacerlo tras cada jugada del otro jugador, hasta que la última ficha sea tuya.</translation>
    </message>
    <message>
        <source>With %1, play the same way until no more than one row holds two or more tokens; from then on, leave an odd number of rows with one token, so that the other player has to take the last one.</source>
        <translation>Con %1, juega igual hasta que como mucho una fila tenga dos o más fichas; a partir de ahí, deja un número impar de filas con una sola ficha, para que el otro jugador tenga que retirar la última.</translation>
    </message>
    <message>
        <source>The game&apos;s keys work in the help, coach and statistics windows too, except the keys these windows use themselves: there &lt;b&gt;Escape&lt;/b&gt; closes the window, and &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Return&lt;/b&gt; and &lt;b&gt;Enter&lt;/b&gt; act within it.</source>
        <translation>Las teclas del juego funcionan también en las ventanas de ayuda, del entrenador y de estadísticas, salvo las teclas que usan esas mismas ventanas: allí &lt;b&gt;Esc&lt;/b&gt; cierra la ventana, y &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Espacio&lt;/b&gt; e &lt;b&gt;Intro&lt;/b&gt; actúan dentro de ella.</translation>
    </message>
    <message>
        <source>The computer plays at one of four levels: &lt;b&gt;Perfect&lt;/b&gt; (the default: it never errs), &lt;b&gt;Strong&lt;/b&gt;, &lt;b&gt;Fair&lt;/b&gt; and &lt;b&gt;Beginner&lt;/b&gt;. At each of its moves Strong plays the perfect move 85 times in 100, Fair 60 and Beginner 30; otherwise it makes a move drawn at random from all the moves allowed. &lt;b&gt;L&lt;/b&gt; chooses the next level and &lt;b&gt;Shift+L&lt;/b&gt; the level before; in a game against the computer, a change of level starts a new game, while between two humans it waits for the next game against the computer. The board&apos;s menu chooses a level too, under &lt;b&gt;Computer strength&lt;/b&gt;. While the level is not Perfect, the status bar names it in a game against the computer, and a screen reader hears it as each such game starts. A hint always shows the perfect move, whatever the level.</source>
        <translation>El ordenador juega en uno de cuatro niveles: &lt;b&gt;Perfecto&lt;/b&gt; (el predeterminado: nunca se equivoca), &lt;b&gt;Fuerte&lt;/b&gt;, &lt;b&gt;Intermedio&lt;/b&gt; y &lt;b&gt;Principiante&lt;/b&gt;. En cada una de sus jugadas, Fuerte hace la jugada perfecta 85 veces de cada 100, Intermedio 60 y Principiante 30; las demás veces hace una jugada elegida al azar entre todas las permitidas. &lt;b&gt;L&lt;/b&gt; elige el nivel siguiente y &lt;b&gt;Mayús+L&lt;/b&gt; el anterior; en una partida contra el ordenador, un cambio de nivel empieza una partida nueva, mientras que entre dos humanos espera a la próxima partida contra el ordenador. El menú del tablero también permite elegir el nivel, en &lt;b&gt;Nivel del ordenador&lt;/b&gt;. Mientras el nivel no sea Perfecto, la barra de estado lo indica en una partida contra el ordenador, y un lector de pantalla lo anuncia al empezar cada una de esas partidas. Una pista siempre muestra la jugada perfecta, sea cual sea el nivel.</translation>
    </message>
    <message>
        <source>Lessons and quiz</source>
        <translation>Lecciones y cuestionario</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt; opens the lessons beside the game, and closes them again: chosen boards, from one row to a large board, first with %1, then with %2. Each lesson tells one idea (equal rows, groups of 1, 2 and 4, binary and the nim-sum, the end game of the losing play type) and its goal. %3 types its counts into the board setup, chooses %4 and its play type and starts the game: you move first, against the Perfect computer whatever the level chosen, which applies again from the next game that is not a lesson. While a lesson&apos;s game is on the board, the status bar names the lesson.</source>
        <translation>&lt;b&gt;P&lt;/b&gt; abre las lecciones junto al juego, y las vuelve a cerrar: tableros elegidos, desde una sola fila hasta un tablero grande, primero con %1 y después con %2. Cada lección explica una idea (las filas iguales, los grupos de 1, 2 y 4, el binario y la suma nim, el final del tipo de partida en que se pierde) y su objetivo. %3 escribe sus cantidades en la preparación del tablero, elige %4 y su tipo de partida y empieza la partida: juegas primero, contra el ordenador Perfecto sea cual sea el nivel elegido, que vuelve a valer desde la siguiente partida que no sea una lección. Mientras la partida de una lección está en el tablero, la barra de estado nombra la lección.</translation>
    </message>
    <message>
        <source>A lesson is done when you win its game without a hint, undo or redo; the list then says so and the next lesson is selected. After a lost or helped game, %1 tries again. Any other new game ends the lesson.</source>
        <translation>Una lección está completada cuando ganas su partida sin pista, sin deshacer ni rehacer; entonces la lista lo indica y se selecciona la lección siguiente. Tras una partida perdida o con ayuda, %1 lo intenta de nuevo. Cualquier otra partida nueva termina la lección.</translation>
    </message>
    <message>
        <source>%1 asks ten questions on boards drawn at random: can the player to move win? Answer with %2 or %3 (or the keys &lt;b&gt;Y&lt;/b&gt; and &lt;b&gt;N&lt;/b&gt;); the quiz says whether you were right and why, and %4 (or &lt;b&gt;Return&lt;/b&gt;) goes on. After the tenth, it shows your score and your best round. NIM keeps the lessons done and the best round.</source>
        <translation>%1 hace diez preguntas sobre tableros sacados al azar: ¿puede ganar el jugador al que le toca? Responde con %2 o %3 (o las teclas &lt;b&gt;Y&lt;/b&gt; y &lt;b&gt;N&lt;/b&gt;); el cuestionario dice si acertaste y por qué, y %4 (o &lt;b&gt;Intro&lt;/b&gt;) sigue adelante. Tras la décima, muestra tu puntuación y tu mejor ronda. NIM recuerda las lecciones completadas y la mejor ronda.</translation>
    </message>
    <message>
        <source>The record of games is kept in &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (under &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt; when it is set); the computer strength, whether the coach is open and shows the winning moves, the sizes and places of the help, coach and statistics windows, and the lessons done and the quiz&apos;s best round in &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (under &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). The pairing, the play type, the window&apos;s size and the board are not remembered: every start is the same.</source>
        <translation>El historial de partidas se guarda en &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (dentro de &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt; si está definida); el nivel del ordenador, si el entrenador está abierto y muestra las jugadas ganadoras, el tamaño y la posición de las ventanas de ayuda, del entrenador y de estadísticas, y las lecciones completadas y la mejor ronda del cuestionario, en &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (dentro de &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). Los jugadores, el tipo de partida, el tamaño de la ventana y el tablero no se recuerdan: cada inicio es igual.</translation>
    </message>
    <message>
        <source>The lessons window opens without taking the keyboard from the game. Go over to it as to any other window (with a click, or the desktop&apos;s key for the next window): the keyboard starts on the list, where the arrow keys choose a lesson; &lt;b&gt;Tab&lt;/b&gt; reaches %1, which &lt;b&gt;Space&lt;/b&gt; presses, and the keyboard goes back to the game as the lesson starts. &lt;b&gt;P&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; closes the window.</source>
        <translation>La ventana de las lecciones se abre sin quitarle el teclado al juego. Pasa a ella como a cualquier otra ventana (con un clic, o con la tecla del escritorio para la ventana siguiente): el teclado empieza en la lista, donde las flechas eligen una lección; &lt;b&gt;Tab&lt;/b&gt; llega a %1, que se pulsa con &lt;b&gt;Espacio&lt;/b&gt;, y el teclado vuelve al juego en cuanto empieza la lección. &lt;b&gt;P&lt;/b&gt; o &lt;b&gt;Esc&lt;/b&gt; cierra la ventana.</translation>
    </message>
    <message>
        <source>A right click on the board or the window&apos;s background, the &lt;b&gt;Menu&lt;/b&gt; key and &lt;b&gt;Shift+F10&lt;/b&gt; open a menu with New Game and Restore game; Hint, Undo, Redo, the coach and the lessons; the computer strength (a submenu of the levels, the one in play checked); and Statistics, Help and Quit, each with its key.</source>
        <translation>Un clic derecho en el tablero o en el fondo de la ventana, la tecla &lt;b&gt;Menú&lt;/b&gt; y &lt;b&gt;Mayús+F10&lt;/b&gt; abren un menú con Nueva partida y Reiniciar partida; Pista, Deshacer, Rehacer, el entrenador y las lecciones; el nivel del ordenador (un submenú con los niveles, con el actual marcado); y Estadísticas, Ayuda y Salir, cada uno con su tecla.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>NIM Help</source>
        <translation>Ayuda de NIM</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>No web browser could be opened. To report a problem, copy this address into one:</source>
        <translation>No se pudo abrir ningún navegador web. Para informar de un problema, copie esta dirección en uno:</translation>
    </message>
    <message>
        <source>Address for reports</source>
        <translation>Dirección para informar de problemas</translation>
    </message>
    <message>
        <source>How to win, the rules of NIM, how to play by mouse and keyboard, every key, and about NIM</source>
        <translation>Cómo ganar, las reglas de NIM, cómo jugar con el ratón y el teclado, todas las teclas e información sobre NIM</translation>
    </message>
</context>
<context>
    <name>TKeyTable</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 a 5</translation>
    </message>
    <message>
        <source>Mark one more token of that row: the rightmost one not yet marked.</source>
        <translation>Marcar una ficha más de esa fila: la que está más a la derecha entre las aún sin marcar.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Unmark the token marked last.</source>
        <translation>Desmarcar la última ficha marcada.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Unmark every token.</source>
        <translation>Desmarcar todas las fichas.</translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Press the button that has the keyboard focus (Take, New Game or Restore game).</source>
        <translation>Pulsar el botón que tiene el foco del teclado (Retirar, Nueva partida o Reiniciar partida).</translation>
    </message>
    <message>
        <source>T, Ctrl+Return, Ctrl+Enter</source>
        <translation>T, Ctrl+Intro</translation>
    </message>
    <message>
        <source>Take the marked tokens, wherever the keyboard focus is.</source>
        <translation>Retirar las fichas marcadas, esté donde esté el foco del teclado.</translation>
    </message>
    <message>
        <source>H, Ctrl+H</source>
        <translation>H, Ctrl+H</translation>
    </message>
    <message>
        <source>Hint: mark the perfect move, and say whether it wins.</source>
        <translation>Pista: marcar la jugada perfecta y decir si gana.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, its reply and your move before it.</source>
        <translation>Deshacer la última jugada; contra el ordenador, su respuesta y tu jugada anterior.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Mayús+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Make again the moves taken back, in order.</source>
        <translation>Rehacer las jugadas deshechas, en orden.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game: set up a board and start on it.</source>
        <translation>Nueva partida: preparar un tablero y empezar a jugar en él.</translation>
    </message>
    <message>
        <source>Ctrl+R, F5</source>
        <translation>Ctrl+R, F5</translation>
    </message>
    <message>
        <source>Restore game: start again on the board last set up.</source>
        <translation>Reiniciar partida: volver a empezar en el último tablero preparado.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Open or close the coach: why the position is won or lost, and which moves win.</source>
        <translation>Abrir o cerrar el entrenador: por qué la posición está ganada o perdida, y qué jugadas ganan.</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menú, Mayús+F10</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open the help window.</source>
        <translation>Abrir la ventana de ayuda.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Shift+L</source>
        <translation>Mayús+L</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Open the statistics of the games played.</source>
        <translation>Abrir las estadísticas de las partidas jugadas.</translation>
    </message>
    <message>
        <source>Ctrl+Q, Ctrl+W</source>
        <translation>Ctrl+Q, Ctrl+W</translation>
    </message>
    <message>
        <source>Quit NIM.</source>
        <translation>Salir de NIM.</translation>
    </message>
    <message>
        <source>Computer strength: the next level (Perfect, Strong, Fair, Beginner, then Perfect again); against the computer, a new game starts.</source>
        <translation>Nivel del ordenador: pasar al nivel siguiente (Perfecto, Fuerte, Intermedio, Principiante y de nuevo Perfecto); contra el ordenador, empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Computer strength: the level before; against the computer, a new game starts.</source>
        <translation>Nivel del ordenador: volver al nivel anterior; contra el ordenador, empieza una partida nueva.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Open or close the lessons: boards to win against the perfect computer, and a quiz.</source>
        <translation>Abrir o cerrar las lecciones: tableros que ganar contra el ordenador perfecto, y un cuestionario.</translation>
    </message>
    <message>
        <source>Open the board&apos;s context menu: New Game, Restore game, Hint, Undo, Redo, Coach, Lessons, Computer strength, Statistics, Help and Quit.</source>
        <translation>Abrir el menú contextual del tablero: Nueva partida, Reiniciar partida, Pista, Deshacer, Rehacer, Entrenador, Lecciones, Nivel del ordenador, Estadísticas, Ayuda y Salir.</translation>
    </message>
</context>
<context>
    <name>TLessonTexts</name>
    <message>
        <source>One row</source>
        <translation>Una fila</translation>
    </message>
    <message>
        <source>A single row of 6 tokens, and whoever takes the last token wins. A move takes one or more tokens from one row, and it may take the whole row. So the game is yours in one move: take 6 from row 3.</source>
        <translation>Una sola fila de 6 fichas, y gana quien retira la última ficha. Una jugada retira una o más fichas de una fila, y puede retirar la fila entera. Así que la partida es tuya en una jugada: retira 6 de la fila 3.</translation>
    </message>
    <message>
        <source>Two rows</source>
        <translation>Dos filas</translation>
    </message>
    <message>
        <source>Two equal rows are lost for the player to move: whatever the other player takes from one row, you take as many from the other, and the last token is yours. Here the rows hold 5 and 3 tokens, so make them equal: take 2 from row 1. Then copy every move of the computer in the other row.</source>
        <translation>Dos filas iguales están perdidas para el jugador al que le toca: lo que el otro jugador retire de una fila, tú lo retiras de la otra, y la última ficha es tuya. Aquí las filas tienen 5 y 3 fichas, así que iguálalas: retira 2 de la fila 1. Después copia cada jugada del ordenador en la otra fila.</translation>
    </message>
    <message>
        <source>Three rows</source>
        <translation>Tres filas</translation>
    </message>
    <message>
        <source>Rows of 1, 2 and 3 tokens are lost for the player to move: every move there lets the other player leave two equal rows and nothing else. So make 1, 2 and 3: take 2 from row 3. Then answer the computer by leaving two equal rows, and copy its moves from there.</source>
        <translation>Las filas de 1, 2 y 3 fichas están perdidas para el jugador al que le toca: tras cualquier jugada, el otro jugador puede dejar dos filas iguales y nada más. Así que deja 1, 2 y 3: retira 2 de la fila 3. Después responde al ordenador dejando dos filas iguales, y a partir de ahí copia sus jugadas.</translation>
    </message>
    <message>
        <source>Groups of 1, 2 and 4</source>
        <translation>Grupos de 1, 2 y 4</translation>
    </message>
    <message>
        <source>Every row is a sum of groups of 4, 2 and 1 tokens: 7 is 4 + 2 + 1, 5 is 4 + 1 and 3 is 2 + 1. Two groups of the same size cancel each other out, and a position where every size comes an even number of times is lost for the player to move. Here the 4s and the 2s come in pairs, but there are three 1s. Take a single token from any row to pair them: take 1 from row 1, 2 or 3.</source>
        <translation>Cada fila es una suma de grupos de 4, 2 y 1 fichas: 7 es 4 + 2 + 1, 5 es 4 + 1 y 3 es 2 + 1. Dos grupos del mismo tamaño se anulan entre sí, y una posición en la que cada tamaño aparece un número par de veces está perdida para el jugador al que le toca. Aquí los 4 y los 2 van por parejas, pero hay tres 1. Retira una sola ficha de cualquier fila para emparejarlos: retira 1 de la fila 1, 2 o 3.</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>The groups are the digits of a row&apos;s size in binary, as the coach writes them: 6 is 00110, a 4 and a 2. The nim-sum has a 1 in each column that holds an odd number of 1s; here it is 00111. A nim-sum of 0, every column even, is lost for the player to move. Find a move that makes every column even; the coach beside the board shows the rows and their nim-sum after every move.</source>
        <translation>Los grupos son las cifras del tamaño de una fila en binario, tal como las escribe el entrenador: 6 es 00110, un 4 y un 2. La suma nim tiene un 1 en cada columna que contiene un número impar de unos; aquí es 00111. Una suma nim de 0, con todas las columnas pares, está perdida para el jugador al que le toca. Busca una jugada que haga pares todas las columnas; el entrenador, junto al tablero, muestra las filas y su suma nim tras cada jugada.</translation>
    </message>
    <message>
        <source>The leftmost odd column</source>
        <translation>La columna impar más a la izquierda</translation>
    </message>
    <message>
        <source>When several columns are odd, look at the leftmost of them: the row to take from must have a 1 there. Here the nim-sum is 01111, and only row 1 (9, 01001) has a 1 in the column of 8, so exactly one move wins. Row 1 must become 00110, which is 6: take 3 from row 1.</source>
        <translation>Cuando varias columnas son impares, mira la que está más a la izquierda: la fila de la que retirar debe tener un 1 ahí. Aquí la suma nim es 01111, y solo la fila 1 (9, 01001) tiene un 1 en la columna del 8, así que gana exactamente una jugada. La fila 1 debe quedar en 00110, es decir, 6: retira 3 de la fila 1.</translation>
    </message>
    <message>
        <source>Five rows</source>
        <translation>Cinco filas</translation>
    </message>
    <message>
        <source>Five rows are played the same way: write each row in binary and make every column even. On 3, 4, 5, 6 and 7 the nim-sum is 00011, and its leftmost 1 is in the column of 2. Three rows have a 1 there, and each gives one winning move: take 3 from row 1, 1 from row 4 or 3 from row 5.</source>
        <translation>Cinco filas se juegan igual: escribe cada fila en binario y haz pares todas las columnas. Con 3, 4, 5, 6 y 7 la suma nim es 00011, y su 1 más a la izquierda está en la columna del 2. Tres filas tienen un 1 ahí, y cada una da una jugada ganadora: retira 3 de la fila 1, 1 de la fila 4 o 3 de la fila 5.</translation>
    </message>
    <message>
        <source>A large board</source>
        <translation>Un tablero grande</translation>
    </message>
    <message>
        <source>Rows of up to 30 tokens need five binary digits (30 is 11110), and the rule stays the same: after each of your moves the nim-sum must be 0. The game is long and the computer does not err, so check the columns before every move. The coach (C) shows them whenever you want.</source>
        <translation>Las filas de hasta 30 fichas necesitan cinco cifras binarias (30 es 11110), y la regla sigue siendo la misma: tras cada una de tus jugadas la suma nim debe ser 0. La partida es larga y el ordenador no se equivoca, así que comprueba las columnas antes de cada jugada. El entrenador (C) te las muestra cuando quieras.</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Pierde quien retira la última</translation>
    </message>
    <message>
        <source>Now whoever takes the last token loses. While two or more rows hold two or more tokens, nothing changes: leave a nim-sum of 0, here by taking 2 from row 1. Only at the end does the play change: once only one row holds two or more tokens, leave an odd number of rows with one token. The next lessons show that end game.</source>
        <translation>Ahora pierde quien retira la última ficha. Mientras dos o más filas tengan dos o más fichas, nada cambia: deja una suma nim de 0, aquí retirando 2 de la fila 1. El juego solo cambia al final: en cuanto solo una fila tenga dos o más fichas, deja un número impar de filas con una sola ficha. Las lecciones siguientes muestran ese final.</translation>
    </message>
    <message>
        <source>The end game</source>
        <translation>El final</translation>
    </message>
    <message>
        <source>When at most one row holds two or more tokens, the nim-sum no longer decides: count the rows with one token instead. Leave an odd number of them and nothing else, and the computer will have to take the last token. Here take 5 from row 4 to leave three single tokens; taking all 6, as the nim-sum would, leaves two and loses.</source>
        <translation>Cuando como mucho una fila tiene dos o más fichas, la suma nim ya no decide: cuenta en cambio las filas con una sola ficha. Deja un número impar de ellas y nada más, y el ordenador tendrá que retirar la última ficha. Aquí retira 5 de la fila 4 para dejar tres fichas sueltas; retirar las 6, como haría la suma nim, deja dos y pierde.</translation>
    </message>
    <message>
        <source>Many single tokens</source>
        <translation>Muchas fichas sueltas</translation>
    </message>
    <message>
        <source>Rows of one token count in the nim-sum like any other: here the three single tokens give 00001, and rows 4 and 5 cancel out. So any move that takes one token leaves a nim-sum of 0 with two larger rows still on the board: take 1 from any row. When the computer leaves only one row of two or more tokens, count the single tokens and leave an odd number of them.</source>
        <translation>Las filas de una sola ficha cuentan en la suma nim como cualquier otra: aquí las tres fichas sueltas dan 00001, y las filas 4 y 5 se anulan. Así que cualquier jugada que retire una ficha deja una suma nim de 0 con dos filas más grandes aún en el tablero: retira 1 de cualquier fila. Cuando el ordenador deje solo una fila de dos o más fichas, cuenta las fichas sueltas y deja un número impar de ellas.</translation>
    </message>
    <message>
        <source>A large board, last taker loses</source>
        <translation>Un tablero grande, pierde quien retira la última</translation>
    </message>
    <message>
        <source>A large board where the last taker loses, against a computer that does not err. Play by the nim-sum while two or more rows hold two or more tokens, then count the rows with one token once only one larger row is left. The switch comes once, and playing on by the nim-sum there loses.</source>
        <translation>Un tablero grande en el que pierde quien retira la última ficha, contra un ordenador que no se equivoca. Juega según la suma nim mientras dos o más filas tengan dos o más fichas, y cuenta después las filas con una sola ficha en cuanto quede una sola fila más grande. El cambio llega una vez, y seguir ahí según la suma nim pierde.</translation>
    </message>
    <message>
        <source>%1. %2, done</source>
        <translation>%1. %2, completada</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Lección %1: %2</translation>
    </message>
    <message>
        <source> · Lesson %1</source>
        <translation> · Lección %1</translation>
    </message>
    <message>
        <source>Lesson %1 done.</source>
        <translation>Lección %1 completada.</translation>
    </message>
    <message>
        <source>Not yet: win without a hint or undo to finish the lesson.</source>
        <translation>Todavía no: gana sin pista ni deshacer para completar la lección.</translation>
    </message>
    <message>
        <source>Start lesson</source>
        <translation>Empezar lección</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Cuestionario</translation>
    </message>
</context>
<context>
    <name>TLessonsWindow</name>
    <message>
        <source>NIM lessons</source>
        <translation>Lecciones de NIM</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Ten questions on boards drawn at random: can the player to move win?</source>
        <translation>Diez preguntas sobre tableros sacados al azar: ¿puede ganar el jugador al que le toca?</translation>
    </message>
</context>
<context>
    <name>TQuizTexts</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Filas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can the player to move win?</source>
        <translation>¿Puede ganar el jugador al que le toca?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>No del todo.</translation>
    </message>
    <message>
        <source>Last token taker loses, and at most one row holds two or more tokens: the player to move wins by taking %1 from row %2, which leaves an odd number of rows with one token.</source>
        <translation>Pierde quien retira la última, y como mucho una fila tiene dos o más fichas: el jugador al que le toca gana retirando %1 de la fila %2, lo que deja un número impar de filas con una sola ficha.</translation>
    </message>
    <message>
        <source>Last token taker loses, and no row holds two or more tokens: every move leaves an even number of rows with one token, and loses.</source>
        <translation>Pierde quien retira la última, y ninguna fila tiene dos o más fichas: cualquier jugada deja un número par de filas con una sola ficha, y pierde.</translation>
    </message>
    <message>
        <source>The nim-sum is %1, not 0: the player to move wins by taking %2 from row %3.</source>
        <translation>La suma nim es %1, no 0: el jugador al que le toca gana retirando %2 de la fila %3.</translation>
    </message>
    <message>
        <source>Every column is even: every move loses.</source>
        <translation>Todas las columnas son pares: cualquier jugada pierde.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 de %2 correctas.</translation>
    </message>
    <message>
        <source>Best: %1 of %2.</source>
        <translation>Mejor: %1 de %2.</translation>
    </message>
</context>
<context>
    <name>TSetupDlg</name>
    <message>
        <source>Enter new token counts 
for each row (0 to skip a 
row). 

Or click &quot;Random Board&quot; 
button below.</source>
        <translation>Escribe cuántas fichas 
tendrá cada fila (0 para 
dejarla vacía). 

O pulsa el botón 
«Tablero al azar» 
de abajo.</translation>
    </message>
    <message>
        <source>Make a new NIM board</source>
        <translation>Nuevo tablero de NIM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Tablero al azar</translation>
    </message>
    <message>
        <source>Close the dialog and keep these counts</source>
        <translation>Cerrar el cuadro de diálogo y conservar estas cantidades</translation>
    </message>
    <message>
        <source>Token counts</source>
        <translation>Cantidades de fichas</translation>
    </message>
    <message>
        <source>The number of tokens of each row; 0 skips the row</source>
        <translation>El número de fichas de cada fila; con 0, la fila queda vacía</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Fill in random token counts</source>
        <translation>Rellenar con cantidades de fichas al azar</translation>
    </message>
    <message>
        <source>Pile Nbr</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source># of tokens</source>
        <translation>Fichas</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message numerus="yes">
        <source>%n game(s) played</source>
        <translation>
            <numerusform>%n partida jugada</numerusform>
            <numerusform>%n partidas jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted game(s)</source>
        <translation>
            <numerusform>%n partida con ayuda</numerusform>
            <numerusform>%n partidas con ayuda</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #1: %1</source>
        <translation>Humano 1: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #1 won %n game(s)</source>
        <translation>
            <numerusform>Humano 1 ha ganado %n partida</numerusform>
            <numerusform>Humano 1 ha ganado %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #2: %1</source>
        <translation>Humano 2: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #2 won %n game(s)</source>
        <translation>
            <numerusform>Humano 2 ha ganado %n partida</numerusform>
            <numerusform>Humano 2 ha ganado %n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>won %n game(s)</source>
        <translation>
            <numerusform>%n partida ganada</numerusform>
            <numerusform>%n partidas ganadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n game(s)</source>
        <translation>
            <numerusform>%n partida perdida</numerusform>
            <numerusform>%n partidas perdidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>A row for each pairing, play type and computer strength. Assisted games, in which a hint, undo or redo was used, are counted apart from the wins and losses.</source>
        <translation>Una fila por cada combinación de jugadores, tipo de partida y nivel del ordenador. Las partidas con ayuda, en las que se usó una pista, deshacer o rehacer, se cuentan aparte de las victorias y las derrotas.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Clear the record of games, after asking</source>
        <translation>Borrar el historial de partidas, tras pedir confirmación</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Aún no ha terminado ninguna partida.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) finished.</source>
        <translation>
            <numerusform>%n partida terminada.</numerusform>
            <numerusform>%n partidas terminadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Poner a cero las estadísticas</translation>
    </message>
    <message>
        <source>Clear the record of every game played? This cannot be undone.</source>
        <translation>¿Borrar el historial de todas las partidas jugadas? No se puede deshacer.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message numerus="yes">
        <source>%1… and %Ln more characters</source>
        <translation>
            <numerusform>%1… y %Ln carácter más</numerusform>
            <numerusform>%1… y %Ln caracteres más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read; the defaults are used, and changes are not saved</source>
        <translation>No se puede leer %1; se usan los valores predeterminados y los cambios no se guardan</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read, and it cannot be moved aside; the defaults are used, and changes are not saved</source>
        <translation>%1 no es un archivo de ajustes que NIM pueda leer, y no se puede apartar; se usan los valores predeterminados y los cambios no se guardan</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read; it is kept as %2, and the defaults are used</source>
        <translation>%1 no es un archivo de ajustes que NIM pueda leer; se conserva como %2 y se usan los valores predeterminados</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) could not be read (%1); their default(s) are used</source>
        <translation>
            <numerusform>no se pudo leer %n ajuste (%1); se usa su valor predeterminado</numerusform>
            <numerusform>no se pudieron leer %n ajustes (%1); se usan sus valores predeterminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown key(s) left as they are (%1)</source>
        <translation>
            <numerusform>%n clave desconocida se deja como está (%1)</numerusform>
            <numerusform>%n claves desconocidas se dejan como están (%1)</numerusform>
        </translation>
    </message>
</context>
</TS>
