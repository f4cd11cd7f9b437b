<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 unset</source>
        <translation>%1 non définie</translation>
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
        <translation>Utilisation&#xa0;: %1 [OPTION]...
Jouez au Nim dans une fenêtre, contre un ami ou contre l’ordinateur.

  -h, --help     afficher cette aide et quitter
      --version  afficher le nom et la version et quitter

Les options propres à Qt fonctionnent comme dans tout programme Qt, entre autres
-platform NOM, -display AFFICHAGE, -style STYLE, -stylesheet FICHIER, -reverse
et -qwindowgeometry GÉOMÉTRIE. Dans le jeu, F1 ouvre la fenêtre d’aide avec les
règles et toutes les touches.

Signalez un problème à l’adresse %2
</translation>
    </message>
    <message>
        <source>%1 (NIM) %2</source>
        <translation>%1 (NIM) %2</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1&#xa0;: option inconnue %2 (voir «&#xa0;%1 --help&#xa0;»)</translation>
    </message>
    <message>
        <source>%1: option %2 needs an argument (see &apos;%1 --help&apos;)</source>
        <translation>%1&#xa0;: l’option %2 demande un argument (voir «&#xa0;%1 --help&#xa0;»)</translation>
    </message>
    <message>
        <source>%1: unexpected argument %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1&#xa0;: argument inattendu %2 (voir «&#xa0;%1 --help&#xa0;»)</translation>
    </message>
    <message>
        <source>%1: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); start NIM from a desktop session.</source>
        <translation>%1&#xa0;: aucun affichage disponible (DISPLAY, WAYLAND_DISPLAY et QT_QPA_PLATFORM ne sont pas définies)&#xa0;; lancez NIM depuis une session de bureau.</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); check these settings or start NIM from a desktop session.</source>
        <translation>%1&#xa0;: impossible d’ouvrir l’affichage (%2)&#xa0;; vérifiez ces réglages ou lancez NIM depuis une session de bureau.</translation>
    </message>
    <message>
        <source>%1: the platform plugin %2 could not be loaded (available platforms: %3); choose one with -platform or QT_QPA_PLATFORM.</source>
        <translation>%1&#xa0;: le module de plateforme %2 n’a pas pu être chargé (plateformes disponibles&#xa0;: %3)&#xa0;; choisissez-en une avec -platform ou QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <translation>%1&#xa0;: erreur d’écriture&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ComputerStrength</name>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n token(s) left</source>
        <translation>
            <numerusform>%n jeton restant</numerusform>
            <numerusform>%n jetons restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) on the board</source>
        <translation>
            <numerusform>%n jeton sur le plateau</numerusform>
            <numerusform>%n jetons sur le plateau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) marked in row %1</source>
        <translation>
            <numerusform>%n jeton marqué dans la rangée %1</numerusform>
            <numerusform>%n jetons marqués dans la rangée %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No tokens marked</source>
        <translation>Aucun jeton marqué</translation>
    </message>
</context>
<context>
    <name>TBinaryTable</name>
    <message>
        <source>The rows in binary</source>
        <translation>Les rangées en binaire</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rangée</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>Nim-sum</source>
        <translation>Somme de Nim</translation>
    </message>
    <message>
        <source>odd column</source>
        <translation>colonne impaire</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Row %1, token %2, selected</source>
        <translation>Rangée %1, jeton %2, sélectionné</translation>
    </message>
    <message>
        <source>Row %1, token %2</source>
        <translation>Rangée %1, jeton %2</translation>
    </message>
</context>
<context>
    <name>TBoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Force de l’ordinateur</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
</context>
<context>
    <name>TCoachTexts</name>
    <message>
        <source>take %1 from row %2</source>
        <translation>prendre %1 dans la rangée %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>%1 can win. Winning moves: %2.</source>
        <translation>%1 peut gagner. Coups gagnants&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>With perfect play the game ends in %n more move(s).</source>
        <translation>
            <numerusform>Avec un jeu parfait, la partie se termine dans %n coup.</numerusform>
            <numerusform>Avec un jeu parfait, la partie se termine dans %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation>L’ordinateur joue.</translation>
    </message>
    <message>
        <source>%1 can win: %2.</source>
        <translation>%1 peut gagner&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play.</source>
        <translation>%1 ne peut pas gagner contre un jeu parfait.</translation>
    </message>
    <message>
        <source>Every column is even.</source>
        <translation>Toutes les colonnes sont paires.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Odd column: %1.</source>
        <translation>Colonne impaire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Odd columns: %1.</source>
        <translation>Colonnes impaires&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play: every move leaves the opponent a winning position.</source>
        <translation>%1 ne peut pas gagner contre un jeu parfait&#xa0;: chaque coup laisse à l’adversaire une position gagnante.</translation>
    </message>
    <message>
        <source>Every move leaves an even number of rows of one token.</source>
        <translation>Chaque coup laisse un nombre pair de rangées d’un jeton.</translation>
    </message>
    <message>
        <source>Every column is even: any move makes a column odd, and the opponent can make every column even again.</source>
        <translation>Toutes les colonnes sont paires&#xa0;: chaque coup rend une colonne impaire, et l’adversaire peut rendre toutes les colonnes paires à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>Take %1 from row %2: it leaves %n row(s) of one token, an odd number.</source>
        <translation>
            <numerusform>Prendre %1 dans la rangée %2&#xa0;: il reste %n rangée d’un jeton, un nombre impair.</numerusform>
            <numerusform>Prendre %1 dans la rangée %2&#xa0;: il reste %n rangées d’un jeton, un nombre impair.</numerusform>
        </translation>
    </message>
    <message>
        <source>Take %1 from row %2: %3 becomes %4, and every column is even.</source>
        <translation>Prendre %1 dans la rangée %2&#xa0;: %3 devient %4, et toutes les colonnes sont paires.</translation>
    </message>
    <message>
        <source>End game of &quot;Last token taker loses&quot;: the nim-sum no longer decides. Leave an odd number of rows with one token.</source>
        <translation>Fin de partie de «&#xa0;Qui prend le dernier perd&#xa0;»&#xa0;: la somme de Nim ne décide plus. Laissez un nombre impair de rangées d’un jeton.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move: it takes the last token.</source>
        <translation>Marqué&#xa0;: prendre %1 dans la rangée %2, un coup gagnant&#xa0;: il prend le dernier jeton.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move.</source>
        <translation>Marqué&#xa0;: prendre %1 dans la rangée %2, un coup gagnant.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: whoever takes the last token loses.</source>
        <translation>Marqué&#xa0;: prendre %1 dans la rangée %2, une erreur&#xa0;: qui prend le dernier jeton perd.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: %3 would win by taking %4 from row %5.</source>
        <translation>Marqué&#xa0;: prendre %1 dans la rangée %2, une erreur&#xa0;: %3 gagnerait en prenant %4 dans la rangée %5.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: whoever takes the last token loses.</source>
        <translation>Marqué&#xa0;: prendre %1 dans la rangée %2. Aucun coup ne gagne ici&#xa0;: qui prend le dernier jeton perd.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: %3 would win by taking %4 from row %5.</source>
        <translation>Marqué&#xa0;: prendre %1 dans la rangée %2. Aucun coup ne gagne ici&#xa0;: %3 gagnerait en prenant %4 dans la rangée %5.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a winning move.</source>
        <translation>Dernier coup&#xa0;: %1 a pris %2 dans la rangée %3, un coup gagnant.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a mistake: taking %4 from row %5 would have won.</source>
        <translation>Dernier coup&#xa0;: %1 a pris %2 dans la rangée %3, une erreur&#xa0;: prendre %4 dans la rangée %5 aurait gagné.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3. No move could win.</source>
        <translation>Dernier coup&#xa0;: %1 a pris %2 dans la rangée %3. Aucun coup ne pouvait gagner.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a winning move.</source>
        <translation>%1. %2 a pris %3 dans la rangée %4, un coup gagnant.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a mistake: taking %5 from row %6 would have won.</source>
        <translation>%1. %2 a pris %3 dans la rangée %4, une erreur&#xa0;: prendre %5 dans la rangée %6 aurait gagné.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4. No move could win.</source>
        <translation>%1. %2 a pris %3 dans la rangée %4. Aucun coup ne pouvait gagner.</translation>
    </message>
    <message>
        <source>First mistake: move %1, by %2.</source>
        <translation>Première erreur&#xa0;: coup %1, par %2.</translation>
    </message>
    <message>
        <source>No mistakes: the first position decided the game.</source>
        <translation>Aucune erreur&#xa0;: la position de départ a décidé de la partie.</translation>
    </message>
    <message>
        <source>Try again from move %1</source>
        <translation>Réessayer à partir du coup %1</translation>
    </message>
    <message>
        <source>A winning move.</source>
        <translation>Un coup gagnant.</translation>
    </message>
    <message>
        <source>A mistake: taking %1 from row %2 would have won.</source>
        <translation>Une erreur&#xa0;: prendre %1 dans la rangée %2 aurait gagné.</translation>
    </message>
    <message>
        <source>No move could win.</source>
        <translation>Aucun coup ne pouvait gagner.</translation>
    </message>
    <message>
        <source>%1: a winning move: it takes the last token.</source>
        <translation>%1&#xa0;: un coup gagnant&#xa0;: il prend le dernier jeton.</translation>
    </message>
    <message>
        <source>%1: a winning move.</source>
        <translation>%1&#xa0;: un coup gagnant.</translation>
    </message>
    <message>
        <source>%1: a mistake: %2 would win by taking %3 from row %4.</source>
        <translation>%1&#xa0;: une erreur&#xa0;: %2 gagnerait en prenant %3 dans la rangée %4.</translation>
    </message>
    <message>
        <source>%1: a mistake: whoever takes the last token loses.</source>
        <translation>%1&#xa0;: une erreur&#xa0;: qui prend le dernier jeton perd.</translation>
    </message>
    <message>
        <source>%1: no move wins here: %2 would win by taking %3 from row %4.</source>
        <translation>%1&#xa0;: aucun coup ne gagne ici&#xa0;: %2 gagnerait en prenant %3 dans la rangée %4.</translation>
    </message>
    <message>
        <source>%1: no move wins here: whoever takes the last token loses.</source>
        <translation>%1&#xa0;: aucun coup ne gagne ici&#xa0;: qui prend le dernier jeton perd.</translation>
    </message>
