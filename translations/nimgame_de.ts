<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 unset</source>
        <translation>%1 nicht gesetzt</translation>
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
        <translation>Aufruf: %1 [OPTION]…
Nim in einem Desktop-Fenster spielen, gegen Freunde oder gegen den Computer.

  -h, --help     diese Hilfe ausgeben und beenden
      --version  Name und Version ausgeben und beenden

Die Qt-eigenen Optionen gelten wie in jedem Qt-Programm, darunter
-platform NAME, -display DISPLAY, -style STIL, -stylesheet DATEI, -reverse und
-qwindowgeometry GEOMETRIE. Im Spiel öffnet F1 das Hilfefenster mit den Regeln
und allen Tasten.

Probleme melden unter %2
</translation>
    </message>
    <message>
        <source>%1 (NIM) %2</source>
        <translation>%1 (NIM) %2</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1: unbekannte Option %2 (siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>%1: option %2 needs an argument (see &apos;%1 --help&apos;)</source>
        <translation>%1: Option %2 erfordert ein Argument (siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>%1: unexpected argument %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1: unerwartetes Argument %2 (siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>%1: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); start NIM from a desktop session.</source>
        <translation>%1: keine Anzeige verfügbar (DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM sind nicht gesetzt); NIM bitte in einer Desktop-Sitzung starten.</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); check these settings or start NIM from a desktop session.</source>
        <translation>%1: Die Anzeige lässt sich nicht öffnen (%2); bitte diese Einstellungen prüfen oder NIM in einer Desktop-Sitzung starten.</translation>
    </message>
    <message>
        <source>%1: the platform plugin %2 could not be loaded (available platforms: %3); choose one with -platform or QT_QPA_PLATFORM.</source>
        <translation>%1: Das Plattform-Plugin %2 konnte nicht geladen werden (verfügbare Plattformen: %3); bitte mit -platform oder QT_QPA_PLATFORM eine davon wählen.</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <translation>%1: Schreibfehler: %2</translation>
    </message>
</context>
<context>
    <name>ComputerStrength</name>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n token(s) left</source>
        <translation>
            <numerusform>%n Spielstein übrig</numerusform>
            <numerusform>%n Spielsteine übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) on the board</source>
        <translation>
            <numerusform>%n Spielstein auf dem Spielbrett</numerusform>
            <numerusform>%n Spielsteine auf dem Spielbrett</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) marked in row %1</source>
        <translation>
            <numerusform>%n Spielstein in Reihe %1 markiert</numerusform>
            <numerusform>%n Spielsteine in Reihe %1 markiert</numerusform>
        </translation>
    </message>
    <message>
        <source>No tokens marked</source>
        <translation>Keine Spielsteine markiert</translation>
    </message>
</context>
<context>
    <name>TBinaryTable</name>
    <message>
        <source>The rows in binary</source>
        <translation>Die Reihen im Binärsystem</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Nim-sum</source>
        <translation>Nim-Summe</translation>
    </message>
    <message>
        <source>odd column</source>
        <translation>ungerade Spalte</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Row %1, token %2, selected</source>
        <translation>Reihe %1, Spielstein %2, markiert</translation>
    </message>
    <message>
        <source>Row %1, token %2</source>
        <translation>Reihe %1, Spielstein %2</translation>
    </message>
</context>
<context>
    <name>TBoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Spiel neu starten</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
</context>
<context>
    <name>TCoachTexts</name>
    <message>
        <source>take %1 from row %2</source>
        <translation>%1 aus Reihe %2 nehmen</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 can win. Winning moves: %2.</source>
        <translation>%1 kann gewinnen. Gewinnzüge: %2.</translation>
    </message>
    <message numerus="yes">
        <source>With perfect play the game ends in %n more move(s).</source>
        <translation>
            <numerusform>Bei perfektem Spiel dauert das Spiel noch %n Zug.</numerusform>
            <numerusform>Bei perfektem Spiel dauert das Spiel noch %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation>Der Computer zieht gerade.</translation>
    </message>
    <message>
        <source>%1 can win: %2.</source>
        <translation>%1 kann gewinnen: %2.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play.</source>
        <translation>%1 kann gegen perfektes Spiel nicht gewinnen.</translation>
    </message>
    <message>
        <source>Every column is even.</source>
        <translation>Jede Spalte ist gerade.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Odd column: %1.</source>
        <translation>Ungerade Spalte: %1.</translation>
    </message>
    <message>
        <source>Odd columns: %1.</source>
        <translation>Ungerade Spalten: %1.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play: every move leaves the opponent a winning position.</source>
        <translation>%1 kann gegen perfektes Spiel nicht gewinnen: Jeder Zug lässt dem Gegner eine gewonnene Stellung.</translation>
    </message>
    <message>
        <source>Every move leaves an even number of rows of one token.</source>
        <translation>Jeder Zug lässt eine gerade Zahl von Reihen mit einem Stein übrig.</translation>
    </message>
    <message>
        <source>Every column is even: any move makes a column odd, and the opponent can make every column even again.</source>
        <translation>Jede Spalte ist gerade: Jeder Zug macht eine Spalte ungerade, und der Gegner kann alle Spalten wieder gerade machen.</translation>
    </message>
    <message numerus="yes">
        <source>Take %1 from row %2: it leaves %n row(s) of one token, an odd number.</source>
        <translation>
            <numerusform>%1 aus Reihe %2 nehmen: Es bleibt %n Reihe mit einem Stein, eine ungerade Zahl.</numerusform>
            <numerusform>%1 aus Reihe %2 nehmen: Es bleiben %n Reihen mit einem Stein, eine ungerade Zahl.</numerusform>
        </translation>
    </message>
    <message>
        <source>Take %1 from row %2: %3 becomes %4, and every column is even.</source>
        <translation>%1 aus Reihe %2 nehmen: Aus %3 wird %4, und jede Spalte ist gerade.</translation>
    </message>
    <message>
        <source>End game of &quot;Last token taker loses&quot;: the nim-sum no longer decides. Leave an odd number of rows with one token.</source>
        <translation>Endspiel von „Letzter Spielstein verliert“: Die Nim-Summe entscheidet nicht mehr. Lass eine ungerade Zahl von Reihen mit einem Stein übrig.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move: it takes the last token.</source>
        <translation>Markiert: %1 aus Reihe %2 nehmen, ein Gewinnzug: Er nimmt den letzten Stein.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move.</source>
        <translation>Markiert: %1 aus Reihe %2 nehmen, ein Gewinnzug.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: whoever takes the last token loses.</source>
        <translation>Markiert: %1 aus Reihe %2 nehmen, ein Fehler: Wer den letzten Stein nimmt, verliert.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: %3 would win by taking %4 from row %5.</source>
        <translation>Markiert: %1 aus Reihe %2 nehmen, ein Fehler: %3 würde mit %4 aus Reihe %5 gewinnen.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: whoever takes the last token loses.</source>
        <translation>Markiert: %1 aus Reihe %2 nehmen. Hier gewinnt kein Zug: Wer den letzten Stein nimmt, verliert.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: %3 would win by taking %4 from row %5.</source>
        <translation>Markiert: %1 aus Reihe %2 nehmen. Hier gewinnt kein Zug: %3 würde mit %4 aus Reihe %5 gewinnen.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a winning move.</source>
        <translation>Letzter Zug: %1 nahm %2 aus Reihe %3, ein Gewinnzug.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a mistake: taking %4 from row %5 would have won.</source>
        <translation>Letzter Zug: %1 nahm %2 aus Reihe %3, ein Fehler: %4 aus Reihe %5 hätte gewonnen.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3. No move could win.</source>
        <translation>Letzter Zug: %1 nahm %2 aus Reihe %3. Kein Zug konnte gewinnen.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a winning move.</source>
        <translation>%1. %2 nahm %3 aus Reihe %4, ein Gewinnzug.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a mistake: taking %5 from row %6 would have won.</source>
        <translation>%1. %2 nahm %3 aus Reihe %4, ein Fehler: %5 aus Reihe %6 hätte gewonnen.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4. No move could win.</source>
        <translation>%1. %2 nahm %3 aus Reihe %4. Kein Zug konnte gewinnen.</translation>
    </message>
    <message>
        <source>First mistake: move %1, by %2.</source>
        <translation>Erster Fehler: Zug %1, von %2.</translation>
    </message>
    <message>
        <source>No mistakes: the first position decided the game.</source>
        <translation>Keine Fehler: Die Anfangsstellung hat das Spiel entschieden.</translation>
    </message>
    <message>
        <source>Try again from move %1</source>
        <translation>Ab Zug %1 noch einmal versuchen</translation>
    </message>
    <message>
        <source>A winning move.</source>
        <translation>Ein Gewinnzug.</translation>
    </message>
    <message>
        <source>A mistake: taking %1 from row %2 would have won.</source>
        <translation>Ein Fehler: %1 aus Reihe %2 hätte gewonnen.</translation>
    </message>
    <message>
        <source>No move could win.</source>
        <translation>Kein Zug konnte gewinnen.</translation>
    </message>
    <message>
        <source>%1: a winning move: it takes the last token.</source>
        <translation>%1: ein Gewinnzug: Er nimmt den letzten Stein.</translation>
    </message>
    <message>
        <source>%1: a winning move.</source>
        <translation>%1: ein Gewinnzug.</translation>
    </message>
    <message>
        <source>%1: a mistake: %2 would win by taking %3 from row %4.</source>
        <translation>%1: ein Fehler: %2 würde mit %3 aus Reihe %4 gewinnen.</translation>
    </message>
    <message>
        <source>%1: a mistake: whoever takes the last token loses.</source>
        <translation>%1: ein Fehler: Wer den letzten Stein nimmt, verliert.</translation>
    </message>
    <message>
        <source>%1: no move wins here: %2 would win by taking %3 from row %4.</source>
        <translation>%1: Hier gewinnt kein Zug: %2 würde mit %3 aus Reihe %4 gewinnen.</translation>
    </message>
    <message>
        <source>%1: no move wins here: whoever takes the last token loses.</source>
        <translation>%1: Hier gewinnt kein Zug: Wer den letzten Stein nimmt, verliert.</translation>
    </message>
