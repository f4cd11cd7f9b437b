<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 unset</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (NIM) %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option %2 (see &apos;%1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: option %2 needs an argument (see &apos;%1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected argument %2 (see &apos;%1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); start NIM from a desktop session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); check these settings or start NIM from a desktop session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the platform plugin %2 could not be loaded (available platforms: %3); choose one with -platform or QT_QPA_PLATFORM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerStrength</name>
    <message>
        <source>Perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Row %1, token %2, selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, token %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBoardMenu</name>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBoardPanel</name>
    <message numerus="yes">
        <source>%n token(s) left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) on the board</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) marked in row %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No tokens marked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCoachTexts</name>
    <message numerus="yes">
        <source>Row %1: %n token(s), %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nim-sum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take %1 from row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can win. Winning moves: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play: every move leaves a winning position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>With perfect play the game ends in %n more move(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Last token taker loses: leave an odd number of rows with one token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can win: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCoachWindow</name>
    <message>
        <source>NIM coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show winning moves on the board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click ( or click/shift-click) as many tokens as you desire in any single row.  Press Take button to finalize your move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIM, made by the NIM developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select tokens of one row on the board, then press Take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the selected tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a new board and start a game on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the last token taker wins or loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows of tokens; shows the result when a game ends. Keys: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who plays, in the order they move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moves of this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again on the board last set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · Computer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGameRecord</name>
    <message>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another NIM holds its lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unreadable file cannot be moved aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of games in %1 could not be read (damaged, cut off, or from another program or a newer NIM); it is kept as %2, and a new record starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of games cannot be saved in %1 (%2); the game plays on without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGameTexts</name>
    <message>
        <source>Your turn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n token(s) from row %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Hint: winning move, take %n token(s) from row %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: no move wins against perfect play; marked: %n token(s) from row %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players (in play order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human 1 vs.  Human 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer vs. Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human vs. Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last token taker wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer wins again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human wins!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tokens: use New Game to set the counts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpText</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What they do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 decides what the last token means:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whoever takes the last token wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whoever takes the last token loses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chooses who plays:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two people take turns at the same computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you play the computer, and the computer opens every game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you play the computer, and you open every game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer plays perfectly unless a weaker level is chosen (see Computer strength below). It shows its move token by token, half a second each; the window stays usable meanwhile, but tokens and Take wait for your turn. The box above Take names the player to move, the move log lists every move, and the result stands on the board. A change of Players or Play type starts a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing with the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the tokens you want to take: they turn silver, and a second click turns them blue again. Shift-click marks (or unmarks) every token from the last one you clicked without Shift up to this one. All marked tokens lie in one row: a click in another row drops the marks of the row before. Press %1 to take the marked tokens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opens the board setup: type a count for each row, or press &lt;b&gt;Random Board&lt;/b&gt; (0 to 10 tokens a row), then OK. %2 starts again on the board last set up. Resizing the window also starts a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move the keyboard focus between Take, New Game, Play type, Players, the move log and Restore game. &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus. The &lt;b&gt;arrow keys&lt;/b&gt; choose within Players and Play type (which starts a new game) and move through the move log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;: H marks the perfect move in your place and says whether it wins. &lt;b&gt;Undo&lt;/b&gt;: Ctrl+Z takes back the last move; against the computer, it takes back the computer&apos;s reply and your move before it. &lt;b&gt;Redo&lt;/b&gt;: Ctrl+Shift+Z or Ctrl+Y makes the moves taken back again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;C&lt;/b&gt; opens the coach beside the game, and closes it again. It shows the position of the player to move: every row and the nim-sum (the rows&apos; sizes combined by exclusive or) in binary, whether that player can win against perfect play, every winning move, and how many more moves the game lasts when the winner ends it as fast as possible. A position is won exactly when some move leaves a nim-sum of 0; with &lt;b&gt;Last token taker loses&lt;/b&gt;, once no more than one row holds two or more tokens, the winning move leaves an odd number of rows with one token instead. Check &lt;b&gt;Show winning moves on the board&lt;/b&gt; to see the tokens each winning move takes framed by a square on your turn. While the coach is open, a screen reader hears the verdict at the end of each move&apos;s announcement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A right click on the board or the window&apos;s background, the &lt;b&gt;Menu&lt;/b&gt; key and &lt;b&gt;Shift+F10&lt;/b&gt; open a menu with Hint, Undo, Redo, the coach, the computer strength (a submenu of the levels, the one in play checked), Statistics, Help and Quit, each with its key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every key of the game window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer plays at one of four levels: &lt;b&gt;Perfect&lt;/b&gt; (the default: it never errs), &lt;b&gt;Strong&lt;/b&gt;, &lt;b&gt;Fair&lt;/b&gt; and &lt;b&gt;Beginner&lt;/b&gt;. At each of its moves Strong plays the perfect move 85 times in 100, Fair 60 and Beginner 30; otherwise it makes a move drawn at random from all the moves allowed. &lt;b&gt;L&lt;/b&gt; chooses the next level and &lt;b&gt;Shift+L&lt;/b&gt; the level before; a change of level starts a new game. The board&apos;s menu chooses a level too, under &lt;b&gt;Computer strength&lt;/b&gt;. While the level is not Perfect, the status bar names it, and a screen reader hears it as each game against the computer starts. A hint always shows the perfect move, whatever the level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIM keeps a record of finished games: for each pairing, play type and level, the games played, won and lost, and apart from these the assisted games, in which a hint, undo or redo was used. Between two humans, Won and Lost are the wins of Human #1 and of Human #2. A game counts once, when its result first appears; a game left for a new one does not count. &lt;b&gt;S&lt;/b&gt; (or the board&apos;s menu) opens the Statistics window; its &lt;b&gt;Reset&lt;/b&gt; button clears the record after asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What NIM remembers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of games is kept in &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (under &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt; when it is set); the computer strength, whether the coach is open and shows the winning moves, and the sizes and places of the help, coach and statistics windows in &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (under &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). The pairing, the play type, the window&apos;s size and the board are not remembered: every start is the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A record NIM cannot read (damaged, cut off, or written by another program or a newer NIM) is never deleted: it is kept beside, under the same name followed by &lt;tt&gt;.damaged-&lt;/tt&gt; and the date, and a new record starts. NIM says so once, on standard error and in the Statistics window. When the record cannot be saved (a folder that cannot be written), the game plays on and says so once. A setting NIM cannot read gives its default, and standard error names it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusual input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row count is a whole number, such as &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; or &lt;tt&gt;-3&lt;/tt&gt;, or a hexadecimal one such as &lt;tt&gt;$1F&lt;/tt&gt; or &lt;tt&gt;0x1F&lt;/tt&gt;. Any other text, an empty box included, counts as 8 tokens. A count of 0 or less leaves its row empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row holds at most 30 tokens, whatever its count says; the setup grid keeps the text as you typed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When every count is 0 or less, no game starts: the board says so, Take does nothing and the computer does not move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take with no token marked is not a move: nothing happens and the turn does not pass. After the end of a game, Take does nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any new game (Restore game, New Game, a change of Players or Play type, a resize of the window) stops a computer move in progress; nothing of it reaches the new board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup grid keeps what you typed however you close the setup: the next new game uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the board setup is open, the game window waits: nothing you do to it counts, and a resize meanwhile starts one new game when the setup closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A very long count text (a large paste, say) is kept whole; beyond 1,000 characters it is edited around the cursor, and part of it cannot be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window cannot be made smaller than its first size, so every control and token stays visible, unless the screen itself is smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About NIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIM, version %1, made by the NIM developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIM is free software under the MIT License: you may use, copy, change and share it; it comes without any warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a problem at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five rows of round tokens lie on the board. The players take turns; a turn takes one or more tokens from a single row.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>NIM Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules of NIM, how to play by mouse and keyboard, every key, and about NIM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeyTable</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark one more token of that row: the rightmost one not yet marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark the token marked last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark every token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button that has the keyboard focus (Take, New Game or Restore game).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T, Ctrl+Return, Ctrl+Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the marked tokens, wherever the keyboard focus is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H, Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: mark the perfect move, and say whether it wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, its reply and your move before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make again the moves taken back, in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game: set up a board and start on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R, F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore game: start again on the board last set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or close the coach: why the position is won or lost, and which moves win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the board&apos;s context menu: Hint, Undo, Redo, Coach, Computer strength, Statistics, Help and Quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the help window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer strength: the next level (Perfect, Strong, Fair, Beginner, then Perfect again); a new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer strength: the level before; a new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the statistics of the games played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q, Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit NIM.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new NIM board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the dialog and keep these counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of tokens of each row; 0 skips the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in random token counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile Nbr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of tokens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Human 1 vs. Human 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer vs. Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human vs. Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last token taker wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted game(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Human #1: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Human #1 won %n game(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Human #2: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Human #2 won %n game(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>won %n game(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n game(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row for each pairing, play type and computer strength. Assisted games, in which a hint, undo or redo was used, are counted apart from the wins and losses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the record of games, after asking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) finished.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the record of every game played? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