</context>
<context>
    <name>TCoachWindow</name>
    <message>
        <source>NIM coach</source>
        <translation>Entraîneur de NIM</translation>
    </message>
    <message>
        <source>Show winning moves on the board</source>
        <translation>Montrer les coups gagnants sur le plateau</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Bilan de la partie</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your turn</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>Click ( or click/shift-click) as many tokens as you desire in any single row.  Press Take button to finalize your move</source>
        <translation>Cliquez (ou Maj+clic) sur les jetons voulus d’une seule rangée. Appuyez sur Prendre pour valider votre coup.</translation>
    </message>
    <message>
        <source>Select tokens of one row on the board, then press Take</source>
        <translation>Sélectionnez des jetons d’une même rangée sur le plateau, puis appuyez sur Prendre</translation>
    </message>
    <message>
        <source>Take the selected tokens</source>
        <translation>Prendre les jetons sélectionnés</translation>
    </message>
    <message>
        <source>Set up a new board and start a game on it</source>
        <translation>Préparer un nouveau plateau et y commencer une partie</translation>
    </message>
    <message>
        <source>Whether the last token taker wins or loses</source>
        <translation>Si celui qui prend le dernier jeton gagne ou perd</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The rows of tokens; shows the result when a game ends. Keys: %1</source>
        <translation>Les rangées de jetons&#xa0;; affiche le résultat à la fin de la partie. Touches&#xa0;: %1</translation>
    </message>
    <message>
        <source>Who plays, in the order they move</source>
        <translation>Qui joue, dans l’ordre de jeu</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>The moves of this game</source>
        <translation>Les coups de cette partie</translation>
    </message>
    <message>
        <source>Start again on the board last set up</source>
        <translation>Recommencer sur le dernier plateau préparé</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source> · Computer: %1</source>
        <translation> · Ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Poignée de redimensionnement</translation>
    </message>
    <message>
        <source>Drag to change the window&apos;s size</source>
        <translation>Faites glisser pour changer la taille de la fenêtre</translation>
    </message>
    <message>
        <source>NIM, made by the NIM developers · %1: help and keys</source>
        <translation>NIM, créé par les développeurs de NIM · %1&#xa0;: aide et touches</translation>
    </message>
</context>
<context>
    <name>TGameRecord</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>another NIM holds its lock</source>
        <translation>un autre NIM en détient le verrou</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>son verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the unreadable file cannot be moved aside</source>
        <translation>le fichier illisible ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>The record of games in %1 could not be read (damaged, cut off, or from another program or a newer NIM); it is kept as %2, and a new record starts.</source>
        <translation>L’historique des parties dans %1 n’a pas pu être lu (endommagé, tronqué, ou venant d’un autre programme ou d’une version plus récente de NIM)&#xa0;; il est conservé sous le nom %2, et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>The record of games cannot be saved in %1 (%2); the game plays on without it.</source>
        <translation>L’historique des parties ne peut pas être enregistré dans %1 (%2)&#xa0;; le jeu continue sans lui.</translation>
    </message>