</context>
<context>
    <name>TCoachWindow</name>
    <message>
        <source>NIM coach</source>
        <translation>NIM-Trainer</translation>
    </message>
    <message>
        <source>Show winning moves on the board</source>
        <translation>Gewinnzüge auf dem Spielbrett zeigen</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Rückblick auf das Spiel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your turn</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Click ( or click/shift-click) as many tokens as you desire in any single row.  Press Take button to finalize your move</source>
        <translation>Markiere per Klick (oder Umschalt-Klick) beliebig viele Spielsteine einer Reihe. Mit „Nehmen“ schließt du deinen Zug ab.</translation>
    </message>
    <message>
        <source>Select tokens of one row on the board, then press Take</source>
        <translation>Markiere Spielsteine einer Reihe auf dem Spielbrett und drücke dann „Nehmen“</translation>
    </message>
    <message>
        <source>Take the selected tokens</source>
        <translation>Die markierten Spielsteine nehmen</translation>
    </message>
    <message>
        <source>Set up a new board and start a game on it</source>
        <translation>Ein neues Spielbrett einrichten und darauf ein Spiel beginnen</translation>
    </message>
    <message>
        <source>Whether the last token taker wins or loses</source>
        <translation>Ob der letzte Spielstein gewinnt oder verliert</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>The rows of tokens; shows the result when a game ends. Keys: %1</source>
        <translation>Die Reihen der Spielsteine; zeigt am Spielende das Ergebnis. Tasten: %1</translation>
    </message>
    <message>
        <source>Who plays, in the order they move</source>
        <translation>Wer spielt, in der Reihenfolge der Züge</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>The moves of this game</source>
        <translation>Die Züge dieses Spiels</translation>
    </message>
    <message>
        <source>Start again on the board last set up</source>
        <translation>Mit dem zuletzt eingerichteten Spielbrett neu beginnen</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source> · Computer: %1</source>
        <translation> · Computer: %1</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Größengriff</translation>
    </message>
    <message>
        <source>Drag to change the window&apos;s size</source>
        <translation>Ziehen, um die Größe des Fensters zu ändern</translation>
    </message>
    <message>
        <source>NIM, made by the NIM developers · %1: help and keys</source>
        <translation>NIM, von den NIM-Entwicklern · %1: Hilfe und Tasten</translation>
    </message>
</context>
<context>
    <name>TGameRecord</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>another NIM holds its lock</source>
        <translation>ein anderes NIM hält die Datei gesperrt</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>die Sperre lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the unreadable file cannot be moved aside</source>
        <translation>die unlesbare Datei lässt sich nicht umbenennen</translation>
    </message>
    <message>
        <source>The record of games in %1 could not be read (damaged, cut off, or from another program or a newer NIM); it is kept as %2, and a new record starts.</source>
        <translation>Die Spielstatistik in %1 konnte nicht gelesen werden (beschädigt, abgeschnitten oder von einem anderen Programm oder einem neueren NIM); sie bleibt als %2 erhalten, und eine neue Statistik beginnt.</translation>
    </message>
    <message>
        <source>The record of games cannot be saved in %1 (%2); the game plays on without it.</source>
        <translation>Die Spielstatistik lässt sich nicht in %1 speichern (%2); das Spiel läuft ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>TGameTexts</name>
    <message>
        <source>Your turn %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n token(s) from row %2</source>
        <translation>
            <numerusform>%1 nimmt %n Spielstein aus Reihe %2</numerusform>
            <numerusform>%1 nimmt %n Spielsteine aus Reihe %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 gewinnt!</translation>
    </message>
    <message numerus="yes">
        <source>Hint: winning move, take %n token(s) from row %1</source>
        <translation>
            <numerusform>Tipp: Gewinnzug – nimm %n Spielstein aus Reihe %1</numerusform>
            <numerusform>Tipp: Gewinnzug – nimm %n Spielsteine aus Reihe %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: no move wins against perfect play; marked: %n token(s) from row %1</source>
        <translation>
            <numerusform>Tipp: Gegen perfektes Spiel gewinnt kein Zug; markiert: %n Spielstein aus Reihe %1</numerusform>
            <numerusform>Tipp: Gegen perfektes Spiel gewinnt kein Zug; markiert: %n Spielsteine aus Reihe %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Human #1</source>
        <translation>Mensch 1</translation>
    </message>
    <message>
        <source>Human #2</source>
        <translation>Mensch 2</translation>
    </message>
    <message>
        <source>Players (in play order)</source>
        <translation>Spieler (in Zugfolge)</translation>
    </message>
    <message>
        <source>Play type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Spiel neu starten</translation>
    </message>
    <message>
        <source>Human 1 vs.  Human 2</source>
        <translation>Mensch 1 gegen Mensch 2</translation>
    </message>
    <message>
        <source>Computer vs. Human</source>
        <translation>Computer gegen Mensch</translation>
    </message>
    <message>
        <source>Human vs. Computer</source>
        <translation>Mensch gegen Computer</translation>
    </message>
    <message>
        <source>Last token taker wins</source>
        <translation>Letzter Spielstein gewinnt</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Letzter Spielstein verliert</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer wins again!</source>
        <translation>Der Computer gewinnt schon wieder!</translation>
    </message>
    <message>
        <source>Human wins!</source>
        <translation>Der Mensch gewinnt!</translation>
    </message>
    <message>
        <source>No tokens: use New Game to set the counts</source>
        <translation>Keine Spielsteine: Lege mit „Neues Spiel“ die Anzahlen fest</translation>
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
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie bewirken</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Die Regeln</translation>
    </message>
    <message>
        <source>%1 decides what the last token means:</source>
        <translation>%1 legt fest, was der letzte Spielstein bedeutet:</translation>
    </message>
    <message>
        <source>whoever takes the last token wins.</source>
        <translation>Wer den letzten Spielstein nimmt, gewinnt.</translation>
    </message>
    <message>
        <source>whoever takes the last token loses.</source>
        <translation>Wer den letzten Spielstein nimmt, verliert.</translation>
    </message>
    <message>
        <source>%1 chooses who plays:</source>
        <translation>%1 legt fest, wer spielt:</translation>
    </message>
    <message>
        <source>two people take turns at the same computer.</source>
        <translation>Zwei Personen spielen abwechselnd am selben Computer.</translation>
    </message>
    <message>
        <source>you play the computer, and the computer opens every game.</source>
        <translation>Du spielst gegen den Computer, und der Computer beginnt jedes Spiel.</translation>
    </message>
    <message>
        <source>you play the computer, and you open every game.</source>
        <translation>Du spielst gegen den Computer und beginnst jedes Spiel.</translation>
    </message>
    <message>
        <source>The computer plays perfectly unless a weaker level is chosen (see Computer strength below). It shows its move token by token, half a second each; the window stays usable meanwhile, but tokens and Take wait for your turn. The box above Take names the player to move, the move log lists every move, and the result stands on the board. A change of Players or Play type starts a new game.</source>
        <translation>Der Computer spielt perfekt, sofern keine schwächere Stufe gewählt ist (siehe „Spielstärke des Computers“ weiter unten). Er zeigt seinen Zug Spielstein für Spielstein, je eine halbe Sekunde lang; das Fenster bleibt währenddessen bedienbar, aber Spielsteine und „Nehmen“ warten, bis du am Zug bist. Der Kasten über „Nehmen“ nennt, wer am Zug ist, die Zugliste führt jeden Zug auf, und das Ergebnis erscheint auf dem Spielbrett. Eine Änderung bei „Spieler“ oder „Spielart“ startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>Playing with the mouse</source>
        <translation>Spielen mit der Maus</translation>
    </message>
    <message>
        <source>Click the tokens you want to take: they turn silver, and a second click turns them blue again. Shift-click marks (or unmarks) every token from the last one you clicked without Shift up to this one. All marked tokens lie in one row: a click in another row drops the marks of the row before. Press %1 to take the marked tokens.</source>
        <translation>Klicke die Spielsteine an, die du nehmen willst: Sie werden silbern, und ein zweiter Klick macht sie wieder blau. Ein Umschalt-Klick markiert jeden Spielstein vom zuletzt ohne Umschalt angeklickten bis zu diesem (oder hebt ihre Markierung auf). Alle markierten Spielsteine liegen in einer Reihe: Ein Klick in eine andere Reihe hebt die Markierungen der vorigen Reihe auf. Drücke %1, um die markierten Spielsteine zu nehmen.</translation>
    </message>
    <message>
        <source>%1 opens the board setup: type a count for each row, or press &lt;b&gt;Random Board&lt;/b&gt; (0 to 10 tokens a row), then OK. %2 starts again on the board last set up. Resizing the window also starts a new game.</source>
        <translation>%1 öffnet die Einrichtung des Spielbretts: Gib für jede Reihe eine Anzahl ein oder drücke &lt;b&gt;Zufallsbrett&lt;/b&gt; (0 bis 10 Spielsteine je Reihe), dann OK. %2 beginnt noch einmal mit dem zuletzt eingerichteten Spielbrett. Auch eine Größenänderung des Fensters startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Spielen mit der Tastatur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move the keyboard focus between Take, New Game, Play type, Players, the move log and Restore game. &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus. The &lt;b&gt;arrow keys&lt;/b&gt; choose within Players and Play type (which starts a new game) and move through the move log.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; und &lt;b&gt;Umschalt+Tab&lt;/b&gt; bewegen den Tastaturfokus zwischen „Nehmen“, „Neues Spiel“, „Spielart“, „Spieler“, der Zugliste und „Spiel neu starten“. Die &lt;b&gt;Leertaste&lt;/b&gt; drückt die Schaltfläche, die den Fokus hat. Die &lt;b&gt;Pfeiltasten&lt;/b&gt; wählen innerhalb von „Spieler“ und „Spielart“ (was ein neues Spiel startet) und bewegen sich durch die Zugliste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;: H marks the perfect move in your place and says whether it wins. &lt;b&gt;Undo&lt;/b&gt;: Ctrl+Z takes back the last move; against the computer, it takes back the computer&apos;s reply and your move before it. &lt;b&gt;Redo&lt;/b&gt;: Ctrl+Shift+Z or Ctrl+Y makes the moves taken back again.</source>
        <translation>&lt;b&gt;Tipp&lt;/b&gt;: H markiert den perfekten Zug für dich und sagt, ob er gewinnt. &lt;b&gt;Rückgängig&lt;/b&gt;: Strg+Z nimmt den letzten Zug zurück; gegen den Computer auch dessen Antwort und deinen Zug davor. &lt;b&gt;Wiederholen&lt;/b&gt;: Strg+Umschalt+Z oder Strg+Y macht die zurückgenommenen Züge erneut.</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Der Trainer</translation>
    </message>
    <message>
        <source>Every key of the game window:</source>
        <translation>Alle Tasten des Spielfensters:</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>NIM keeps a record of finished games: for each pairing, play type and level, the games played, won and lost, and apart from these the assisted games, in which a hint, undo or redo was used. Between two humans, Won and Lost are the wins of Human #1 and of Human #2. A game counts once, when its result first appears; a game left for a new one does not count. &lt;b&gt;S&lt;/b&gt; (or the board&apos;s menu) opens the Statistics window; its &lt;b&gt;Reset&lt;/b&gt; button clears the record after asking.</source>
        <translation>NIM führt eine Statistik der beendeten Spiele: für jede Paarung, Spielart und Stufe die gespielten, gewonnenen und verlorenen Spiele und getrennt davon die Spiele mit Hilfe, in denen Tipp, Rückgängig oder Wiederholen benutzt wurde. Zwischen zwei Menschen zeigen „Gewonnen“ und „Verloren“ die Siege von Mensch 1 und von Mensch 2. Ein Spiel zählt einmal, sobald sein Ergebnis zum ersten Mal erscheint; ein Spiel, das für ein neues abgebrochen wird, zählt nicht. &lt;b&gt;S&lt;/b&gt; (oder das Menü des Spielbretts) öffnet das Fenster „Statistik“; dessen Schaltfläche &lt;b&gt;Zurücksetzen&lt;/b&gt; löscht die Statistik nach einer Rückfrage.</translation>
    </message>
    <message>
        <source>What NIM remembers</source>
        <translation>Was NIM sich merkt</translation>
    </message>
    <message>
        <source>A record NIM cannot read (damaged, cut off, or written by another program or a newer NIM) is never deleted: it is kept beside, under the same name followed by &lt;tt&gt;.damaged-&lt;/tt&gt; and the date, and a new record starts. NIM says so once, on standard error and in the Statistics window. When the record cannot be saved (a folder that cannot be written), the game plays on and says so once. A setting NIM cannot read gives its default, and standard error names it.</source>
        <translation>Eine Statistik, die NIM nicht lesen kann (beschädigt, abgeschnitten oder von einem anderen Programm oder einem neueren NIM geschrieben), wird nie gelöscht: Sie bleibt daneben erhalten, unter demselben Namen mit angehängtem &lt;tt&gt;.damaged-&lt;/tt&gt; und dem Datum, und eine neue Statistik beginnt. NIM meldet das einmal, in der Standardfehlerausgabe und im Fenster „Statistik“. Lässt sich die Statistik nicht speichern (in einem Ordner ohne Schreibrecht), läuft das Spiel weiter und meldet das einmal. Eine Einstellung, die NIM nicht lesen kann, erhält ihren Standardwert, und die Standardfehlerausgabe nennt sie.</translation>
    </message>
    <message>
        <source>Unusual input</source>
        <translation>Ungewöhnliche Eingaben</translation>
    </message>
    <message>
        <source>A row count is a whole number, such as &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; or &lt;tt&gt;-3&lt;/tt&gt;, or a hexadecimal one such as &lt;tt&gt;$1F&lt;/tt&gt; or &lt;tt&gt;0x1F&lt;/tt&gt;. Any other text, an empty box included, counts as 8 tokens. A count of 0 or less leaves its row empty.</source>
        <translation>Die Anzahl einer Reihe ist eine ganze Zahl wie &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; oder &lt;tt&gt;-3&lt;/tt&gt; oder eine hexadezimale wie &lt;tt&gt;$1F&lt;/tt&gt; oder &lt;tt&gt;0x1F&lt;/tt&gt;. Jeder andere Text, auch ein leeres Feld, zählt als 8 Spielsteine. Eine Anzahl von 0 oder weniger lässt ihre Reihe leer.</translation>
    </message>
    <message>
        <source>A row holds at most 30 tokens, whatever its count says; the setup grid keeps the text as you typed it.</source>
        <translation>Eine Reihe fasst höchstens 30 Spielsteine, gleich welche Anzahl dasteht; die Eingabefelder der Einrichtung behalten den Text so, wie du ihn eingegeben hast.</translation>
    </message>
    <message>
        <source>When every count is 0 or less, no game starts: the board says so, Take does nothing and the computer does not move.</source>
        <translation>Ist jede Anzahl 0 oder weniger, beginnt kein Spiel: Das Spielbrett meldet es, „Nehmen“ bewirkt nichts, und der Computer zieht nicht.</translation>
    </message>
    <message>
        <source>Take with no token marked is not a move: nothing happens and the turn does not pass. After the end of a game, Take does nothing.</source>
        <translation>„Nehmen“ ohne markierten Spielstein ist kein Zug: Nichts geschieht, und derselbe Spieler bleibt am Zug. Nach dem Ende eines Spiels bewirkt „Nehmen“ nichts.</translation>
    </message>
    <message>
        <source>Any new game (Restore game, New Game, a change of Players or Play type, a resize of the window) stops a computer move in progress; nothing of it reaches the new board.</source>
        <translation>Jedes neue Spiel („Spiel neu starten“, „Neues Spiel“, eine Änderung bei „Spieler“ oder „Spielart“, eine Größenänderung des Fensters) bricht einen laufenden Zug des Computers ab; nichts davon gelangt auf das neue Spielbrett.</translation>
    </message>
    <message>
        <source>The setup grid keeps what you typed however you close the setup: the next new game uses it.</source>
        <translation>Die Eingabefelder der Einrichtung behalten, was du eingegeben hast, gleich wie du die Einrichtung schließt: Das nächste neue Spiel verwendet es.</translation>
    </message>
    <message>
        <source>While the board setup is open, the game window waits: nothing you do to it counts, and a resize meanwhile starts one new game when the setup closes.</source>
        <translation>Solange die Einrichtung des Spielbretts offen ist, wartet das Spielfenster: Nichts, was du dort tust, zählt, und eine Größenänderung in dieser Zeit startet genau ein neues Spiel, sobald die Einrichtung geschlossen wird.</translation>
    </message>
    <message>
        <source>A very long count text (a large paste, say) is kept whole; beyond 1,000 characters it is edited around the cursor, and part of it cannot be selected.</source>
        <translation>Ein sehr langer Text in einem Anzahlfeld (etwa nach dem Einfügen von viel Text) bleibt vollständig erhalten; bei mehr als 1.000 Zeichen wird er um den Cursor herum bearbeitet, und ein Teil davon lässt sich nicht auswählen.</translation>
    </message>
    <message>
        <source>The window cannot be made smaller than its first size, so every control and token stays visible, unless the screen itself is smaller.</source>
        <translation>Das Fenster lässt sich nicht kleiner machen als seine Anfangsgröße, damit alle Bedienelemente und Spielsteine sichtbar bleiben – es sei denn, der Bildschirm selbst ist kleiner.</translation>
    </message>
    <message>
        <source>About NIM</source>
        <translation>Über NIM</translation>
    </message>
    <message>
        <source>NIM, version %1, made by the NIM developers.</source>
        <translation>NIM, Version %1, von den NIM-Entwicklern.</translation>
    </message>
    <message>
        <source>NIM is free software under the MIT License: you may use, copy, change and share it; it comes without any warranty.</source>
        <translation>NIM ist freie Software unter der MIT-Lizenz: Du darfst es benutzen, kopieren, verändern und weitergeben; es kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Report a problem at %1.</source>
        <translation>Probleme kannst du unter %1 melden.</translation>
    </message>
    <message>
        <source>Five rows of round tokens lie on the board. The players take turns; a turn takes one or more tokens from a single row.</source>
        <translation>Auf dem Spielbrett liegen fünf Reihen runder Spielsteine. Die Spieler ziehen abwechselnd; ein Zug nimmt einen oder mehrere Spielsteine aus einer einzigen Reihe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;C&lt;/b&gt; opens the coach beside the game, and closes it again. It teaches the position of the player to move the way it is worked out by hand: a table of the rows in binary, one column per place value (16, 8, 4, 2, 1), and the nim-sum below them; the odd columns, those with an odd number of ones, are printed bold and tinted. A position is won exactly when some move makes every column even: the coach lists every such move and shows, for each, how its row changes in binary. With &lt;b&gt;Last token taker loses&lt;/b&gt;, once no more than one row holds two or more tokens, the winning move leaves an odd number of rows with one token instead. It also says how many more moves the game lasts when the winner ends it as fast as possible.</source>
        <translation>&lt;b&gt;C&lt;/b&gt; öffnet den Trainer neben dem Spiel und schließt ihn wieder. Er erklärt die Stellung des Spielers am Zug so, wie man sie von Hand ausrechnet: eine Tabelle der Reihen im Binärsystem, eine Spalte je Stellenwert (16, 8, 4, 2, 1), und darunter die Nim-Summe; die ungeraden Spalten, die mit einer ungeraden Zahl von Einsen, sind fett gedruckt und eingefärbt. Eine Stellung ist genau dann gewonnen, wenn ein Zug jede Spalte gerade macht: Der Trainer nennt jeden solchen Zug und zeigt für jeden, wie sich seine Reihe im Binärsystem ändert. Bei &lt;b&gt;Letzter Spielstein verliert&lt;/b&gt; lässt der Gewinnzug stattdessen eine ungerade Zahl von Reihen mit einem Stein übrig, sobald höchstens noch eine Reihe zwei oder mehr Steine hat. Er sagt auch, wie viele Züge das Spiel noch dauert, wenn der Gewinner es so schnell wie möglich beendet.</translation>
    </message>
    <message>
        <source>The coach judges every move: the one your marked tokens would make, before you press Take, and the last move made, by either player, as a winning move, a mistake (with the move that would have won) or a move in a position where no move wins. After a game&apos;s end it reviews every move, names the first mistake and offers to try again from the position before it. Check &lt;b&gt;Show winning moves on the board&lt;/b&gt; to see the tokens each winning move takes framed by a square on your turn. While the coach is open, a screen reader hears the judgment of each move before the turn, the judgment of the marked tokens, and the verdict for a human to move at the end of each move&apos;s announcement.</source>
        <translation>Der Trainer beurteilt jeden Zug: den, den deine markierten Steine machen würden, bevor du auf Nehmen drückst, und den letzten Zug, gleich von welchem Spieler, als Gewinnzug, als Fehler (mit dem Zug, der gewonnen hätte) oder als Zug in einer Stellung, in der kein Zug gewinnt. Nach dem Ende eines Spiels geht er jeden Zug durch, nennt den ersten Fehler und bietet an, es ab der Stellung davor noch einmal zu versuchen. Kreuze &lt;b&gt;Gewinnzüge auf dem Spielbrett zeigen&lt;/b&gt; an, um die Steine jedes Gewinnzugs auf deinem Zug von einem Quadrat umrahmt zu sehen. Solange der Trainer offen ist, hört ein Bildschirmleser das Urteil über jeden Zug vor dem nächsten Zug, das Urteil über die markierten Steine und am Ende jeder Zugansage das Urteil für einen Menschen am Zug.</translation>
    </message>
    <message>
        <source>How to win</source>
        <translation>So gewinnst du</translation>
    </message>
    <message>
        <source>Write each row&apos;s count of tokens in binary, the rows one under the other, so that each column holds the digits of one value. The nim-sum is 1 in every column that holds an odd number of ones, and 0 in the others. Make every column even: take tokens from one row so that the nim-sum becomes 0, and do it again after each move of the other player, until the last token is yours.</source>
        <translation>Schreibe die Anzahl der Spielsteine jeder Reihe in Binärschreibweise auf, die Reihen untereinander, sodass jede Spalte die Ziffern eines Stellenwerts enthält. Die Nim-Summe hat eine 1 in jeder Spalte, die eine ungerade Anzahl von Einsen enthält, und sonst eine 0. Mach jede Spalte gerade: Nimm so viele Spielsteine aus einer Reihe, dass die Nim-Summe 0 wird, und tu das nach jedem Zug des anderen Spielers wieder, bis der letzte Spielstein dir gehört.</translation>
    </message>
    <message>
        <source>With %1, play the same way until no more than one row holds two or more tokens; from then on, leave an odd number of rows with one token, so that the other player has to take the last one.</source>
        <translation>Bei %1 spielst du genauso, bis höchstens noch eine Reihe zwei oder mehr Spielsteine hat; von da an lässt du eine ungerade Anzahl von Reihen mit je einem Spielstein übrig, sodass der andere Spieler den letzten nehmen muss.</translation>
    </message>
    <message>
        <source>The game&apos;s keys work in the help, coach and statistics windows too, except the keys these windows use themselves: there &lt;b&gt;Escape&lt;/b&gt; closes the window, and &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Return&lt;/b&gt; and &lt;b&gt;Enter&lt;/b&gt; act within it.</source>
        <translation>Die Tasten des Spiels wirken auch im Hilfe-, Trainer- und Statistikfenster, außer den Tasten, die diese Fenster selbst verwenden: Dort schließt &lt;b&gt;Esc&lt;/b&gt; das Fenster, und &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Leertaste&lt;/b&gt;, &lt;b&gt;Eingabe&lt;/b&gt; und &lt;b&gt;Enter&lt;/b&gt; wirken innerhalb des Fensters.</translation>
    </message>
    <message>
        <source>The computer plays at one of four levels: &lt;b&gt;Perfect&lt;/b&gt; (the default: it never errs), &lt;b&gt;Strong&lt;/b&gt;, &lt;b&gt;Fair&lt;/b&gt; and &lt;b&gt;Beginner&lt;/b&gt;. At each of its moves Strong plays the perfect move 85 times in 100, Fair 60 and Beginner 30; otherwise it makes a move drawn at random from all the moves allowed. &lt;b&gt;L&lt;/b&gt; chooses the next level and &lt;b&gt;Shift+L&lt;/b&gt; the level before; in a game against the computer, a change of level starts a new game, while between two humans it waits for the next game against the computer. The board&apos;s menu chooses a level too, under &lt;b&gt;Computer strength&lt;/b&gt;. While the level is not Perfect, the status bar names it in a game against the computer, and a screen reader hears it as each such game starts. A hint always shows the perfect move, whatever the level.</source>
        <translation>Der Computer spielt auf einer von vier Stufen: &lt;b&gt;Perfekt&lt;/b&gt; (die Voreinstellung: Er macht nie einen Fehler), &lt;b&gt;Stark&lt;/b&gt;, &lt;b&gt;Mittel&lt;/b&gt; und &lt;b&gt;Anfänger&lt;/b&gt;. Bei jedem seiner Züge spielt „Stark“ in 85 von 100 Fällen den perfekten Zug, „Mittel“ in 60 und „Anfänger“ in 30; sonst macht er einen Zug, der zufällig aus allen erlaubten Zügen gezogen wird. &lt;b&gt;L&lt;/b&gt; wählt die nächste Stufe und &lt;b&gt;Umschalt+L&lt;/b&gt; die vorige; in einem Spiel gegen den Computer startet ein Wechsel der Stufe ein neues Spiel, zwischen zwei Menschen wartet er auf das nächste Spiel gegen den Computer. Auch im Menü des Spielbretts lässt sich eine Stufe wählen, unter &lt;b&gt;Spielstärke des Computers&lt;/b&gt;. Solange die Stufe nicht „Perfekt“ ist, nennt die Statusleiste sie in einem Spiel gegen den Computer, und ein Screenreader hört sie zu Beginn jedes solchen Spiels. Ein Tipp zeigt immer den perfekten Zug, gleich auf welcher Stufe.</translation>
    </message>
    <message>
        <source>Lessons and quiz</source>
        <translation>Lektionen und Quiz</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt; opens the lessons beside the game, and closes them again: chosen boards, from one row to a large board, first with %1, then with %2. Each lesson tells one idea (equal rows, groups of 1, 2 and 4, binary and the nim-sum, the end game of the losing play type) and its goal. %3 types its counts into the board setup, chooses %4 and its play type and starts the game: you move first, against the Perfect computer whatever the level chosen, which applies again from the next game that is not a lesson. While a lesson&apos;s game is on the board, the status bar names the lesson.</source>
        <translation>&lt;b&gt;P&lt;/b&gt; öffnet die Lektionen neben dem Spiel und schließt sie wieder: ausgewählte Spielbretter, von einer einzigen Reihe bis zu einem großen Brett, zuerst mit %1, dann mit %2. Jede Lektion erklärt einen Gedanken (gleiche Reihen, Gruppen von 1, 2 und 4, das Binärsystem und die Nim-Summe, das Endspiel der verlierenden Spielart) und ihr Ziel. %3 trägt ihre Anzahlen in die Brett-Einrichtung ein, wählt %4 und ihre Spielart und beginnt das Spiel: Du ziehst zuerst, gegen den perfekten Computer, welche Stufe auch gewählt ist; die gewählte Stufe gilt wieder ab dem nächsten Spiel, das keine Lektion ist. Solange das Spiel einer Lektion auf dem Brett steht, nennt die Statusleiste die Lektion.</translation>
    </message>
    <message>
        <source>A lesson is done when you win its game without a hint, undo or redo; the list then says so and the next lesson is selected. After a lost or helped game, %1 tries again. Any other new game ends the lesson.</source>
        <translation>Eine Lektion ist erledigt, wenn du ihr Spiel ohne Tipp, Rückgängig oder Wiederholen gewinnst; die Liste zeigt das dann an, und die nächste Lektion wird ausgewählt. Nach einem verlorenen Spiel oder einem mit Hilfe versucht es %1 noch einmal. Jedes andere neue Spiel beendet die Lektion.</translation>
    </message>
    <message>
        <source>%1 asks ten questions on boards drawn at random: can the player to move win? Answer with %2 or %3 (or the keys &lt;b&gt;Y&lt;/b&gt; and &lt;b&gt;N&lt;/b&gt;); the quiz says whether you were right and why, and %4 (or &lt;b&gt;Return&lt;/b&gt;) goes on. After the tenth, it shows your score and your best round. NIM keeps the lessons done and the best round.</source>
        <translation>%1 stellt zehn Fragen zu zufällig gezogenen Spielbrettern: Kann der Spieler am Zug gewinnen? Antworte mit %2 oder %3 (oder den Tasten &lt;b&gt;Y&lt;/b&gt; und &lt;b&gt;N&lt;/b&gt;); das Quiz sagt, ob du richtig lagst und warum, und %4 (oder &lt;b&gt;Eingabe&lt;/b&gt;) geht weiter. Nach der zehnten Frage zeigt es dein Ergebnis und deine beste Runde. NIM merkt sich die erledigten Lektionen und die beste Runde.</translation>
    </message>
    <message>
        <source>The record of games is kept in &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (under &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt; when it is set); the computer strength, whether the coach is open and shows the winning moves, the sizes and places of the help, coach and statistics windows, and the lessons done and the quiz&apos;s best round in &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (under &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). The pairing, the play type, the window&apos;s size and the board are not remembered: every start is the same.</source>
        <translation>Die Spielstatistik liegt in &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (unter &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt;, wenn es gesetzt ist); die Spielstärke des Computers, ob der Trainer offen ist und die Gewinnzüge zeigt, Größe und Lage der Fenster für Hilfe, Trainer und Statistik sowie die erledigten Lektionen und die beste Quizrunde in &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (unter &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). Paarung, Spielart, Fenstergröße und Spielbrett merkt NIM sich nicht: Jeder Start ist gleich.</translation>
    </message>
    <message>
        <source>The lessons window opens without taking the keyboard from the game. Go over to it as to any other window (with a click, or the desktop&apos;s key for the next window): the keyboard starts on the list, where the arrow keys choose a lesson; &lt;b&gt;Tab&lt;/b&gt; reaches %1, which &lt;b&gt;Space&lt;/b&gt; presses, and the keyboard goes back to the game as the lesson starts. &lt;b&gt;P&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; closes the window.</source>
        <translation>Das Fenster der Lektionen öffnet sich, ohne dem Spiel die Tastatur zu nehmen. Wechsle hinüber wie zu jedem anderen Fenster (mit einem Klick oder der Taste des Desktops für das nächste Fenster): Die Tastatur beginnt in der Liste, wo die Pfeiltasten eine Lektion wählen; &lt;b&gt;Tab&lt;/b&gt; führt zu %1, und die &lt;b&gt;Leertaste&lt;/b&gt; drückt es; sobald die Lektion beginnt, geht die Tastatur zum Spiel zurück. &lt;b&gt;P&lt;/b&gt; oder &lt;b&gt;Esc&lt;/b&gt; schließt das Fenster.</translation>
    </message>
    <message>
        <source>A right click on the board or the window&apos;s background, the &lt;b&gt;Menu&lt;/b&gt; key and &lt;b&gt;Shift+F10&lt;/b&gt; open a menu with New Game and Restore game; Hint, Undo, Redo, the coach and the lessons; the computer strength (a submenu of the levels, the one in play checked); and Statistics, Help and Quit, each with its key.</source>
        <translation>Ein Rechtsklick auf das Spielbrett oder den Fensterhintergrund, die &lt;b&gt;Menü&lt;/b&gt;-Taste und &lt;b&gt;Umschalt+F10&lt;/b&gt; öffnen ein Menü mit „Neues Spiel“ und „Spiel neu starten“; Tipp, Rückgängig, Wiederholen, dem Trainer und den Lektionen; der Spielstärke des Computers (einem Untermenü der Stufen, in dem die aktuelle abgehakt ist); sowie Statistik, Hilfe und Beenden, jeweils mit der zugehörigen Taste.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>NIM Help</source>
        <translation>NIM-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>No web browser could be opened. To report a problem, copy this address into one:</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Um ein Problem zu melden, kopieren Sie diese Adresse in einen Browser:</translation>
    </message>
    <message>
        <source>Address for reports</source>
        <translation>Adresse für Fehlermeldungen</translation>
    </message>
    <message>
        <source>How to win, the rules of NIM, how to play by mouse and keyboard, every key, and about NIM</source>
        <translation>So gewinnst du, die Regeln von NIM, das Spielen mit Maus und Tastatur, alle Tasten und Informationen über NIM</translation>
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
        <translation>1 bis 5</translation>
    </message>
    <message>
        <source>Mark one more token of that row: the rightmost one not yet marked.</source>
        <translation>Einen weiteren Spielstein dieser Reihe markieren: den am weitesten rechts liegenden, der noch nicht markiert ist.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Unmark the token marked last.</source>
        <translation>Die Markierung des zuletzt markierten Spielsteins aufheben.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Unmark every token.</source>
        <translation>Alle Markierungen aufheben.</translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation>Eingabe, Enter</translation>
    </message>
    <message>
        <source>Press the button that has the keyboard focus (Take, New Game or Restore game).</source>
        <translation>Die Schaltfläche drücken, die den Tastaturfokus hat („Nehmen“, „Neues Spiel“ oder „Spiel neu starten“).</translation>
    </message>
    <message>
        <source>T, Ctrl+Return, Ctrl+Enter</source>
        <translation>T, Strg+Eingabe, Strg+Enter</translation>
    </message>
    <message>
        <source>Take the marked tokens, wherever the keyboard focus is.</source>
        <translation>Die markierten Spielsteine nehmen, ganz gleich, wo der Tastaturfokus ist.</translation>
    </message>
    <message>
        <source>H, Ctrl+H</source>
        <translation>H, Strg+H</translation>
    </message>
    <message>
        <source>Hint: mark the perfect move, and say whether it wins.</source>
        <translation>Tipp: den perfekten Zug markieren und sagen, ob er gewinnt.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, its reply and your move before it.</source>
        <translation>Rückgängig: den letzten Zug zurücknehmen; gegen den Computer dessen Antwort und deinen Zug davor.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Strg+Umschalt+Z, Strg+Y</translation>
    </message>
    <message>
        <source>Make again the moves taken back, in order.</source>
        <translation>Wiederholen: die zurückgenommenen Züge nacheinander erneut machen.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>New Game: set up a board and start on it.</source>
        <translation>Neues Spiel: ein Spielbrett einrichten und darauf beginnen.</translation>
    </message>
    <message>
        <source>Ctrl+R, F5</source>
        <translation>Strg+R, F5</translation>
    </message>
    <message>
        <source>Restore game: start again on the board last set up.</source>
        <translation>Spiel neu starten: mit dem zuletzt eingerichteten Spielbrett neu beginnen.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Open or close the coach: why the position is won or lost, and which moves win.</source>
        <translation>Den Trainer öffnen oder schließen: warum die Stellung gewonnen oder verloren ist und welche Züge gewinnen.</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menü, Umschalt+F10</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open the help window.</source>
        <translation>Das Hilfefenster öffnen.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Shift+L</source>
        <translation>Umschalt+L</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Open the statistics of the games played.</source>
        <translation>Die Statistik der gespielten Spiele öffnen.</translation>
    </message>
    <message>
        <source>Ctrl+Q, Ctrl+W</source>
        <translation>Strg+Q, Strg+W</translation>
    </message>
    <message>
        <source>Quit NIM.</source>
        <translation>NIM beenden.</translation>
    </message>
    <message>
        <source>Computer strength: the next level (Perfect, Strong, Fair, Beginner, then Perfect again); against the computer, a new game starts.</source>
        <translation>Spielstärke des Computers: die nächste Stufe (Perfekt, Stark, Mittel, Anfänger, dann wieder Perfekt); gegen den Computer beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Computer strength: the level before; against the computer, a new game starts.</source>
        <translation>Spielstärke des Computers: die vorige Stufe; gegen den Computer beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Open or close the lessons: boards to win against the perfect computer, and a quiz.</source>
        <translation>Die Lektionen öffnen oder schließen: Spielbretter, die gegen den perfekten Computer zu gewinnen sind, und ein Quiz.</translation>
    </message>
    <message>
        <source>Open the board&apos;s context menu: New Game, Restore game, Hint, Undo, Redo, Coach, Lessons, Computer strength, Statistics, Help and Quit.</source>
        <translation>Das Kontextmenü des Spielbretts öffnen: Neues Spiel, Spiel neu starten, Tipp, Rückgängig, Wiederholen, Trainer, Lektionen, Spielstärke des Computers, Statistik, Hilfe und Beenden.</translation>
    </message>