</context>
<context>
    <name>TGameTexts</name>
    <message>
        <source>Your turn %1</source>
        <translation>À jouer&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n token(s) from row %2</source>
        <translation>
            <numerusform>%1 prend %n jeton dans la rangée %2</numerusform>
            <numerusform>%1 prend %n jetons dans la rangée %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 gagne&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Hint: winning move, take %n token(s) from row %1</source>
        <translation>
            <numerusform>Indice&#xa0;: coup gagnant, prenez %n jeton dans la rangée %1</numerusform>
            <numerusform>Indice&#xa0;: coup gagnant, prenez %n jetons dans la rangée %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: no move wins against perfect play; marked: %n token(s) from row %1</source>
        <translation>
            <numerusform>Indice&#xa0;: aucun coup ne gagne contre un jeu parfait&#xa0;; marqué&#xa0;: %n jeton dans la rangée %1</numerusform>
            <numerusform>Indice&#xa0;: aucun coup ne gagne contre un jeu parfait&#xa0;; marqués&#xa0;: %n jetons dans la rangée %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Human #1</source>
        <translation>Humain 1</translation>
    </message>
    <message>
        <source>Human #2</source>
        <translation>Humain 2</translation>
    </message>
    <message>
        <source>Players (in play order)</source>
        <translation>Joueurs (ordre de jeu)</translation>
    </message>
    <message>
        <source>Play type</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Human 1 vs.  Human 2</source>
        <translation>Humain 1 contre Humain 2</translation>
    </message>
    <message>
        <source>Computer vs. Human</source>
        <translation>Ordinateur contre Humain</translation>
    </message>
    <message>
        <source>Human vs. Computer</source>
        <translation>Humain contre Ordinateur</translation>
    </message>
    <message>
        <source>Last token taker wins</source>
        <translation>Qui prend le dernier gagne</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Qui prend le dernier perd</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Computer wins again!</source>
        <translation>L’ordinateur gagne encore&#xa0;!</translation>
    </message>
    <message>
        <source>Human wins!</source>
        <translation>L’humain gagne&#xa0;!</translation>
    </message>
    <message>
        <source>No tokens: use New Game to set the counts</source>
        <translation>Aucun jeton&#xa0;: choisissez les nombres avec Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>THelpText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Les règles</translation>
    </message>
    <message>
        <source>%1 decides what the last token means:</source>
        <translation>%1 décide du sort de celui qui prend le dernier jeton&#xa0;:</translation>
    </message>
    <message>
        <source>whoever takes the last token wins.</source>
        <translation>celui qui prend le dernier jeton gagne.</translation>
    </message>
    <message>
        <source>whoever takes the last token loses.</source>
        <translation>celui qui prend le dernier jeton perd.</translation>
    </message>
    <message>
        <source>%1 chooses who plays:</source>
        <translation>%1 choisit qui joue&#xa0;:</translation>
    </message>
    <message>
        <source>two people take turns at the same computer.</source>
        <translation>deux personnes jouent à tour de rôle sur le même ordinateur.</translation>
    </message>
    <message>
        <source>you play the computer, and the computer opens every game.</source>
        <translation>vous jouez contre l’ordinateur, et l’ordinateur commence chaque partie.</translation>
    </message>
    <message>
        <source>you play the computer, and you open every game.</source>
        <translation>vous jouez contre l’ordinateur, et vous commencez chaque partie.</translation>
    </message>
    <message>
        <source>The computer plays perfectly unless a weaker level is chosen (see Computer strength below). It shows its move token by token, half a second each; the window stays usable meanwhile, but tokens and Take wait for your turn. The box above Take names the player to move, the move log lists every move, and the result stands on the board. A change of Players or Play type starts a new game.</source>
        <translation>L’ordinateur joue parfaitement, sauf si un niveau plus faible est choisi (voir Force de l’ordinateur plus bas). Il montre son coup jeton par jeton, une demi-seconde chacun&#xa0;; la fenêtre reste utilisable pendant ce temps, mais les jetons et Prendre attendent votre tour. Le cadre au-dessus de Prendre indique qui doit jouer, la liste des coups donne chaque coup, et le résultat s’affiche sur le plateau. Un changement de Joueurs ou de Type de partie lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Playing with the mouse</source>
        <translation>Jouer à la souris</translation>
    </message>
    <message>
        <source>Click the tokens you want to take: they turn silver, and a second click turns them blue again. Shift-click marks (or unmarks) every token from the last one you clicked without Shift up to this one. All marked tokens lie in one row: a click in another row drops the marks of the row before. Press %1 to take the marked tokens.</source>
        <translation>Cliquez sur les jetons que vous voulez prendre&#xa0;: ils deviennent argentés, et un second clic les rend de nouveau bleus. Maj+clic marque (ou démarque) tous les jetons depuis le dernier jeton cliqué sans Maj jusqu’à celui-ci. Les jetons marqués sont tous dans une même rangée&#xa0;: un clic dans une autre rangée efface les marques de la rangée précédente. Appuyez sur %1 pour prendre les jetons marqués.</translation>
    </message>
    <message>
        <source>%1 opens the board setup: type a count for each row, or press &lt;b&gt;Random Board&lt;/b&gt; (0 to 10 tokens a row), then OK. %2 starts again on the board last set up. Resizing the window also starts a new game.</source>
        <translation>%1 ouvre la préparation du plateau&#xa0;: tapez un nombre pour chaque rangée, ou appuyez sur &lt;b&gt;Au hasard&lt;/b&gt; (0 à 10 jetons par rangée), puis sur OK. %2 recommence sur le dernier plateau préparé. Redimensionner la fenêtre lance aussi une nouvelle partie.</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move the keyboard focus between Take, New Game, Play type, Players, the move log and Restore game. &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus. The &lt;b&gt;arrow keys&lt;/b&gt; choose within Players and Play type (which starts a new game) and move through the move log.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; et &lt;b&gt;Maj+Tab&lt;/b&gt; déplacent le focus clavier entre Prendre, Nouvelle partie, Type de partie, Joueurs, la liste des coups et Recommencer la partie. &lt;b&gt;Espace&lt;/b&gt; appuie sur le bouton qui a le focus. Les &lt;b&gt;touches fléchées&lt;/b&gt; choisissent dans Joueurs et Type de partie (ce qui lance une nouvelle partie) et parcourent la liste des coups.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;: H marks the perfect move in your place and says whether it wins. &lt;b&gt;Undo&lt;/b&gt;: Ctrl+Z takes back the last move; against the computer, it takes back the computer&apos;s reply and your move before it. &lt;b&gt;Redo&lt;/b&gt;: Ctrl+Shift+Z or Ctrl+Y makes the moves taken back again.</source>
        <translation>&lt;b&gt;Indice&lt;/b&gt;&#xa0;: H marque le coup parfait à votre place et indique s’il gagne. &lt;b&gt;Annuler&lt;/b&gt;&#xa0;: Ctrl+Z annule le dernier coup&#xa0;; contre l’ordinateur, il annule la réponse de l’ordinateur et votre coup qui la précède. &lt;b&gt;Rétablir&lt;/b&gt;&#xa0;: Ctrl+Maj+Z ou Ctrl+Y rejoue les coups annulés.</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>L’entraîneur</translation>
    </message>
    <message>
        <source>Every key of the game window:</source>
        <translation>Toutes les touches de la fenêtre de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Force de l’ordinateur</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>NIM keeps a record of finished games: for each pairing, play type and level, the games played, won and lost, and apart from these the assisted games, in which a hint, undo or redo was used. Between two humans, Won and Lost are the wins of Human #1 and of Human #2. A game counts once, when its result first appears; a game left for a new one does not count. &lt;b&gt;S&lt;/b&gt; (or the board&apos;s menu) opens the Statistics window; its &lt;b&gt;Reset&lt;/b&gt; button clears the record after asking.</source>
        <translation>NIM tient un historique des parties terminées&#xa0;: pour chaque choix de joueurs, type de partie et niveau, les parties jouées, gagnées et perdues, et à part les parties assistées, où un indice, une annulation ou un rétablissement a servi. Entre deux humains, Gagnées et Perdues sont les victoires d’Humain 1 et d’Humain 2. Une partie compte une seule fois, quand son résultat apparaît&#xa0;; une partie abandonnée pour une nouvelle ne compte pas. &lt;b&gt;S&lt;/b&gt; (ou le menu du plateau) ouvre la fenêtre Statistiques&#xa0;; son bouton &lt;b&gt;Réinitialiser&lt;/b&gt; efface l’historique après confirmation.</translation>
    </message>
    <message>
        <source>What NIM remembers</source>
        <translation>Ce que NIM retient</translation>
    </message>
    <message>
        <source>A record NIM cannot read (damaged, cut off, or written by another program or a newer NIM) is never deleted: it is kept beside, under the same name followed by &lt;tt&gt;.damaged-&lt;/tt&gt; and the date, and a new record starts. NIM says so once, on standard error and in the Statistics window. When the record cannot be saved (a folder that cannot be written), the game plays on and says so once. A setting NIM cannot read gives its default, and standard error names it.</source>
        <translation>Un historique que NIM ne peut pas lire (endommagé, tronqué, ou écrit par un autre programme ou par une version plus récente de NIM) n’est jamais supprimé&#xa0;: il est conservé à côté, sous le même nom suivi de &lt;tt&gt;.damaged-&lt;/tt&gt; et de la date, et un nouvel historique commence. NIM le signale une fois, sur la sortie d’erreur standard et dans la fenêtre Statistiques. Si l’historique ne peut pas être enregistré (dossier où l’écriture est impossible), le jeu continue et le signale une fois. Un réglage que NIM ne peut pas lire prend sa valeur par défaut, et la sortie d’erreur standard le nomme.</translation>
    </message>
    <message>
        <source>Unusual input</source>
        <translation>Saisies inhabituelles</translation>
    </message>
    <message>
        <source>A row count is a whole number, such as &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; or &lt;tt&gt;-3&lt;/tt&gt;, or a hexadecimal one such as &lt;tt&gt;$1F&lt;/tt&gt; or &lt;tt&gt;0x1F&lt;/tt&gt;. Any other text, an empty box included, counts as 8 tokens. A count of 0 or less leaves its row empty.</source>
        <translation>Le nombre de jetons d’une rangée est un nombre entier, comme &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; ou &lt;tt&gt;-3&lt;/tt&gt;, ou un nombre hexadécimal, comme &lt;tt&gt;$1F&lt;/tt&gt; ou &lt;tt&gt;0x1F&lt;/tt&gt;. Tout autre texte, case vide comprise, compte pour 8 jetons. Un nombre de 0 ou moins laisse sa rangée vide.</translation>
    </message>
    <message>
        <source>A row holds at most 30 tokens, whatever its count says; the setup grid keeps the text as you typed it.</source>
        <translation>Une rangée contient au plus 30 jetons, quel que soit son nombre&#xa0;; la grille de préparation garde le texte tel que vous l’avez tapé.</translation>
    </message>
    <message>
        <source>When every count is 0 or less, no game starts: the board says so, Take does nothing and the computer does not move.</source>
        <translation>Quand tous les nombres valent 0 ou moins, aucune partie ne commence&#xa0;: le plateau l’indique, Prendre ne fait rien et l’ordinateur ne joue pas.</translation>
    </message>
    <message>
        <source>Take with no token marked is not a move: nothing happens and the turn does not pass. After the end of a game, Take does nothing.</source>
        <translation>Prendre sans jeton marqué n’est pas un coup&#xa0;: rien ne se passe et le tour ne change pas de main. Après la fin d’une partie, Prendre ne fait rien.</translation>
    </message>
    <message>
        <source>Any new game (Restore game, New Game, a change of Players or Play type, a resize of the window) stops a computer move in progress; nothing of it reaches the new board.</source>
        <translation>Toute nouvelle partie (Recommencer la partie, Nouvelle partie, un changement de Joueurs ou de Type de partie, un redimensionnement de la fenêtre) interrompt un coup de l’ordinateur en cours&#xa0;; rien n’en parvient au nouveau plateau.</translation>
    </message>
    <message>
        <source>The setup grid keeps what you typed however you close the setup: the next new game uses it.</source>
        <translation>La grille de préparation garde ce que vous avez tapé, quelle que soit la façon dont vous fermez la préparation&#xa0;: la prochaine nouvelle partie l’utilise.</translation>
    </message>
    <message>
        <source>While the board setup is open, the game window waits: nothing you do to it counts, and a resize meanwhile starts one new game when the setup closes.</source>
        <translation>Tant que la préparation du plateau est ouverte, la fenêtre de jeu attend&#xa0;: rien de ce que vous y faites ne compte, et un redimensionnement entre-temps lance une seule nouvelle partie à la fermeture de la préparation.</translation>
    </message>
    <message>
        <source>A very long count text (a large paste, say) is kept whole; beyond 1,000 characters it is edited around the cursor, and part of it cannot be selected.</source>
        <translation>Un nombre saisi très long (un grand collage, par exemple) est gardé en entier&#xa0;; au-delà de 1&#xa0;000 caractères, il est modifié autour du curseur, et une partie ne peut pas en être sélectionnée.</translation>
    </message>
    <message>
        <source>The window cannot be made smaller than its first size, so every control and token stays visible, unless the screen itself is smaller.</source>
        <translation>La fenêtre ne peut pas devenir plus petite que sa taille initiale, pour que chaque commande et chaque jeton restent visibles, sauf si l’écran lui-même est plus petit.</translation>
    </message>
    <message>
        <source>About NIM</source>
        <translation>À propos de NIM</translation>
    </message>
    <message>
        <source>NIM, version %1, made by the NIM developers.</source>
        <translation>NIM, version %1, créé par les développeurs de NIM.</translation>
    </message>
    <message>
        <source>NIM is free software under the MIT License: you may use, copy, change and share it; it comes without any warranty.</source>
        <translation>NIM est un logiciel libre sous licence MIT&#xa0;: vous pouvez l’utiliser, le copier, le modifier et le partager&#xa0;; il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Report a problem at %1.</source>
        <translation>Signalez un problème à l’adresse %1.</translation>
    </message>
    <message>
        <source>Five rows of round tokens lie on the board. The players take turns; a turn takes one or more tokens from a single row.</source>
        <translation>Cinq rangées de jetons ronds sont posées sur le plateau. Les joueurs jouent à tour de rôle&#xa0;; à chaque tour, on prend un ou plusieurs jetons dans une seule rangée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;C&lt;/b&gt; opens the coach beside the game, and closes it again. It teaches the position of the player to move the way it is worked out by hand: a table of the rows in binary, one column per place value (16, 8, 4, 2, 1), and the nim-sum below them; the odd columns, those with an odd number of ones, are printed bold and tinted. A position is won exactly when some move makes every column even: the coach lists every such move and shows, for each, how its row changes in binary. With &lt;b&gt;Last token taker loses&lt;/b&gt;, once no more than one row holds two or more tokens, the winning move leaves an odd number of rows with one token instead. It also says how many more moves the game lasts when the winner ends it as fast as possible.</source>
        <translation>&lt;b&gt;C&lt;/b&gt; ouvre l’entraîneur à côté de la partie, et le referme. Il explique la position du joueur qui a le trait comme on la calcule à la main&#xa0;: un tableau des rangées en binaire, une colonne par valeur de position (16, 8, 4, 2, 1), et la somme de Nim en dessous&#xa0;; les colonnes impaires, celles qui ont un nombre impair de 1, sont en gras et colorées. Une position est gagnée exactement quand un coup rend toutes les colonnes paires&#xa0;: l’entraîneur donne chacun de ces coups et montre, pour chacun, comment sa rangée change en binaire. Avec &lt;b&gt;Qui prend le dernier perd&lt;/b&gt;, dès qu’au plus une rangée a deux jetons ou plus, le coup gagnant laisse plutôt un nombre impair de rangées d’un jeton. Il dit aussi combien de coups la partie dure encore quand le gagnant la termine au plus vite.</translation>
    </message>
    <message>
        <source>The coach judges every move: the one your marked tokens would make, before you press Take, and the last move made, by either player, as a winning move, a mistake (with the move that would have won) or a move in a position where no move wins. After a game&apos;s end it reviews every move, names the first mistake and offers to try again from the position before it. Check &lt;b&gt;Show winning moves on the board&lt;/b&gt; to see the tokens each winning move takes framed by a square on your turn. While the coach is open, a screen reader hears the judgment of each move before the turn, the judgment of the marked tokens, and the verdict for a human to move at the end of each move&apos;s announcement.</source>
        <translation>L’entraîneur juge chaque coup&#xa0;: celui que feraient vos jetons marqués, avant d’appuyer sur Prendre, et le dernier coup joué, par l’un ou l’autre joueur, comme un coup gagnant, une erreur (avec le coup qui aurait gagné) ou un coup dans une position où aucun coup ne gagne. À la fin d’une partie, il passe en revue chaque coup, nomme la première erreur et propose de réessayer depuis la position d’avant. Cochez &lt;b&gt;Montrer les coups gagnants sur le plateau&lt;/b&gt; pour voir, à votre tour, les jetons de chaque coup gagnant encadrés d’un carré. Tant que l’entraîneur est ouvert, un lecteur d’écran entend le jugement de chaque coup avant le tour, le jugement des jetons marqués, et le verdict pour un humain qui a le trait à la fin de l’annonce de chaque coup.</translation>
    </message>
    <message>
        <source>How to win</source>
        <translation>Comment gagner</translation>
    </message>
    <message>
        <source>Write each row&apos;s count of tokens in binary, the rows one under the other, so that each column holds the digits of one value. The nim-sum is 1 in every column that holds an odd number of ones, and 0 in the others. Make every column even: take tokens from one row so that the nim-sum becomes 0, and do it again after each move of the other player, until the last token is yours.</source>
        <translation>Écrivez en binaire le nombre de jetons de chaque rangée, les rangées l’une sous l’autre, de sorte que chaque colonne contienne les chiffres d’une même valeur. La somme de Nim vaut 1 dans chaque colonne qui contient un nombre impair de 1, et 0 dans les autres. Rendez chaque colonne paire&#xa0;: prenez des jetons dans une rangée de sorte que la somme de Nim devienne 0, et recommencez après chaque coup de l’autre joueur, jusqu’à ce que le dernier jeton soit pour vous.</translation>
    </message>
    <message>
        <source>With %1, play the same way until no more than one row holds two or more tokens; from then on, leave an odd number of rows with one token, so that the other player has to take the last one.</source>
        <translation>Avec %1, jouez de la même façon jusqu’à ce qu’au plus une rangée contienne deux jetons ou plus&#xa0;; à partir de là, laissez un nombre impair de rangées d’un seul jeton, pour que l’autre joueur doive prendre le dernier.</translation>
    </message>
    <message>
        <source>The game&apos;s keys work in the help, coach and statistics windows too, except the keys these windows use themselves: there &lt;b&gt;Escape&lt;/b&gt; closes the window, and &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Return&lt;/b&gt; and &lt;b&gt;Enter&lt;/b&gt; act within it.</source>
        <translation>Les touches du jeu fonctionnent aussi dans les fenêtres d’aide, de l’entraîneur et des statistiques, sauf les touches que ces fenêtres utilisent elles-mêmes&#xa0;: là, &lt;b&gt;Échap&lt;/b&gt; ferme la fenêtre, et &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Espace&lt;/b&gt;, &lt;b&gt;Entrée&lt;/b&gt; et &lt;b&gt;Entrée du pavé numérique&lt;/b&gt; agissent dans la fenêtre.</translation>
    </message>
    <message>
        <source>The computer plays at one of four levels: &lt;b&gt;Perfect&lt;/b&gt; (the default: it never errs), &lt;b&gt;Strong&lt;/b&gt;, &lt;b&gt;Fair&lt;/b&gt; and &lt;b&gt;Beginner&lt;/b&gt;. At each of its moves Strong plays the perfect move 85 times in 100, Fair 60 and Beginner 30; otherwise it makes a move drawn at random from all the moves allowed. &lt;b&gt;L&lt;/b&gt; chooses the next level and &lt;b&gt;Shift+L&lt;/b&gt; the level before; in a game against the computer, a change of level starts a new game, while between two humans it waits for the next game against the computer. The board&apos;s menu chooses a level too, under &lt;b&gt;Computer strength&lt;/b&gt;. While the level is not Perfect, the status bar names it in a game against the computer, and a screen reader hears it as each such game starts. A hint always shows the perfect move, whatever the level.</source>
        <translation>L’ordinateur joue à l’un des quatre niveaux&#xa0;: &lt;b&gt;Parfait&lt;/b&gt; (par défaut&#xa0;: il ne se trompe jamais), &lt;b&gt;Fort&lt;/b&gt;, &lt;b&gt;Moyen&lt;/b&gt; et &lt;b&gt;Débutant&lt;/b&gt;. À chacun de ses coups, Fort joue le coup parfait 85 fois sur 100, Moyen 60 et Débutant 30&#xa0;; sinon, il joue un coup tiré au hasard parmi tous les coups permis. &lt;b&gt;L&lt;/b&gt; choisit le niveau suivant et &lt;b&gt;Maj+L&lt;/b&gt; le niveau précédent&#xa0;; dans une partie contre l’ordinateur, un changement de niveau lance une nouvelle partie, tandis qu’entre deux humains il attend la prochaine partie contre l’ordinateur. Le menu du plateau permet aussi de choisir le niveau, sous &lt;b&gt;Force de l’ordinateur&lt;/b&gt;. Tant que le niveau n’est pas Parfait, la barre d’état l’indique dans une partie contre l’ordinateur, et un lecteur d’écran l’annonce au début de chacune de ces parties. Un indice montre toujours le coup parfait, quel que soit le niveau.</translation>
    </message>
    <message>
        <source>Lessons and quiz</source>
        <translation>Leçons et quiz</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt; opens the lessons beside the game, and closes them again: chosen boards, from one row to a large board, first with %1, then with %2. Each lesson tells one idea (equal rows, groups of 1, 2 and 4, binary and the nim-sum, the end game of the losing play type) and its goal. %3 types its counts into the board setup, chooses %4 and its play type and starts the game: you move first, against the Perfect computer whatever the level chosen, which applies again from the next game that is not a lesson. While a lesson&apos;s game is on the board, the status bar names the lesson.</source>
        <translation>&lt;b&gt;P&lt;/b&gt; ouvre les leçons à côté du jeu, et les referme&#xa0;: des plateaux choisis, d’une seule rangée jusqu’à un grand plateau, d’abord avec %1, puis avec %2. Chaque leçon présente une idée (les rangées égales, les groupes de 1, 2 et 4, le binaire et la somme de Nim, la fin de partie du type où l’on perd) et son but. %3 inscrit ses nombres dans la préparation du plateau, choisit %4 et son type de partie, puis lance la partie&#xa0;: vous jouez en premier, contre l’ordinateur Parfait quel que soit le niveau choisi, qui s’applique de nouveau dès la prochaine partie qui n’est pas une leçon. Tant que la partie d’une leçon est sur le plateau, la barre d’état nomme la leçon.</translation>
    </message>
    <message>
        <source>A lesson is done when you win its game without a hint, undo or redo; the list then says so and the next lesson is selected. After a lost or helped game, %1 tries again. Any other new game ends the lesson.</source>
        <translation>Une leçon est terminée quand vous gagnez sa partie sans indice, sans annuler ni rétablir&#xa0;; la liste l’indique alors et la leçon suivante est sélectionnée. Après une partie perdue ou aidée, %1 permet de réessayer. Toute autre nouvelle partie met fin à la leçon.</translation>
    </message>
    <message>
        <source>%1 asks ten questions on boards drawn at random: can the player to move win? Answer with %2 or %3 (or the keys &lt;b&gt;Y&lt;/b&gt; and &lt;b&gt;N&lt;/b&gt;); the quiz says whether you were right and why, and %4 (or &lt;b&gt;Return&lt;/b&gt;) goes on. After the tenth, it shows your score and your best round. NIM keeps the lessons done and the best round.</source>
        <translation>%1 pose dix questions sur des plateaux tirés au hasard&#xa0;: le joueur qui doit jouer peut-il gagner&#xa0;? Répondez par %2 ou %3 (ou les touches &lt;b&gt;Y&lt;/b&gt; et &lt;b&gt;N&lt;/b&gt;)&#xa0;; le quiz dit si vous avez vu juste et pourquoi, et %4 (ou &lt;b&gt;Entrée&lt;/b&gt;) passe à la suite. Après la dixième, il affiche votre score et votre meilleure série. NIM retient les leçons terminées et la meilleure série.</translation>
    </message>
    <message>
        <source>The record of games is kept in &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (under &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt; when it is set); the computer strength, whether the coach is open and shows the winning moves, the sizes and places of the help, coach and statistics windows, and the lessons done and the quiz&apos;s best round in &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (under &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). The pairing, the play type, the window&apos;s size and the board are not remembered: every start is the same.</source>
        <translation>L’historique des parties est conservé dans &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (sous &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt; si cette variable est définie)&#xa0;; la force de l’ordinateur, l’ouverture de l’entraîneur et l’affichage des coups gagnants, la taille et la position des fenêtres d’aide, de l’entraîneur et des statistiques, ainsi que les leçons terminées et la meilleure série du quiz, dans &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (sous &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). Le choix des joueurs, le type de partie, la taille de la fenêtre et le plateau ne sont pas retenus&#xa0;: chaque lancement est identique.</translation>
    </message>
    <message>
        <source>The lessons window opens without taking the keyboard from the game. Go over to it as to any other window (with a click, or the desktop&apos;s key for the next window): the keyboard starts on the list, where the arrow keys choose a lesson; &lt;b&gt;Tab&lt;/b&gt; reaches %1, which &lt;b&gt;Space&lt;/b&gt; presses, and the keyboard goes back to the game as the lesson starts. &lt;b&gt;P&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; closes the window.</source>
        <translation>La fenêtre des leçons s’ouvre sans prendre le clavier au jeu. Passez-y comme dans toute autre fenêtre (d’un clic, ou avec la touche du bureau pour la fenêtre suivante)&#xa0;: le clavier commence dans la liste, où les flèches choisissent une leçon&#xa0;; &lt;b&gt;Tab&lt;/b&gt; atteint %1, que l’on actionne avec &lt;b&gt;Espace&lt;/b&gt;, et le clavier revient au jeu quand la leçon commence. &lt;b&gt;P&lt;/b&gt; ou &lt;b&gt;Échap&lt;/b&gt; ferme la fenêtre.</translation>
    </message>
    <message>
        <source>A right click on the board or the window&apos;s background, the &lt;b&gt;Menu&lt;/b&gt; key and &lt;b&gt;Shift+F10&lt;/b&gt; open a menu with New Game and Restore game; Hint, Undo, Redo, the coach and the lessons; the computer strength (a submenu of the levels, the one in play checked); and Statistics, Help and Quit, each with its key.</source>
        <translation>Un clic droit sur le plateau ou sur le fond de la fenêtre, la touche &lt;b&gt;Menu&lt;/b&gt; et &lt;b&gt;Maj+F10&lt;/b&gt; ouvrent un menu avec Nouvelle partie et Recommencer la partie&#xa0;; Indice, Annuler, Rétablir, l’entraîneur et les leçons&#xa0;; la force de l’ordinateur (un sous-menu des niveaux, où celui en jeu est coché)&#xa0;; et Statistiques, Aide et Quitter, chacun avec sa touche.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>NIM Help</source>
        <translation>Aide de NIM</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>No web browser could be opened. To report a problem, copy this address into one:</source>
        <translation>Aucun navigateur web n’a pu être ouvert. Pour signaler un problème, copiez cette adresse dans un navigateur&#xa0;:</translation>
    </message>
    <message>
        <source>Address for reports</source>
        <translation>Adresse pour signaler un problème</translation>
    </message>
    <message>
        <source>How to win, the rules of NIM, how to play by mouse and keyboard, every key, and about NIM</source>
        <translation>Comment gagner, les règles de NIM, comment jouer à la souris et au clavier, toutes les touches, et à propos de NIM</translation>
    </message>