</context>
<context>
    <name>TLessonTexts</name>
    <message>
        <source>One row</source>
        <translation>Eine Reihe</translation>
    </message>
    <message>
        <source>A single row of 6 tokens, and whoever takes the last token wins. A move takes one or more tokens from one row, and it may take the whole row. So the game is yours in one move: take 6 from row 3.</source>
        <translation>Eine einzige Reihe mit 6 Spielsteinen, und wer den letzten Spielstein nimmt, gewinnt. Ein Zug nimmt einen oder mehrere Spielsteine aus einer Reihe, und er darf die ganze Reihe nehmen. Das Spiel gehört also mit einem Zug dir: Nimm 6 aus Reihe 3.</translation>
    </message>
    <message>
        <source>Two rows</source>
        <translation>Zwei Reihen</translation>
    </message>
    <message>
        <source>Two equal rows are lost for the player to move: whatever the other player takes from one row, you take as many from the other, and the last token is yours. Here the rows hold 5 and 3 tokens, so make them equal: take 2 from row 1. Then copy every move of the computer in the other row.</source>
        <translation>Zwei gleiche Reihen sind für den Spieler am Zug verloren: Was der andere Spieler aus einer Reihe nimmt, nimmst du ebenso viel aus der anderen, und der letzte Spielstein gehört dir. Hier haben die Reihen 5 und 3 Spielsteine, also mach sie gleich: Nimm 2 aus Reihe 1. Dann ahme jeden Zug des Computers in der anderen Reihe nach.</translation>
    </message>
    <message>
        <source>Three rows</source>
        <translation>Drei Reihen</translation>
    </message>
    <message>
        <source>Rows of 1, 2 and 3 tokens are lost for the player to move: every move there lets the other player leave two equal rows and nothing else. So make 1, 2 and 3: take 2 from row 3. Then answer the computer by leaving two equal rows, and copy its moves from there.</source>
        <translation>Reihen mit 1, 2 und 3 Spielsteinen sind für den Spieler am Zug verloren: Nach jedem Zug dort kann der andere Spieler zwei gleiche Reihen und sonst nichts übrig lassen. Mach also 1, 2 und 3: Nimm 2 aus Reihe 3. Dann antworte dem Computer, indem du zwei gleiche Reihen übrig lässt, und ahme von da an seine Züge nach.</translation>
    </message>
    <message>
        <source>Groups of 1, 2 and 4</source>
        <translation>Gruppen von 1, 2 und 4</translation>
    </message>
    <message>
        <source>Every row is a sum of groups of 4, 2 and 1 tokens: 7 is 4 + 2 + 1, 5 is 4 + 1 and 3 is 2 + 1. Two groups of the same size cancel each other out, and a position where every size comes an even number of times is lost for the player to move. Here the 4s and the 2s come in pairs, but there are three 1s. Take a single token from any row to pair them: take 1 from row 1, 2 or 3.</source>
        <translation>Jede Reihe ist eine Summe aus Gruppen von 4, 2 und 1 Spielsteinen: 7 ist 4 + 2 + 1, 5 ist 4 + 1 und 3 ist 2 + 1. Zwei Gruppen gleicher Größe heben einander auf, und eine Stellung, in der jede Größe eine gerade Anzahl von Malen vorkommt, ist für den Spieler am Zug verloren. Hier kommen die Vierer und die Zweier paarweise vor, aber es gibt drei Einser. Nimm einen einzelnen Spielstein aus irgendeiner Reihe, um sie zu Paaren zu machen: Nimm 1 aus Reihe 1, 2 oder 3.</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binärsystem</translation>
    </message>
    <message>
        <source>The groups are the digits of a row&apos;s size in binary, as the coach writes them: 6 is 00110, a 4 and a 2. The nim-sum has a 1 in each column that holds an odd number of 1s; here it is 00111. A nim-sum of 0, every column even, is lost for the player to move. Find a move that makes every column even; the coach beside the board shows the rows and their nim-sum after every move.</source>
        <translation>Die Gruppen sind die Ziffern der Größe einer Reihe im Binärsystem, so wie der Trainer sie schreibt: 6 ist 00110, eine 4 und eine 2. Die Nim-Summe hat eine 1 in jeder Spalte, die eine ungerade Anzahl von Einsen enthält; hier ist sie 00111. Eine Nim-Summe von 0, jede Spalte gerade, ist für den Spieler am Zug verloren. Finde einen Zug, der jede Spalte gerade macht; der Trainer neben dem Spielbrett zeigt nach jedem Zug die Reihen und ihre Nim-Summe.</translation>
    </message>
    <message>
        <source>The leftmost odd column</source>
        <translation>Die linke ungerade Spalte</translation>
    </message>
    <message>
        <source>When several columns are odd, look at the leftmost of them: the row to take from must have a 1 there. Here the nim-sum is 01111, and only row 1 (9, 01001) has a 1 in the column of 8, so exactly one move wins. Row 1 must become 00110, which is 6: take 3 from row 1.</source>
        <translation>Wenn mehrere Spalten ungerade sind, sieh dir die am weitesten links an: Die Reihe, aus der du nimmst, muss dort eine 1 haben. Hier ist die Nim-Summe 01111, und nur Reihe 1 (9, 01001) hat eine 1 in der Spalte der 8, also gewinnt genau ein Zug. Reihe 1 muss 00110 werden, also 6: Nimm 3 aus Reihe 1.</translation>
    </message>
    <message>
        <source>Five rows</source>
        <translation>Fünf Reihen</translation>
    </message>
    <message>
        <source>Five rows are played the same way: write each row in binary and make every column even. On 3, 4, 5, 6 and 7 the nim-sum is 00011, and its leftmost 1 is in the column of 2. Three rows have a 1 there, and each gives one winning move: take 3 from row 1, 1 from row 4 or 3 from row 5.</source>
        <translation>Fünf Reihen spielt man genauso: Schreib jede Reihe binär und mach jede Spalte gerade. Bei 3, 4, 5, 6 und 7 ist die Nim-Summe 00011, und ihre linke 1 steht in der Spalte der 2. Drei Reihen haben dort eine 1, und jede ergibt einen Gewinnzug: Nimm 3 aus Reihe 1, 1 aus Reihe 4 oder 3 aus Reihe 5.</translation>
    </message>
    <message>
        <source>A large board</source>
        <translation>Ein großes Spielbrett</translation>
    </message>
    <message>
        <source>Rows of up to 30 tokens need five binary digits (30 is 11110), and the rule stays the same: after each of your moves the nim-sum must be 0. The game is long and the computer does not err, so check the columns before every move. The coach (C) shows them whenever you want.</source>
        <translation>Reihen mit bis zu 30 Spielsteinen brauchen fünf Binärziffern (30 ist 11110), und die Regel bleibt dieselbe: Nach jedem deiner Züge muss die Nim-Summe 0 sein. Das Spiel ist lang und der Computer irrt sich nicht, also prüfe die Spalten vor jedem Zug. Der Trainer (C) zeigt sie dir, wann immer du willst.</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Letzter Spielstein verliert</translation>
    </message>
    <message>
        <source>Now whoever takes the last token loses. While two or more rows hold two or more tokens, nothing changes: leave a nim-sum of 0, here by taking 2 from row 1. Only at the end does the play change: once only one row holds two or more tokens, leave an odd number of rows with one token. The next lessons show that end game.</source>
        <translation>Jetzt verliert, wer den letzten Spielstein nimmt. Solange zwei oder mehr Reihen zwei oder mehr Spielsteine haben, ändert sich nichts: Lass eine Nim-Summe von 0 übrig, hier indem du 2 aus Reihe 1 nimmst. Erst am Ende ändert sich das Spiel: Sobald nur noch eine Reihe zwei oder mehr Spielsteine hat, lass eine ungerade Anzahl von Reihen mit je einem Spielstein übrig. Die nächsten Lektionen zeigen dieses Endspiel.</translation>
    </message>
    <message>
        <source>The end game</source>
        <translation>Das Endspiel</translation>
    </message>
    <message>
        <source>When at most one row holds two or more tokens, the nim-sum no longer decides: count the rows with one token instead. Leave an odd number of them and nothing else, and the computer will have to take the last token. Here take 5 from row 4 to leave three single tokens; taking all 6, as the nim-sum would, leaves two and loses.</source>
        <translation>Wenn höchstens eine Reihe zwei oder mehr Spielsteine hat, entscheidet die Nim-Summe nicht mehr: Zähle stattdessen die Reihen mit einem Spielstein. Lass eine ungerade Anzahl davon und sonst nichts übrig, dann muss der Computer den letzten Spielstein nehmen. Nimm hier 5 aus Reihe 4, sodass drei einzelne Spielsteine bleiben; alle 6 zu nehmen, wie es die Nim-Summe täte, lässt zwei übrig und verliert.</translation>
    </message>
    <message>
        <source>Many single tokens</source>
        <translation>Viele einzelne Spielsteine</translation>
    </message>
    <message>
        <source>Rows of one token count in the nim-sum like any other: here the three single tokens give 00001, and rows 4 and 5 cancel out. So any move that takes one token leaves a nim-sum of 0 with two larger rows still on the board: take 1 from any row. When the computer leaves only one row of two or more tokens, count the single tokens and leave an odd number of them.</source>
        <translation>Reihen mit einem Spielstein zählen in der Nim-Summe wie jede andere: Hier ergeben die drei einzelnen Spielsteine 00001, und die Reihen 4 und 5 heben einander auf. Jeder Zug, der einen Spielstein nimmt, lässt also eine Nim-Summe von 0 mit zwei größeren Reihen auf dem Brett übrig: Nimm 1 aus irgendeiner Reihe. Wenn der Computer nur noch eine Reihe mit zwei oder mehr Spielsteinen übrig lässt, zähle die einzelnen Spielsteine und lass eine ungerade Anzahl davon übrig.</translation>
    </message>
    <message>
        <source>A large board, last taker loses</source>
        <translation>Ein großes Brett, der Letzte verliert</translation>
    </message>
    <message>
        <source>A large board where the last taker loses, against a computer that does not err. Play by the nim-sum while two or more rows hold two or more tokens, then count the rows with one token once only one larger row is left. The switch comes once, and playing on by the nim-sum there loses.</source>
        <translation>Ein großes Spielbrett, auf dem verliert, wer den letzten Spielstein nimmt, gegen einen Computer, der sich nicht irrt. Spiel nach der Nim-Summe, solange zwei oder mehr Reihen zwei oder mehr Spielsteine haben, und zähle dann die Reihen mit einem Spielstein, sobald nur noch eine größere Reihe übrig ist. Der Wechsel kommt einmal, und wer dort nach der Nim-Summe weiterspielt, verliert.</translation>
    </message>
    <message>
        <source>%1. %2, done</source>
        <translation>%1. %2, erledigt</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Lektion %1: %2</translation>
    </message>
    <message>
        <source> · Lesson %1</source>
        <translation> · Lektion %1</translation>
    </message>
    <message>
        <source>Lesson %1 done.</source>
        <translation>Lektion %1 erledigt.</translation>
    </message>
    <message>
        <source>Not yet: win without a hint or undo to finish the lesson.</source>
        <translation>Noch nicht: Gewinne ohne Tipp und ohne Rückgängig, um die Lektion abzuschließen.</translation>
    </message>
    <message>
        <source>Start lesson</source>
        <translation>Lektion starten</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
</context>
<context>
    <name>TLessonsWindow</name>
    <message>
        <source>NIM lessons</source>
        <translation>NIM-Lektionen</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Ten questions on boards drawn at random: can the player to move win?</source>
        <translation>Zehn Fragen zu zufällig gezogenen Spielbrettern: Kann der Spieler am Zug gewinnen?</translation>
    </message>
</context>
<context>
    <name>TQuizTexts</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Reihen: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can the player to move win?</source>
        <translation>Kann der Spieler am Zug gewinnen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>Nicht ganz.</translation>
    </message>
    <message>
        <source>Last token taker loses, and at most one row holds two or more tokens: the player to move wins by taking %1 from row %2, which leaves an odd number of rows with one token.</source>
        <translation>Der letzte Spielstein verliert, und höchstens eine Reihe hat zwei oder mehr Spielsteine: Der Spieler am Zug gewinnt, indem er %1 aus Reihe %2 nimmt, was eine ungerade Anzahl von Reihen mit einem Spielstein übrig lässt.</translation>
    </message>
    <message>
        <source>Last token taker loses, and no row holds two or more tokens: every move leaves an even number of rows with one token, and loses.</source>
        <translation>Der letzte Spielstein verliert, und keine Reihe hat zwei oder mehr Spielsteine: Jeder Zug lässt eine gerade Anzahl von Reihen mit einem Spielstein übrig und verliert.</translation>
    </message>
    <message>
        <source>The nim-sum is %1, not 0: the player to move wins by taking %2 from row %3.</source>
        <translation>Die Nim-Summe ist %1, nicht 0: Der Spieler am Zug gewinnt, indem er %2 aus Reihe %3 nimmt.</translation>
    </message>
    <message>
        <source>Every column is even: every move loses.</source>
        <translation>Jede Spalte ist gerade: Jeder Zug verliert.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 von %2 richtig.</translation>
    </message>
    <message>
        <source>Best: %1 of %2.</source>
        <translation>Bestes Ergebnis: %1 von %2.</translation>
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
        <translation>Gib für jede Reihe die