</context>
<context>
    <name>TKeyTable</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 à 5</translation>
    </message>
    <message>
        <source>Mark one more token of that row: the rightmost one not yet marked.</source>
        <translation>Marquer un jeton de plus dans cette rangée&#xa0;: le plus à droite qui n’est pas encore marqué.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Unmark the token marked last.</source>
        <translation>Démarquer le dernier jeton marqué.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Unmark every token.</source>
        <translation>Démarquer tous les jetons.</translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation>Entrée, Entrée du pavé numérique</translation>
    </message>
    <message>
        <source>Press the button that has the keyboard focus (Take, New Game or Restore game).</source>
        <translation>Appuyer sur le bouton qui a le focus clavier (Prendre, Nouvelle partie ou Recommencer la partie).</translation>
    </message>
    <message>
        <source>T, Ctrl+Return, Ctrl+Enter</source>
        <translation>T, Ctrl+Entrée, Ctrl+Entrée du pavé numérique</translation>
    </message>
    <message>
        <source>Take the marked tokens, wherever the keyboard focus is.</source>
        <translation>Prendre les jetons marqués, où que soit le focus clavier.</translation>
    </message>
    <message>
        <source>H, Ctrl+H</source>
        <translation>H, Ctrl+H</translation>
    </message>
    <message>
        <source>Hint: mark the perfect move, and say whether it wins.</source>
        <translation>Indice&#xa0;: marquer le coup parfait et indiquer s’il gagne.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, its reply and your move before it.</source>
        <translation>Annuler le dernier coup&#xa0;; contre l’ordinateur, sa réponse et votre coup qui la précède.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Maj+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Make again the moves taken back, in order.</source>
        <translation>Rejouer les coups annulés, dans l’ordre.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game: set up a board and start on it.</source>
        <translation>Nouvelle partie&#xa0;: préparer un plateau et y commencer une partie.</translation>
    </message>
    <message>
        <source>Ctrl+R, F5</source>
        <translation>Ctrl+R, F5</translation>
    </message>
    <message>
        <source>Restore game: start again on the board last set up.</source>
        <translation>Recommencer la partie&#xa0;: rejouer sur le dernier plateau préparé.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Open or close the coach: why the position is won or lost, and which moves win.</source>
        <translation>Ouvrir ou fermer l’entraîneur&#xa0;: pourquoi la position est gagnante ou perdante, et quels coups gagnent.</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Maj+F10</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open the help window.</source>
        <translation>Ouvrir la fenêtre d’aide.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Shift+L</source>
        <translation>Maj+L</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Open the statistics of the games played.</source>
        <translation>Ouvrir les statistiques des parties jouées.</translation>
    </message>
    <message>
        <source>Ctrl+Q, Ctrl+W</source>
        <translation>Ctrl+Q, Ctrl+W</translation>
    </message>
    <message>
        <source>Quit NIM.</source>
        <translation>Quitter NIM.</translation>
    </message>
    <message>
        <source>Computer strength: the next level (Perfect, Strong, Fair, Beginner, then Perfect again); against the computer, a new game starts.</source>
        <translation>Force de l’ordinateur&#xa0;: niveau suivant (Parfait, Fort, Moyen, Débutant, puis de nouveau Parfait)&#xa0;; contre l’ordinateur, une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>Computer strength: the level before; against the computer, a new game starts.</source>
        <translation>Force de l’ordinateur&#xa0;: niveau précédent&#xa0;; contre l’ordinateur, une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Open or close the lessons: boards to win against the perfect computer, and a quiz.</source>
        <translation>Ouvrir ou fermer les leçons&#xa0;: des plateaux à gagner contre l’ordinateur parfait, et un quiz.</translation>
    </message>
    <message>
        <source>Open the board&apos;s context menu: New Game, Restore game, Hint, Undo, Redo, Coach, Lessons, Computer strength, Statistics, Help and Quit.</source>
        <translation>Ouvrir le menu contextuel du plateau&#xa0;: Nouvelle partie, Recommencer la partie, Indice, Annuler, Rétablir, Entraîneur, Leçons, Force de l’ordinateur, Statistiques, Aide et Quitter.</translation>
    </message>