Anzahl der Spielsteine
ein (0 für eine leere
Reihe).

Oder klicke unten auf
„Zufallsbrett“.</translation>
    </message>
    <message>
        <source>Make a new NIM board</source>
        <translation>Neues NIM-Spielbrett einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Zufallsbrett</translation>
    </message>
    <message>
        <source>Close the dialog and keep these counts</source>
        <translation>Den Dialog schließen und diese Anzahlen übernehmen</translation>
    </message>
    <message>
        <source>Token counts</source>
        <translation>Anzahl der Spielsteine</translation>
    </message>
    <message>
        <source>The number of tokens of each row; 0 skips the row</source>
        <translation>Die Anzahl der Spielsteine jeder Reihe; 0 lässt die Reihe leer</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Fill in random token counts</source>
        <translation>Zufällige Anzahlen eintragen</translation>
    </message>
    <message>
        <source>Pile Nbr</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source># of tokens</source>
        <translation>Steine</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message numerus="yes">
        <source>%n game(s) played</source>
        <translation>
            <numerusform>%n Spiel gespielt</numerusform>
            <numerusform>%n Spiele gespielt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted game(s)</source>
        <translation>
            <numerusform>%n Spiel mit Hilfe</numerusform>
            <numerusform>%n Spiele mit Hilfe</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #1: %1</source>
        <translation>Mensch 1: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #1 won %n game(s)</source>
        <translation>
            <numerusform>Mensch 1 hat %n Spiel gewonnen</numerusform>
            <numerusform>Mensch 1 hat %n Spiele gewonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #2: %1</source>
        <translation>Mensch 2: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #2 won %n game(s)</source>
        <translation>
            <numerusform>Mensch 2 hat %n Spiel gewonnen</numerusform>
            <numerusform>Mensch 2 hat %n Spiele gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>won %n game(s)</source>
        <translation>
            <numerusform>%n Spiel gewonnen</numerusform>
            <numerusform>%n Spiele gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n game(s)</source>
        <translation>
            <numerusform>%n Spiel verloren</numerusform>
            <numerusform>%n Spiele verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>A row for each pairing, play type and computer strength. Assisted games, in which a hint, undo or redo was used, are counted apart from the wins and losses.</source>
        <translation>Eine Zeile für jede Paarung, Spielart und Spielstärke des Computers. Spiele mit Hilfe, in denen Tipp, Rückgängig oder Wiederholen benutzt wurde, werden getrennt von Siegen und Niederlagen gezählt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear the record of games, after asking</source>
        <translation>Die Spielstatistik nach einer Rückfrage löschen</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Noch keine Spiele beendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) finished.</source>
        <translation>
            <numerusform>%n Spiel beendet.</numerusform>
            <numerusform>%n Spiele beendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Clear the record of every game played? This cannot be undone.</source>
        <translation>Die Statistik aller gespielten Spiele löschen? Das lässt sich nicht rückgängig machen.</translation>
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
            <numerusform>%1… und %Ln weiteres Zeichen</numerusform>
            <numerusform>%1… und %Ln weitere Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiterer</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read; the defaults are used, and changes are not saved</source>
        <translation>%1 lässt sich nicht lesen; es gelten die Standardwerte, und Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read, and it cannot be moved aside; the defaults are used, and changes are not saved</source>
        <translation>%1 ist keine Einstellungsdatei, die NIM lesen kann, und lässt sich nicht beiseitelegen; es gelten die Standardwerte, und Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read; it is kept as %2, and the defaults are used</source>
        <translation>%1 ist keine Einstellungsdatei, die NIM lesen kann; sie wird als %2 aufbewahrt, und es gelten die Standardwerte</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) could not be read (%1); their default(s) are used</source>
        <translation>
            <numerusform>%n Einstellung ließ sich nicht lesen (%1); für sie gilt der Standardwert</numerusform>
            <numerusform>%n Einstellungen ließen sich nicht lesen (%1); für sie gelten die Standardwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown key(s) left as they are (%1)</source>
        <translation>
            <numerusform>%n unbekannter Schlüssel bleibt, wie er ist (%1)</numerusform>
            <numerusform>%n unbekannte Schlüssel bleiben, wie sie sind (%1)</numerusform>
        </translation>
    </message>
</context>
</TS>