</context>
<context>
    <name>TLessonTexts</name>
    <message>
        <source>One row</source>
        <translation>Une rangée</translation>
    </message>
    <message>
        <source>A single row of 6 tokens, and whoever takes the last token wins. A move takes one or more tokens from one row, and it may take the whole row. So the game is yours in one move: take 6 from row 3.</source>
        <translation>Une seule rangée de 6 jetons, et qui prend le dernier jeton gagne. Un coup prend un ou plusieurs jetons dans une rangée, et il peut prendre la rangée entière. La partie est donc à vous en un coup&#xa0;: prenez 6 dans la rangée 3.</translation>
    </message>
    <message>
        <source>Two rows</source>
        <translation>Deux rangées</translation>
    </message>
    <message>
        <source>Two equal rows are lost for the player to move: whatever the other player takes from one row, you take as many from the other, and the last token is yours. Here the rows hold 5 and 3 tokens, so make them equal: take 2 from row 1. Then copy every move of the computer in the other row.</source>
        <translation>Deux rangées égales sont perdues pour le joueur qui doit jouer&#xa0;: quoi que l’autre joueur prenne dans une rangée, vous en prenez autant dans l’autre, et le dernier jeton est pour vous. Ici les rangées ont 5 et 3 jetons, alors rendez-les égales&#xa0;: prenez 2 dans la rangée 1. Puis reproduisez chaque coup de l’ordinateur dans l’autre rangée.</translation>
    </message>
    <message>
        <source>Three rows</source>
        <translation>Trois rangées</translation>
    </message>
    <message>
        <source>Rows of 1, 2 and 3 tokens are lost for the player to move: every move there lets the other player leave two equal rows and nothing else. So make 1, 2 and 3: take 2 from row 3. Then answer the computer by leaving two equal rows, and copy its moves from there.</source>
        <translation>Des rangées de 1, 2 et 3 jetons sont perdues pour le joueur qui doit jouer&#xa0;: après chaque coup, l’autre joueur peut laisser deux rangées égales et rien d’autre. Faites donc 1, 2 et 3&#xa0;: prenez 2 dans la rangée 3. Puis répondez à l’ordinateur en laissant deux rangées égales, et reproduisez ensuite ses coups.</translation>
    </message>
    <message>
        <source>Groups of 1, 2 and 4</source>
        <translation>Groupes de 1, 2 et 4</translation>
    </message>
    <message>
        <source>Every row is a sum of groups of 4, 2 and 1 tokens: 7 is 4 + 2 + 1, 5 is 4 + 1 and 3 is 2 + 1. Two groups of the same size cancel each other out, and a position where every size comes an even number of times is lost for the player to move. Here the 4s and the 2s come in pairs, but there are three 1s. Take a single token from any row to pair them: take 1 from row 1, 2 or 3.</source>
        <translation>Chaque rangée est une somme de groupes de 4, 2 et 1 jetons&#xa0;: 7 vaut 4 + 2 + 1, 5 vaut 4 + 1 et 3 vaut 2 + 1. Deux groupes de même taille s’annulent, et une position où chaque taille revient un nombre pair de fois est perdue pour le joueur qui doit jouer. Ici les 4 et les 2 vont par paires, mais il y a trois 1. Prenez un seul jeton dans n’importe quelle rangée pour former des paires&#xa0;: prenez 1 dans la rangée 1, 2 ou 3.</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>The groups are the digits of a row&apos;s size in binary, as the coach writes them: 6 is 00110, a 4 and a 2. The nim-sum has a 1 in each column that holds an odd number of 1s; here it is 00111. A nim-sum of 0, every column even, is lost for the player to move. Find a move that makes every column even; the coach beside the board shows the rows and their nim-sum after every move.</source>
        <translation>Les groupes sont les chiffres de la taille d’une rangée en binaire, tels que l’entraîneur les écrit&#xa0;: 6 s’écrit 00110, un 4 et un 2. La somme de Nim a un 1 dans chaque colonne qui contient un nombre impair de 1&#xa0;; ici elle vaut 00111. Une somme de Nim de 0, toutes les colonnes paires, est perdue pour le joueur qui doit jouer. Trouvez un coup qui rend chaque colonne paire&#xa0;; l’entraîneur, à côté du plateau, montre les rangées et leur somme de Nim après chaque coup.</translation>
    </message>
    <message>
        <source>The leftmost odd column</source>
        <translation>La colonne impaire la plus à gauche</translation>
    </message>
    <message>
        <source>When several columns are odd, look at the leftmost of them: the row to take from must have a 1 there. Here the nim-sum is 01111, and only row 1 (9, 01001) has a 1 in the column of 8, so exactly one move wins. Row 1 must become 00110, which is 6: take 3 from row 1.</source>
        <translation>Quand plusieurs colonnes sont impaires, regardez la plus à gauche&#xa0;: la rangée où prendre doit y avoir un 1. Ici la somme de Nim vaut 01111, et seule la rangée 1 (9, 01001) a un 1 dans la colonne de 8&#xa0;: exactement un coup gagne. La rangée 1 doit devenir 00110, soit 6&#xa0;: prenez 3 dans la rangée 1.</translation>
    </message>
    <message>
        <source>Five rows</source>
        <translation>Cinq rangées</translation>
    </message>
    <message>
        <source>Five rows are played the same way: write each row in binary and make every column even. On 3, 4, 5, 6 and 7 the nim-sum is 00011, and its leftmost 1 is in the column of 2. Three rows have a 1 there, and each gives one winning move: take 3 from row 1, 1 from row 4 or 3 from row 5.</source>
        <translation>Cinq rangées se jouent de la même façon&#xa0;: écrivez chaque rangée en binaire et rendez chaque colonne paire. Sur 3, 4, 5, 6 et 7 la somme de Nim vaut 00011, et son 1 le plus à gauche est dans la colonne de 2. Trois rangées y ont un 1, et chacune donne un coup gagnant&#xa0;: prenez 3 dans la rangée 1, 1 dans la rangée 4 ou 3 dans la rangée 5.</translation>
    </message>
    <message>
        <source>A large board</source>
        <translation>Un grand plateau</translation>
    </message>
    <message>
        <source>Rows of up to 30 tokens need five binary digits (30 is 11110), and the rule stays the same: after each of your moves the nim-sum must be 0. The game is long and the computer does not err, so check the columns before every move. The coach (C) shows them whenever you want.</source>
        <translation>Des rangées jusqu’à 30 jetons demandent cinq chiffres binaires (30 s’écrit 11110), et la règle reste la même&#xa0;: après chacun de vos coups, la somme de Nim doit valoir 0. La partie est longue et l’ordinateur ne se trompe pas&#xa0;: vérifiez les colonnes avant chaque coup. L’entraîneur (C) les montre quand vous le voulez.</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Qui prend le dernier perd</translation>
    </message>
    <message>
        <source>Now whoever takes the last token loses. While two or more rows hold two or more tokens, nothing changes: leave a nim-sum of 0, here by taking 2 from row 1. Only at the end does the play change: once only one row holds two or more tokens, leave an odd number of rows with one token. The next lessons show that end game.</source>
        <translation>Désormais, qui prend le dernier jeton perd. Tant que deux rangées ou plus ont deux jetons ou plus, rien ne change&#xa0;: laissez une somme de Nim de 0, ici en prenant 2 dans la rangée 1. Le jeu ne change qu’à la fin&#xa0;: dès qu’une seule rangée a deux jetons ou plus, laissez un nombre impair de rangées d’un seul jeton. Les leçons suivantes montrent cette fin de partie.</translation>
    </message>
    <message>
        <source>The end game</source>
        <translation>La fin de partie</translation>
    </message>
    <message>
        <source>When at most one row holds two or more tokens, the nim-sum no longer decides: count the rows with one token instead. Leave an odd number of them and nothing else, and the computer will have to take the last token. Here take 5 from row 4 to leave three single tokens; taking all 6, as the nim-sum would, leaves two and loses.</source>
        <translation>Quand une rangée au plus a deux jetons ou plus, la somme de Nim ne décide plus&#xa0;: comptez plutôt les rangées d’un seul jeton. Laissez-en un nombre impair et rien d’autre, et l’ordinateur devra prendre le dernier jeton. Ici, prenez 5 dans la rangée 4 pour laisser trois jetons seuls&#xa0;; les prendre tous les 6, comme le voudrait la somme de Nim, en laisse deux et perd.</translation>
    </message>
    <message>
        <source>Many single tokens</source>
        <translation>Beaucoup de jetons seuls</translation>
    </message>
    <message>
        <source>Rows of one token count in the nim-sum like any other: here the three single tokens give 00001, and rows 4 and 5 cancel out. So any move that takes one token leaves a nim-sum of 0 with two larger rows still on the board: take 1 from any row. When the computer leaves only one row of two or more tokens, count the single tokens and leave an odd number of them.</source>
        <translation>Les rangées d’un seul jeton comptent dans la somme de Nim comme les autres&#xa0;: ici les trois jetons seuls donnent 00001, et les rangées 4 et 5 s’annulent. Tout coup qui prend un jeton laisse donc une somme de Nim de 0 avec deux rangées plus grandes encore sur le plateau&#xa0;: prenez 1 dans n’importe quelle rangée. Quand l’ordinateur ne laisse plus qu’une rangée de deux jetons ou plus, comptez les jetons seuls et laissez-en un nombre impair.</translation>
    </message>
    <message>
        <source>A large board, last taker loses</source>
        <translation>Un grand plateau, qui prend le dernier perd</translation>
    </message>
    <message>
        <source>A large board where the last taker loses, against a computer that does not err. Play by the nim-sum while two or more rows hold two or more tokens, then count the rows with one token once only one larger row is left. The switch comes once, and playing on by the nim-sum there loses.</source>
        <translation>Un grand plateau où qui prend le dernier jeton perd, contre un ordinateur qui ne se trompe pas. Jouez selon la somme de Nim tant que deux rangées ou plus ont deux jetons ou plus, puis comptez les rangées d’un seul jeton dès qu’il ne reste qu’une rangée plus grande. Le changement n’arrive qu’une fois, et continuer là selon la somme de Nim fait perdre.</translation>
    </message>
    <message>
        <source>%1. %2, done</source>
        <translation>%1. %2, terminée</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Leçon %1&#xa0;: %2</translation>
    </message>
    <message>
        <source> · Lesson %1</source>
        <translation> · Leçon %1</translation>
    </message>
    <message>
        <source>Lesson %1 done.</source>
        <translation>Leçon %1 terminée.</translation>
    </message>
    <message>
        <source>Not yet: win without a hint or undo to finish the lesson.</source>
        <translation>Pas encore&#xa0;: gagnez sans indice ni annulation pour terminer la leçon.</translation>
    </message>
    <message>
        <source>Start lesson</source>
        <translation>Commencer la leçon</translation>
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
        <translation>Leçons de NIM</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Ten questions on boards drawn at random: can the player to move win?</source>
        <translation>Dix questions sur des plateaux tirés au hasard&#xa0;: le joueur qui doit jouer peut-il gagner&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TQuizTexts</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Rangées&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can the player to move win?</source>
        <translation>Le joueur qui a le trait peut-il gagner&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>Pas tout à fait.</translation>
    </message>
    <message>
        <source>Last token taker loses, and at most one row holds two or more tokens: the player to move wins by taking %1 from row %2, which leaves an odd number of rows with one token.</source>
        <translation>Qui prend le dernier perd, et une rangée au plus a deux jetons ou plus&#xa0;: le joueur qui doit jouer gagne en prenant %1 dans la rangée %2, ce qui laisse un nombre impair de rangées d’un seul jeton.</translation>
    </message>
    <message>
        <source>Last token taker loses, and no row holds two or more tokens: every move leaves an even number of rows with one token, and loses.</source>
        <translation>Qui prend le dernier perd, et aucune rangée n’a deux jetons ou plus&#xa0;: chaque coup laisse un nombre pair de rangées d’un seul jeton, et perd.</translation>
    </message>
    <message>
        <source>The nim-sum is %1, not 0: the player to move wins by taking %2 from row %3.</source>
        <translation>La somme de Nim vaut %1, pas 0&#xa0;: le joueur qui doit jouer gagne en prenant %2 dans la rangée %3.</translation>
    </message>
    <message>
        <source>Every column is even: every move loses.</source>
        <translation>Toutes les colonnes sont paires&#xa0;: chaque coup perd.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 sur %2 justes.</translation>
    </message>
    <message>
        <source>Best: %1 of %2.</source>
        <translation>Meilleur&#xa0;: %1 sur %2.</translation>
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
        <translation>Entrez le nombre de 
jetons de chaque rangée 
(0 pour une rangée vide). 

Ou cliquez sur le bouton 
«&#xa0;Au hasard&#xa0;» ci-dessous.</translation>
    </message>
    <message>
        <source>Make a new NIM board</source>
        <translation>Nouveau plateau de NIM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Close the dialog and keep these counts</source>
        <translation>Fermer la fenêtre et garder ces nombres</translation>
    </message>
    <message>
        <source>Token counts</source>
        <translation>Nombres de jetons</translation>
    </message>
    <message>
        <source>The number of tokens of each row; 0 skips the row</source>
        <translation>Le nombre de jetons de chaque rangée&#xa0;; 0 laisse la rangée vide</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Fill in random token counts</source>
        <translation>Remplir avec des nombres de jetons au hasard</translation>
    </message>
    <message>
        <source>Pile Nbr</source>
        <translation>Rangée</translation>
    </message>
    <message>
        <source># of tokens</source>
        <translation>Jetons</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message numerus="yes">
        <source>%n game(s) played</source>
        <translation>
            <numerusform>%n partie jouée</numerusform>
            <numerusform>%n parties jouées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted game(s)</source>
        <translation>
            <numerusform>%n partie assistée</numerusform>
            <numerusform>%n parties assistées</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #1: %1</source>
        <translation>Humain 1&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #1 won %n game(s)</source>
        <translation>
            <numerusform>Humain 1 a gagné %n partie</numerusform>
            <numerusform>Humain 1 a gagné %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #2: %1</source>
        <translation>Humain 2&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #2 won %n game(s)</source>
        <translation>
            <numerusform>Humain 2 a gagné %n partie</numerusform>
            <numerusform>Humain 2 a gagné %n parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>won %n game(s)</source>
        <translation>
            <numerusform>%n partie gagnée</numerusform>
            <numerusform>%n parties gagnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n game(s)</source>
        <translation>
            <numerusform>%n partie perdue</numerusform>
            <numerusform>%n parties perdues</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Assistées</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>A row for each pairing, play type and computer strength. Assisted games, in which a hint, undo or redo was used, are counted apart from the wins and losses.</source>
        <translation>Une ligne par choix de joueurs, type de partie et force de l’ordinateur. Les parties assistées, où un indice, une annulation ou un rétablissement a servi, sont comptées à part des victoires et des défaites.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Clear the record of games, after asking</source>
        <translation>Effacer l’historique des parties, après confirmation</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Aucune partie terminée pour l’instant.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) finished.</source>
        <translation>
            <numerusform>%n partie terminée.</numerusform>
            <numerusform>%n parties terminées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Clear the record of every game played? This cannot be undone.</source>
        <translation>Effacer l’historique de toutes les parties jouées&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message numerus="yes">
        <source>%1… and %Ln more characters</source>
        <translation>
            <numerusform>%1… et %Ln caractère de plus</numerusform>
            <numerusform>%1… et %Ln caractères de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read; the defaults are used, and changes are not saved</source>
        <translation>%1 ne peut pas être lu&#xa0;; les valeurs par défaut sont utilisées, et les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read, and it cannot be moved aside; the defaults are used, and changes are not saved</source>
        <translation>%1 n’est pas un fichier de réglages que NIM sait lire, et il ne peut pas être mis de côté&#xa0;; les valeurs par défaut sont utilisées, et les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read; it is kept as %2, and the defaults are used</source>
        <translation>%1 n’est pas un fichier de réglages que NIM sait lire&#xa0;; il est conservé sous le nom %2, et les valeurs par défaut sont utilisées</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) could not be read (%1); their default(s) are used</source>
        <translation>
            <numerusform>%n réglage n’a pas pu être lu (%1)&#xa0;; sa valeur par défaut est utilisée</numerusform>
            <numerusform>%n réglages n’ont pas pu être lus (%1)&#xa0;; leurs valeurs par défaut sont utilisées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown key(s) left as they are (%1)</source>
        <translation>
            <numerusform>%n clé inconnue laissée telle quelle (%1)</numerusform>
            <numerusform>%n clés inconnues laissées telles quelles (%1)</numerusform>
        </translation>
    </message>
</context>
</TS>
