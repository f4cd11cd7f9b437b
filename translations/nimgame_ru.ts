<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 unset</source>
        <translation>%1 не задана</translation>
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
        <translation>Использование: %1 [ПАРАМЕТР]...
Игра «Ним» в окне рабочего стола: с другом или против компьютера.

  -h, --help     показать эту справку и выйти
      --version  показать название и версию и выйти

Собственные параметры Qt действуют, как в любой программе Qt, в том числе
-platform ИМЯ, -display ДИСПЛЕЙ, -style СТИЛЬ, -stylesheet ФАЙЛ, -reverse
и -qwindowgeometry ГЕОМЕТРИЯ. В игре клавиша F1 открывает окно справки
с правилами и всеми клавишами.

Сообщить о проблеме: %2
</translation>
    </message>
    <message>
        <source>%1 (NIM) %2</source>
        <translation>%1 (NIM) %2</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1: неизвестный параметр %2 (см. «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: option %2 needs an argument (see &apos;%1 --help&apos;)</source>
        <translation>%1: параметру %2 нужен аргумент (см. «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: unexpected argument %2 (see &apos;%1 --help&apos;)</source>
        <translation>%1: лишний аргумент %2 (см. «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); start NIM from a desktop session.</source>
        <translation>%1: нет доступного дисплея (DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы); запустите NIM в графическом сеансе.</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); check these settings or start NIM from a desktop session.</source>
        <translation>%1: не удаётся открыть дисплей (%2); проверьте эти настройки или запустите NIM в графическом сеансе.</translation>
    </message>
    <message>
        <source>%1: the platform plugin %2 could not be loaded (available platforms: %3); choose one with -platform or QT_QPA_PLATFORM.</source>
        <translation>%1: не удалось загрузить модуль платформы %2 (доступные платформы: %3); выберите платформу параметром -platform или переменной QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <translation>%1: ошибка записи: %2</translation>
    </message>
</context>
<context>
    <name>ComputerStrength</name>
    <message>
        <source>Perfect</source>
        <translation>Безупречный</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n token(s) left</source>
        <translation>
            <numerusform>Осталась %n фишка</numerusform>
            <numerusform>Осталось %n фишки</numerusform>
            <numerusform>Осталось %n фишек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) on the board</source>
        <translation>
            <numerusform>На доске %n фишка</numerusform>
            <numerusform>На доске %n фишки</numerusform>
            <numerusform>На доске %n фишек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) marked in row %1</source>
        <translation>
            <numerusform>В ряду %1 отмечена %n фишка</numerusform>
            <numerusform>В ряду %1 отмечены %n фишки</numerusform>
            <numerusform>В ряду %1 отмечено %n фишек</numerusform>
        </translation>
    </message>
    <message>
        <source>No tokens marked</source>
        <translation>Нет отмеченных фишек</translation>
    </message>
</context>
<context>
    <name>TBinaryTable</name>
    <message>
        <source>The rows in binary</source>
        <translation>Ряды в двоичной записи</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ряд</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Фишки</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>Nim-sum</source>
        <translation>Ним-сумма</translation>
    </message>
    <message>
        <source>odd column</source>
        <translation>нечётный столбец</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Row %1, token %2, selected</source>
        <translation>Ряд %1, фишка %2, отмечена</translation>
    </message>
    <message>
        <source>Row %1, token %2</source>
        <translation>Ряд %1, фишка %2</translation>
    </message>
</context>
<context>
    <name>TBoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить ход</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Сила компьютера</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Уроки</translation>
    </message>
</context>
<context>
    <name>TCoachTexts</name>
    <message>
        <source>take %1 from row %2</source>
        <translation>взять %1 из ряда %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 can win. Winning moves: %2.</source>
        <translation>%1 может выиграть. Выигрышные ходы: %2.</translation>
    </message>
    <message numerus="yes">
        <source>With perfect play the game ends in %n more move(s).</source>
        <translation>
            <numerusform>При безупречной игре партия закончится через %n ход.</numerusform>
            <numerusform>При безупречной игре партия закончится через %n хода.</numerusform>
            <numerusform>При безупречной игре партия закончится через %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation>Компьютер делает ход.</translation>
    </message>
    <message>
        <source>%1 can win: %2.</source>
        <translation>%1 может выиграть: %2.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play.</source>
        <translation>%1 не может выиграть при безупречной игре соперника.</translation>
    </message>
    <message>
        <source>Every column is even.</source>
        <translation>Все столбцы чётные.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Odd column: %1.</source>
        <translation>Нечётный столбец: %1.</translation>
    </message>
    <message>
        <source>Odd columns: %1.</source>
        <translation>Нечётные столбцы: %1.</translation>
    </message>
    <message>
        <source>%1 cannot win against perfect play: every move leaves the opponent a winning position.</source>
        <translation>%1 не может выиграть при безупречной игре соперника: любой ход оставляет сопернику выигрышную позицию.</translation>
    </message>
    <message>
        <source>Every move leaves an even number of rows of one token.</source>
        <translation>Любой ход оставляет чётное число рядов из одной фишки.</translation>
    </message>
    <message>
        <source>Every column is even: any move makes a column odd, and the opponent can make every column even again.</source>
        <translation>Все столбцы чётные: любой ход делает какой-то столбец нечётным, а соперник может снова сделать все столбцы чётными.</translation>
    </message>
    <message numerus="yes">
        <source>Take %1 from row %2: it leaves %n row(s) of one token, an odd number.</source>
        <translation>
            <numerusform>Взять %1 из ряда %2: остаётся %n ряд из одной фишки, нечётное число.</numerusform>
            <numerusform>Взять %1 из ряда %2: остаётся %n ряда из одной фишки, нечётное число.</numerusform>
            <numerusform>Взять %1 из ряда %2: остаётся %n рядов из одной фишки, нечётное число.</numerusform>
        </translation>
    </message>
    <message>
        <source>Take %1 from row %2: %3 becomes %4, and every column is even.</source>
        <translation>Взять %1 из ряда %2: %3 становится %4, и все столбцы чётные.</translation>
    </message>
    <message>
        <source>End game of &quot;Last token taker loses&quot;: the nim-sum no longer decides. Leave an odd number of rows with one token.</source>
        <translation>Эндшпиль игры «Последний ход проигрывает»: ним-сумма больше не решает. Оставьте нечётное число рядов из одной фишки.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move: it takes the last token.</source>
        <translation>Отмечено: взять %1 из ряда %2, выигрышный ход: он забирает последнюю фишку.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a winning move.</source>
        <translation>Отмечено: взять %1 из ряда %2, выигрышный ход.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: whoever takes the last token loses.</source>
        <translation>Отмечено: взять %1 из ряда %2, ошибка: кто берёт последнюю фишку, проигрывает.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2, a mistake: %3 would win by taking %4 from row %5.</source>
        <translation>Отмечено: взять %1 из ряда %2, ошибка: %3 выиграет, взяв %4 из ряда %5.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: whoever takes the last token loses.</source>
        <translation>Отмечено: взять %1 из ряда %2. Здесь ни один ход не выигрывает: кто берёт последнюю фишку, проигрывает.</translation>
    </message>
    <message>
        <source>Marked: take %1 from row %2. No move wins here: %3 would win by taking %4 from row %5.</source>
        <translation>Отмечено: взять %1 из ряда %2. Здесь ни один ход не выигрывает: %3 выиграет, взяв %4 из ряда %5.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a winning move.</source>
        <translation>Последний ход: %1 взял %2 из ряда %3, выигрышный ход.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3, a mistake: taking %4 from row %5 would have won.</source>
        <translation>Последний ход: %1 взял %2 из ряда %3, ошибка: выигрывало взять %4 из ряда %5.</translation>
    </message>
    <message>
        <source>Last move: %1 took %2 from row %3. No move could win.</source>
        <translation>Последний ход: %1 взял %2 из ряда %3. Ни один ход не мог выиграть.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a winning move.</source>
        <translation>%1. %2 взял %3 из ряда %4, выигрышный ход.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4, a mistake: taking %5 from row %6 would have won.</source>
        <translation>%1. %2 взял %3 из ряда %4, ошибка: выигрывало взять %5 из ряда %6.</translation>
    </message>
    <message>
        <source>%1. %2 took %3 from row %4. No move could win.</source>
        <translation>%1. %2 взял %3 из ряда %4. Ни один ход не мог выиграть.</translation>
    </message>
    <message>
        <source>First mistake: move %1, by %2.</source>
        <translation>Первая ошибка: ход %1, игрок: %2.</translation>
    </message>
    <message>
        <source>No mistakes: the first position decided the game.</source>
        <translation>Ошибок нет: исход решила начальная позиция.</translation>
    </message>
    <message>
        <source>Try again from move %1</source>
        <translation>Попробовать снова с хода %1</translation>
    </message>
    <message>
        <source>A winning move.</source>
        <translation>Выигрышный ход.</translation>
    </message>
    <message>
        <source>A mistake: taking %1 from row %2 would have won.</source>
        <translation>Ошибка: выигрывало взять %1 из ряда %2.</translation>
    </message>
    <message>
        <source>No move could win.</source>
        <translation>Ни один ход не мог выиграть.</translation>
    </message>
    <message>
        <source>%1: a winning move: it takes the last token.</source>
        <translation>%1: выигрышный ход: он забирает последнюю фишку.</translation>
    </message>
    <message>
        <source>%1: a winning move.</source>
        <translation>%1: выигрышный ход.</translation>
    </message>
    <message>
        <source>%1: a mistake: %2 would win by taking %3 from row %4.</source>
        <translation>%1: ошибка: %2 выиграет, взяв %3 из ряда %4.</translation>
    </message>
    <message>
        <source>%1: a mistake: whoever takes the last token loses.</source>
        <translation>%1: ошибка: кто берёт последнюю фишку, проигрывает.</translation>
    </message>
    <message>
        <source>%1: no move wins here: %2 would win by taking %3 from row %4.</source>
        <translation>%1: здесь ни один ход не выигрывает: %2 выиграет, взяв %3 из ряда %4.</translation>
    </message>
    <message>
        <source>%1: no move wins here: whoever takes the last token loses.</source>
        <translation>%1: здесь ни один ход не выигрывает: кто берёт последнюю фишку, проигрывает.</translation>
    </message>
</context>
<context>
    <name>TCoachWindow</name>
    <message>
        <source>NIM coach</source>
        <translation>Тренер NIM</translation>
    </message>
    <message>
        <source>Show winning moves on the board</source>
        <translation>Показывать выигрышные ходы на доске</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Разбор партии</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your turn</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Click ( or click/shift-click) as many tokens as you desire in any single row.  Press Take button to finalize your move</source>
        <translation>Щёлкните (или Shift+щелчок) сколько угодно фишек одного ряда. Нажмите «Взять», чтобы сделать ход.</translation>
    </message>
    <message>
        <source>Select tokens of one row on the board, then press Take</source>
        <translation>Отметьте фишки одного ряда на доске и нажмите «Взять»</translation>
    </message>
    <message>
        <source>Take the selected tokens</source>
        <translation>Взять отмеченные фишки</translation>
    </message>
    <message>
        <source>Set up a new board and start a game on it</source>
        <translation>Задать новую доску и начать на ней игру</translation>
    </message>
    <message>
        <source>Whether the last token taker wins or loses</source>
        <translation>Выигрывает или проигрывает тот, кто берёт последнюю фишку</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>The rows of tokens; shows the result when a game ends. Keys: %1</source>
        <translation>Ряды фишек; в конце партии здесь виден результат. Клавиши: %1</translation>
    </message>
    <message>
        <source>Who plays, in the order they move</source>
        <translation>Кто играет, в порядке ходов</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Журнал ходов</translation>
    </message>
    <message>
        <source>The moves of this game</source>
        <translation>Ходы этой партии</translation>
    </message>
    <message>
        <source>Start again on the board last set up</source>
        <translation>Начать заново на последней заданной доске</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Компьютер: %1</translation>
    </message>
    <message>
        <source> · Computer: %1</source>
        <translation> · Компьютер: %1</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Маркер изменения размера</translation>
    </message>
    <message>
        <source>Drag to change the window&apos;s size</source>
        <translation>Потяните, чтобы изменить размер окна</translation>
    </message>
    <message>
        <source>NIM, made by the NIM developers · %1: help and keys</source>
        <translation>NIM — от разработчиков NIM · %1: справка и клавиши</translation>
    </message>
</context>
<context>
    <name>TGameRecord</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>another NIM holds its lock</source>
        <translation>файл заблокирован другим запущенным NIM</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>не удаётся создать файл блокировки</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>не удаётся записать файл</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>the unreadable file cannot be moved aside</source>
        <translation>не удаётся переименовать нечитаемый файл</translation>
    </message>
    <message>
        <source>The record of games in %1 could not be read (damaged, cut off, or from another program or a newer NIM); it is kept as %2, and a new record starts.</source>
        <translation>Не удалось прочитать историю партий в %1 (файл повреждён, обрезан или создан другой программой либо более новой версией NIM); он сохранён как %2, и история начинается заново.</translation>
    </message>
    <message>
        <source>The record of games cannot be saved in %1 (%2); the game plays on without it.</source>
        <translation>Историю партий не удаётся сохранить в %1 (%2); игра продолжается без неё.</translation>
    </message>
</context>
<context>
    <name>TGameTexts</name>
    <message>
        <source>Your turn %1</source>
        <translation>Ходит: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n token(s) from row %2</source>
        <translation>
            <numerusform>%1 берёт %n фишку из ряда %2</numerusform>
            <numerusform>%1 берёт %n фишки из ряда %2</numerusform>
            <numerusform>%1 берёт %n фишек из ряда %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 побеждает!</translation>
    </message>
    <message numerus="yes">
        <source>Hint: winning move, take %n token(s) from row %1</source>
        <translation>
            <numerusform>Подсказка: выигрышный ход — взять %n фишку из ряда %1</numerusform>
            <numerusform>Подсказка: выигрышный ход — взять %n фишки из ряда %1</numerusform>
            <numerusform>Подсказка: выигрышный ход — взять %n фишек из ряда %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: no move wins against perfect play; marked: %n token(s) from row %1</source>
        <translation>
            <numerusform>Подсказка: при безупречной игре соперника выигрышного хода нет; отмечена %n фишка из ряда %1</numerusform>
            <numerusform>Подсказка: при безупречной игре соперника выигрышного хода нет; отмечены %n фишки из ряда %1</numerusform>
            <numerusform>Подсказка: при безупречной игре соперника выигрышного хода нет; отмечено %n фишек из ряда %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Human #1</source>
        <translation>Человек №1</translation>
    </message>
    <message>
        <source>Human #2</source>
        <translation>Человек №2</translation>
    </message>
    <message>
        <source>Players (in play order)</source>
        <translation>Игроки (в порядке хода)</translation>
    </message>
    <message>
        <source>Play type</source>
        <translation>Тип игры</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Взять</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Restore game</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Human 1 vs.  Human 2</source>
        <translation>Человек №1 — Человек №2</translation>
    </message>
    <message>
        <source>Computer vs. Human</source>
        <translation>Компьютер — Человек</translation>
    </message>
    <message>
        <source>Human vs. Computer</source>
        <translation>Человек — Компьютер</translation>
    </message>
    <message>
        <source>Last token taker wins</source>
        <translation>Последний ход выигрывает</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Последний ход проигрывает</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Computer wins again!</source>
        <translation>Компьютер снова побеждает!</translation>
    </message>
    <message>
        <source>Human wins!</source>
        <translation>Человек побеждает!</translation>
    </message>
    <message>
        <source>No tokens: use New Game to set the counts</source>
        <translation>Фишек нет: задайте их число кнопкой «Новая игра»</translation>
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
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>%1 decides what the last token means:</source>
        <translation>%1 определяет, что означает последняя фишка:</translation>
    </message>
    <message>
        <source>whoever takes the last token wins.</source>
        <translation>кто возьмёт последнюю фишку, тот выигрывает.</translation>
    </message>
    <message>
        <source>whoever takes the last token loses.</source>
        <translation>кто возьмёт последнюю фишку, тот проигрывает.</translation>
    </message>
    <message>
        <source>%1 chooses who plays:</source>
        <translation>%1 определяет, кто играет:</translation>
    </message>
    <message>
        <source>two people take turns at the same computer.</source>
        <translation>два человека ходят по очереди за одним компьютером.</translation>
    </message>
    <message>
        <source>you play the computer, and the computer opens every game.</source>
        <translation>вы играете против компьютера, и каждую партию начинает компьютер.</translation>
    </message>
    <message>
        <source>you play the computer, and you open every game.</source>
        <translation>вы играете против компьютера, и каждую партию начинаете вы.</translation>
    </message>
    <message>
        <source>The computer plays perfectly unless a weaker level is chosen (see Computer strength below). It shows its move token by token, half a second each; the window stays usable meanwhile, but tokens and Take wait for your turn. The box above Take names the player to move, the move log lists every move, and the result stands on the board. A change of Players or Play type starts a new game.</source>
        <translation>Компьютер играет безупречно, если не выбран более слабый уровень (см. «Сила компьютера» ниже). Свой ход он показывает по одной фишке, по полсекунды на каждую; окном тем временем можно пользоваться, но фишки и кнопка «Взять» ждут вашего хода. Рамка над кнопкой «Взять» показывает, чей ход, журнал ходов перечисляет все ходы, а результат появляется на доске. Смена игроков или типа игры начинает новую игру.</translation>
    </message>
    <message>
        <source>Playing with the mouse</source>
        <translation>Игра мышью</translation>
    </message>
    <message>
        <source>Click the tokens you want to take: they turn silver, and a second click turns them blue again. Shift-click marks (or unmarks) every token from the last one you clicked without Shift up to this one. All marked tokens lie in one row: a click in another row drops the marks of the row before. Press %1 to take the marked tokens.</source>
        <translation>Щёлкните фишки, которые хотите взять: они станут серебристыми, а повторный щелчок снова сделает их синими. Щелчок с Shift отмечает (или снимает отметку) все фишки от последней, по которой вы щёлкнули без Shift, до этой. Все отмеченные фишки лежат в одном ряду: щелчок в другом ряду снимает отметки в прежнем. Нажмите кнопку %1, чтобы взять отмеченные фишки.</translation>
    </message>
    <message>
        <source>%1 opens the board setup: type a count for each row, or press &lt;b&gt;Random Board&lt;/b&gt; (0 to 10 tokens a row), then OK. %2 starts again on the board last set up. Resizing the window also starts a new game.</source>
        <translation>Кнопка %1 открывает настройку доски: введите число фишек для каждого ряда или нажмите &lt;b&gt;Случайная доска&lt;/b&gt; (от 0 до 10 фишек в ряду), затем OK. Кнопка %2 начинает игру заново на последней заданной доске. Изменение размера окна тоже начинает новую игру.</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Игра с клавиатуры</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move the keyboard focus between Take, New Game, Play type, Players, the move log and Restore game. &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus. The &lt;b&gt;arrow keys&lt;/b&gt; choose within Players and Play type (which starts a new game) and move through the move log.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; и &lt;b&gt;Shift+Tab&lt;/b&gt; переводят фокус клавиатуры между кнопками «Взять» и «Новая игра», группами «Тип игры» и «Игроки», журналом ходов и кнопкой «Начать заново». &lt;b&gt;Пробел&lt;/b&gt; нажимает кнопку, на которой стоит фокус. &lt;b&gt;Клавиши со стрелками&lt;/b&gt; выбирают вариант в группах «Игроки» и «Тип игры» (это начинает новую игру) и перемещают по журналу ходов.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;: H marks the perfect move in your place and says whether it wins. &lt;b&gt;Undo&lt;/b&gt;: Ctrl+Z takes back the last move; against the computer, it takes back the computer&apos;s reply and your move before it. &lt;b&gt;Redo&lt;/b&gt;: Ctrl+Shift+Z or Ctrl+Y makes the moves taken back again.</source>
        <translation>&lt;b&gt;Подсказка&lt;/b&gt;: H отмечает за вас безупречный ход и сообщает, выигрывает ли он. &lt;b&gt;Отменить ход&lt;/b&gt;: Ctrl+Z отменяет последний ход; в игре против компьютера отменяются ответ компьютера и ваш ход перед ним. &lt;b&gt;Повторить ход&lt;/b&gt;: Ctrl+Shift+Z или Ctrl+Y снова делает отменённые ходы.</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>Every key of the game window:</source>
        <translation>Все клавиши игрового окна:</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Сила компьютера</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>NIM keeps a record of finished games: for each pairing, play type and level, the games played, won and lost, and apart from these the assisted games, in which a hint, undo or redo was used. Between two humans, Won and Lost are the wins of Human #1 and of Human #2. A game counts once, when its result first appears; a game left for a new one does not count. &lt;b&gt;S&lt;/b&gt; (or the board&apos;s menu) opens the Statistics window; its &lt;b&gt;Reset&lt;/b&gt; button clears the record after asking.</source>
        <translation>NIM ведёт историю завершённых партий: для каждого состава игроков, типа игры и уровня — сыгранные, выигранные и проигранные партии, а отдельно от них — партии с помощью, в которых использовались подсказка, отмена или повтор хода. В игре двух людей столбцы «Выиграно» и «Проиграно» — это победы Человека №1 и Человека №2. Партия засчитывается один раз, когда впервые появляется её результат; партия, брошенная ради новой, не засчитывается. &lt;b&gt;S&lt;/b&gt; (или меню доски) открывает окно «Статистика»; его кнопка &lt;b&gt;Сбросить&lt;/b&gt; очищает историю после подтверждения.</translation>
    </message>
    <message>
        <source>What NIM remembers</source>
        <translation>Что запоминает NIM</translation>
    </message>
    <message>
        <source>A record NIM cannot read (damaged, cut off, or written by another program or a newer NIM) is never deleted: it is kept beside, under the same name followed by &lt;tt&gt;.damaged-&lt;/tt&gt; and the date, and a new record starts. NIM says so once, on standard error and in the Statistics window. When the record cannot be saved (a folder that cannot be written), the game plays on and says so once. A setting NIM cannot read gives its default, and standard error names it.</source>
        <translation>Историю, которую NIM не может прочитать (повреждённую, обрезанную или записанную другой программой либо более новой версией NIM), NIM никогда не удаляет: она остаётся рядом под тем же именем с добавлением &lt;tt&gt;.damaged-&lt;/tt&gt; и даты, а история начинается заново. NIM сообщает об этом один раз — в стандартный поток ошибок и в окне «Статистика». Если историю нельзя сохранить (папка недоступна для записи), игра продолжается и один раз сообщает об этом. Настройка, которую NIM не может прочитать, получает значение по умолчанию, а её имя выводится в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>Unusual input</source>
        <translation>Необычный ввод</translation>
    </message>
    <message>
        <source>A row count is a whole number, such as &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; or &lt;tt&gt;-3&lt;/tt&gt;, or a hexadecimal one such as &lt;tt&gt;$1F&lt;/tt&gt; or &lt;tt&gt;0x1F&lt;/tt&gt;. Any other text, an empty box included, counts as 8 tokens. A count of 0 or less leaves its row empty.</source>
        <translation>Число фишек в ряду — целое число, например &lt;tt&gt;12&lt;/tt&gt;, &lt;tt&gt;+4&lt;/tt&gt; или &lt;tt&gt;-3&lt;/tt&gt;, или шестнадцатеричное, например &lt;tt&gt;$1F&lt;/tt&gt; или &lt;tt&gt;0x1F&lt;/tt&gt;. Любой другой текст, в том числе пустое поле, считается за 8 фишек. При числе 0 или меньше ряд остаётся пустым.</translation>
    </message>
    <message>
        <source>A row holds at most 30 tokens, whatever its count says; the setup grid keeps the text as you typed it.</source>
        <translation>В ряду не больше 30 фишек, какое бы число ни было указано; в таблице настройки текст остаётся таким, как вы его ввели.</translation>
    </message>
    <message>
        <source>When every count is 0 or less, no game starts: the board says so, Take does nothing and the computer does not move.</source>
        <translation>Если все числа равны 0 или меньше, игра не начинается: доска сообщает об этом, кнопка «Взять» ничего не делает, а компьютер не ходит.</translation>
    </message>
    <message>
        <source>Take with no token marked is not a move: nothing happens and the turn does not pass. After the end of a game, Take does nothing.</source>
        <translation>«Взять» без отмеченных фишек — не ход: ничего не происходит, и очередь хода не переходит. После окончания партии «Взять» ничего не делает.</translation>
    </message>
    <message>
        <source>Any new game (Restore game, New Game, a change of Players or Play type, a resize of the window) stops a computer move in progress; nothing of it reaches the new board.</source>
        <translation>Любая новая игра («Начать заново», «Новая игра», смена игроков или типа игры, изменение размера окна) прерывает текущий ход компьютера; на новую доску ничего из него не попадает.</translation>
    </message>
    <message>
        <source>The setup grid keeps what you typed however you close the setup: the next new game uses it.</source>
        <translation>Таблица настройки сохраняет введённое, как бы вы ни закрыли настройку: следующая новая игра использует эти числа.</translation>
    </message>
    <message>
        <source>While the board setup is open, the game window waits: nothing you do to it counts, and a resize meanwhile starts one new game when the setup closes.</source>
        <translation>Пока открыта настройка доски, игровое окно ждёт: ваши действия в нём не учитываются, а если за это время изменить его размер, после закрытия настройки начнётся одна новая игра.</translation>
    </message>
    <message>
        <source>A very long count text (a large paste, say) is kept whole; beyond 1,000 characters it is edited around the cursor, and part of it cannot be selected.</source>
        <translation>Очень длинный текст числа (например, после большой вставки) сохраняется целиком; после 1000 символов он редактируется вокруг курсора, и часть его нельзя выделить.</translation>
    </message>
    <message>
        <source>The window cannot be made smaller than its first size, so every control and token stays visible, unless the screen itself is smaller.</source>
        <translation>Окно нельзя сделать меньше начального размера, чтобы все элементы управления и фишки оставались видны, если только сам экран не меньше.</translation>
    </message>
    <message>
        <source>About NIM</source>
        <translation>О программе NIM</translation>
    </message>
    <message>
        <source>NIM, version %1, made by the NIM developers.</source>
        <translation>NIM, версия %1, от разработчиков NIM.</translation>
    </message>
    <message>
        <source>NIM is free software under the MIT License: you may use, copy, change and share it; it comes without any warranty.</source>
        <translation>NIM — свободная программа под лицензией MIT: её можно использовать, копировать, изменять и распространять; она поставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Report a problem at %1.</source>
        <translation>О проблемах сообщайте по адресу %1.</translation>
    </message>
    <message>
        <source>Five rows of round tokens lie on the board. The players take turns; a turn takes one or more tokens from a single row.</source>
        <translation>На доске лежат пять рядов круглых фишек. Игроки ходят по очереди; за один ход берут одну или несколько фишек из одного ряда.</translation>
    </message>
    <message>
        <source>&lt;b&gt;C&lt;/b&gt; opens the coach beside the game, and closes it again. It teaches the position of the player to move the way it is worked out by hand: a table of the rows in binary, one column per place value (16, 8, 4, 2, 1), and the nim-sum below them; the odd columns, those with an odd number of ones, are printed bold and tinted. A position is won exactly when some move makes every column even: the coach lists every such move and shows, for each, how its row changes in binary. With &lt;b&gt;Last token taker loses&lt;/b&gt;, once no more than one row holds two or more tokens, the winning move leaves an odd number of rows with one token instead. It also says how many more moves the game lasts when the winner ends it as fast as possible.</source>
        <translation>&lt;b&gt;C&lt;/b&gt; открывает тренера рядом с игрой и снова закрывает его. Он объясняет позицию игрока, чей ход, так, как её разбирают вручную: таблица рядов в двоичной записи, по столбцу на каждый разряд (16, 8, 4, 2, 1), а под ними ним-сумма; нечётные столбцы, в которых нечётное число единиц, выделены жирным и цветом. Позиция выигрышная ровно тогда, когда какой-то ход делает все столбцы чётными: тренер называет каждый такой ход и показывает, как меняется его ряд в двоичной записи. В игре &lt;b&gt;Последний ход проигрывает&lt;/b&gt;, как только не больше одного ряда содержит две фишки или больше, выигрышный ход вместо этого оставляет нечётное число рядов из одной фишки. Он также говорит, сколько ходов ещё продлится партия, если победитель закончит её как можно быстрее.</translation>
    </message>
    <message>
        <source>The coach judges every move: the one your marked tokens would make, before you press Take, and the last move made, by either player, as a winning move, a mistake (with the move that would have won) or a move in a position where no move wins. After a game&apos;s end it reviews every move, names the first mistake and offers to try again from the position before it. Check &lt;b&gt;Show winning moves on the board&lt;/b&gt; to see the tokens each winning move takes framed by a square on your turn. While the coach is open, a screen reader hears the judgment of each move before the turn, the judgment of the marked tokens, and the verdict for a human to move at the end of each move&apos;s announcement.</source>
        <translation>Тренер оценивает каждый ход: тот, который сделали бы ваши отмеченные фишки, ещё до нажатия «Взять», и последний сделанный ход любого игрока — как выигрышный ход, как ошибку (с ходом, который выигрывал) или как ход в позиции, где ни один ход не выигрывает. После окончания партии он разбирает каждый ход, называет первую ошибку и предлагает попробовать снова с позиции перед ней. Отметьте &lt;b&gt;Показывать выигрышные ходы на доске&lt;/b&gt;, чтобы в свой ход видеть фишки каждого выигрышного хода в квадратной рамке. Пока тренер открыт, программа чтения с экрана слышит оценку каждого хода перед сменой хода, оценку отмеченных фишек и в конце объявления о каждом ходе — вердикт для человека, чей ход.</translation>
    </message>
    <message>
        <source>How to win</source>
        <translation>Как выиграть</translation>
    </message>
    <message>
        <source>Write each row&apos;s count of tokens in binary, the rows one under the other, so that each column holds the digits of one value. The nim-sum is 1 in every column that holds an odd number of ones, and 0 in the others. Make every column even: take tokens from one row so that the nim-sum becomes 0, and do it again after each move of the other player, until the last token is yours.</source>
        <translation>Запишите число фишек каждого ряда в двоичной записи, ряды один под другим, так чтобы в каждом столбце стояли цифры одного разряда. В ним-сумме стоит 1 в каждом столбце, где нечётное число единиц, и 0 в остальных. Сделайте каждый столбец чётным: возьмите фишки из одного ряда так, чтобы ним-сумма стала равна 0, и повторяйте это после каждого хода соперника, пока последняя фишка не достанется вам.</translation>
    </message>
    <message>
        <source>With %1, play the same way until no more than one row holds two or more tokens; from then on, leave an odd number of rows with one token, so that the other player has to take the last one.</source>
        <translation>В варианте %1 играйте так же, пока две фишки или больше не останутся не более чем в одном ряду; с этого момента оставляйте нечётное число рядов с одной фишкой, чтобы последнюю фишку пришлось взять сопернику.</translation>
    </message>
    <message>
        <source>The game&apos;s keys work in the help, coach and statistics windows too, except the keys these windows use themselves: there &lt;b&gt;Escape&lt;/b&gt; closes the window, and &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Return&lt;/b&gt; and &lt;b&gt;Enter&lt;/b&gt; act within it.</source>
        <translation>Клавиши игры работают и в окнах справки, тренера и статистики, кроме клавиш, которые эти окна используют сами: там &lt;b&gt;Escape&lt;/b&gt; закрывает окно, а &lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Пробел&lt;/b&gt;, &lt;b&gt;Return&lt;/b&gt; и &lt;b&gt;Enter&lt;/b&gt; действуют внутри окна.</translation>
    </message>
    <message>
        <source>The computer plays at one of four levels: &lt;b&gt;Perfect&lt;/b&gt; (the default: it never errs), &lt;b&gt;Strong&lt;/b&gt;, &lt;b&gt;Fair&lt;/b&gt; and &lt;b&gt;Beginner&lt;/b&gt;. At each of its moves Strong plays the perfect move 85 times in 100, Fair 60 and Beginner 30; otherwise it makes a move drawn at random from all the moves allowed. &lt;b&gt;L&lt;/b&gt; chooses the next level and &lt;b&gt;Shift+L&lt;/b&gt; the level before; in a game against the computer, a change of level starts a new game, while between two humans it waits for the next game against the computer. The board&apos;s menu chooses a level too, under &lt;b&gt;Computer strength&lt;/b&gt;. While the level is not Perfect, the status bar names it in a game against the computer, and a screen reader hears it as each such game starts. A hint always shows the perfect move, whatever the level.</source>
        <translation>Компьютер играет на одном из четырёх уровней: &lt;b&gt;Безупречный&lt;/b&gt; (по умолчанию: он никогда не ошибается), &lt;b&gt;Сильный&lt;/b&gt;, &lt;b&gt;Средний&lt;/b&gt; и &lt;b&gt;Новичок&lt;/b&gt;. На каждом своём ходу «Сильный» делает безупречный ход в 85 случаях из 100, «Средний» — в 60, «Новичок» — в 30; в остальных случаях компьютер делает ход, выбранный наугад из всех допустимых. &lt;b&gt;L&lt;/b&gt; выбирает следующий уровень, а &lt;b&gt;Shift+L&lt;/b&gt; — предыдущий; в игре против компьютера смена уровня начинает новую игру, а в игре двух людей новый уровень ждёт следующей игры против компьютера. Уровень можно выбрать и в меню доски, в пункте &lt;b&gt;Сила компьютера&lt;/b&gt;. Если уровень не «Безупречный», в игре против компьютера он указан в строке состояния, а программа чтения с экрана называет его в начале каждой такой партии. Подсказка всегда показывает безупречный ход, каким бы ни был уровень.</translation>
    </message>
    <message>
        <source>Lessons and quiz</source>
        <translation>Уроки и тест</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt; opens the lessons beside the game, and closes them again: chosen boards, from one row to a large board, first with %1, then with %2. Each lesson tells one idea (equal rows, groups of 1, 2 and 4, binary and the nim-sum, the end game of the losing play type) and its goal. %3 types its counts into the board setup, chooses %4 and its play type and starts the game: you move first, against the Perfect computer whatever the level chosen, which applies again from the next game that is not a lesson. While a lesson&apos;s game is on the board, the status bar names the lesson.</source>
        <translation>&lt;b&gt;P&lt;/b&gt; открывает окно уроков рядом с игрой и снова закрывает его: подобранные доски, от одного ряда до большой доски, сначала в варианте %1, затем в варианте %2. Каждый урок объясняет одну мысль (равные ряды, группы по 1, 2 и 4, двоичную запись и ним-сумму, эндшпиль проигрышного варианта) и ставит цель. %3 вписывает количества фишек урока в настройку доски, выбирает %4 и тип игры урока и начинает партию: вы ходите первым, против безупречного компьютера, какой бы уровень ни был выбран; выбранный уровень снова действует со следующей партии, которая не является уроком. Пока на доске партия урока, строка состояния называет урок.</translation>
    </message>
    <message>
        <source>A lesson is done when you win its game without a hint, undo or redo; the list then says so and the next lesson is selected. After a lost or helped game, %1 tries again. Any other new game ends the lesson.</source>
        <translation>Урок пройден, когда вы выигрываете его партию без подсказки, отмены и повтора хода; тогда список отмечает это и выбирается следующий урок. После проигранной партии или партии с помощью %1 позволяет попробовать снова. Любая другая новая партия завершает урок.</translation>
    </message>
    <message>
        <source>%1 asks ten questions on boards drawn at random: can the player to move win? Answer with %2 or %3 (or the keys &lt;b&gt;Y&lt;/b&gt; and &lt;b&gt;N&lt;/b&gt;); the quiz says whether you were right and why, and %4 (or &lt;b&gt;Return&lt;/b&gt;) goes on. After the tenth, it shows your score and your best round. NIM keeps the lessons done and the best round.</source>
        <translation>%1 задаёт десять вопросов о случайно выбранных досках: может ли выиграть игрок, чей сейчас ход? Отвечайте кнопками %2 или %3 (или клавишами &lt;b&gt;Y&lt;/b&gt; и &lt;b&gt;N&lt;/b&gt;); тест говорит, правы ли вы и почему, а %4 (или &lt;b&gt;Return&lt;/b&gt;) переходит дальше. После десятого вопроса он показывает ваш результат и лучший раунд. NIM запоминает пройденные уроки и лучший раунд.</translation>
    </message>
    <message>
        <source>The record of games is kept in &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (under &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt; when it is set); the computer strength, whether the coach is open and shows the winning moves, the sizes and places of the help, coach and statistics windows, and the lessons done and the quiz&apos;s best round in &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (under &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). The pairing, the play type, the window&apos;s size and the board are not remembered: every start is the same.</source>
        <translation>История партий хранится в &lt;tt&gt;~/.local/share/NIM/statistics.txt&lt;/tt&gt; (в &lt;tt&gt;$XDG_DATA_HOME&lt;/tt&gt;, если эта переменная задана); сила компьютера, открыто ли окно тренера и показывает ли оно выигрышные ходы, размеры и положение окон справки, тренера и статистики, а также пройденные уроки и лучший раунд теста — в &lt;tt&gt;~/.config/NIM/nimgame.conf&lt;/tt&gt; (в &lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;). Состав игроков, тип игры, размер окна и доска не запоминаются: каждый запуск начинается одинаково.</translation>
    </message>
    <message>
        <source>The lessons window opens without taking the keyboard from the game. Go over to it as to any other window (with a click, or the desktop&apos;s key for the next window): the keyboard starts on the list, where the arrow keys choose a lesson; &lt;b&gt;Tab&lt;/b&gt; reaches %1, which &lt;b&gt;Space&lt;/b&gt; presses, and the keyboard goes back to the game as the lesson starts. &lt;b&gt;P&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; closes the window.</source>
        <translation>Окно уроков открывается, не забирая клавиатуру у игры. Перейдите в него, как в любое другое окно (щелчком или клавишей рабочего стола для перехода к следующему окну): клавиатура начинает со списка, где клавиши со стрелками выбирают урок; &lt;b&gt;Tab&lt;/b&gt; переходит к кнопке %1, которую нажимает &lt;b&gt;Space&lt;/b&gt;, а клавиатура возвращается к игре, как только урок начинается. &lt;b&gt;P&lt;/b&gt; или &lt;b&gt;Escape&lt;/b&gt; закрывает окно.</translation>
    </message>
    <message>
        <source>A right click on the board or the window&apos;s background, the &lt;b&gt;Menu&lt;/b&gt; key and &lt;b&gt;Shift+F10&lt;/b&gt; open a menu with New Game and Restore game; Hint, Undo, Redo, the coach and the lessons; the computer strength (a submenu of the levels, the one in play checked); and Statistics, Help and Quit, each with its key.</source>
        <translation>Щелчок правой кнопкой мыши по доске или фону окна, клавиша &lt;b&gt;Menu&lt;/b&gt; и &lt;b&gt;Shift+F10&lt;/b&gt; открывают меню с пунктами «Новая игра» и «Начать заново»; «Подсказка», «Отменить ход», «Повторить ход», «Тренер» и «Уроки»; «Сила компьютера» (подменю уровней, текущий отмечен); «Статистика», «Справка» и «Выход»; у каждого пункта указана его клавиша.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>NIM Help</source>
        <translation>Справка NIM</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>No web browser could be opened. To report a problem, copy this address into one:</source>
        <translation>Не удалось открыть веб-браузер. Чтобы сообщить о проблеме, скопируйте этот адрес в браузер:</translation>
    </message>
    <message>
        <source>Address for reports</source>
        <translation>Адрес для сообщений о проблемах</translation>
    </message>
    <message>
        <source>How to win, the rules of NIM, how to play by mouse and keyboard, every key, and about NIM</source>
        <translation>Как выиграть, правила NIM, игра мышью и с клавиатуры, все клавиши и сведения о NIM</translation>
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
        <translation>1–5</translation>
    </message>
    <message>
        <source>Mark one more token of that row: the rightmost one not yet marked.</source>
        <translation>Отметить ещё одну фишку в этом ряду: крайнюю правую из неотмеченных.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Unmark the token marked last.</source>
        <translation>Снять отметку с последней отмеченной фишки.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Unmark every token.</source>
        <translation>Снять отметку со всех фишек.</translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation>Return, Enter</translation>
    </message>
    <message>
        <source>Press the button that has the keyboard focus (Take, New Game or Restore game).</source>
        <translation>Нажать кнопку, на которой стоит фокус клавиатуры («Взять», «Новая игра» или «Начать заново»).</translation>
    </message>
    <message>
        <source>T, Ctrl+Return, Ctrl+Enter</source>
        <translation>T, Ctrl+Return, Ctrl+Enter</translation>
    </message>
    <message>
        <source>Take the marked tokens, wherever the keyboard focus is.</source>
        <translation>Взять отмеченные фишки, где бы ни стоял фокус клавиатуры.</translation>
    </message>
    <message>
        <source>H, Ctrl+H</source>
        <translation>H, Ctrl+H</translation>
    </message>
    <message>
        <source>Hint: mark the perfect move, and say whether it wins.</source>
        <translation>Подсказка: отметить безупречный ход и сообщить, выигрывает ли он.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, its reply and your move before it.</source>
        <translation>Отменить последний ход; в игре против компьютера — его ответ и ваш ход перед ним.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Shift+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Make again the moves taken back, in order.</source>
        <translation>Повторить отменённые ходы по порядку.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game: set up a board and start on it.</source>
        <translation>Новая игра: задать доску и начать на ней игру.</translation>
    </message>
    <message>
        <source>Ctrl+R, F5</source>
        <translation>Ctrl+R, F5</translation>
    </message>
    <message>
        <source>Restore game: start again on the board last set up.</source>
        <translation>Начать заново: новая партия на последней заданной доске.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Open or close the coach: why the position is won or lost, and which moves win.</source>
        <translation>Открыть или закрыть окно тренера: почему позиция выигрышная или проигрышная и какие ходы выигрывают.</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open the help window.</source>
        <translation>Открыть окно справки.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Shift+L</source>
        <translation>Shift+L</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Open the statistics of the games played.</source>
        <translation>Открыть статистику сыгранных партий.</translation>
    </message>
    <message>
        <source>Ctrl+Q, Ctrl+W</source>
        <translation>Ctrl+Q, Ctrl+W</translation>
    </message>
    <message>
        <source>Quit NIM.</source>
        <translation>Выйти из NIM.</translation>
    </message>
    <message>
        <source>Computer strength: the next level (Perfect, Strong, Fair, Beginner, then Perfect again); against the computer, a new game starts.</source>
        <translation>Сила компьютера: следующий уровень («Безупречный», «Сильный», «Средний», «Новичок», затем снова «Безупречный»); в игре против компьютера начинается новая игра.</translation>
    </message>
    <message>
        <source>Computer strength: the level before; against the computer, a new game starts.</source>
        <translation>Сила компьютера: предыдущий уровень; в игре против компьютера начинается новая игра.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Open or close the lessons: boards to win against the perfect computer, and a quiz.</source>
        <translation>Открыть или закрыть окно уроков: доски, на которых нужно выиграть у безупречного компьютера, и тест.</translation>
    </message>
    <message>
        <source>Open the board&apos;s context menu: New Game, Restore game, Hint, Undo, Redo, Coach, Lessons, Computer strength, Statistics, Help and Quit.</source>
        <translation>Открыть контекстное меню доски: «Новая игра», «Начать заново», «Подсказка», «Отменить ход», «Повторить ход», «Тренер», «Уроки», «Сила компьютера», «Статистика», «Справка» и «Выход».</translation>
    </message>
</context>
<context>
    <name>TLessonTexts</name>
    <message>
        <source>One row</source>
        <translation>Один ряд</translation>
    </message>
    <message>
        <source>A single row of 6 tokens, and whoever takes the last token wins. A move takes one or more tokens from one row, and it may take the whole row. So the game is yours in one move: take 6 from row 3.</source>
        <translation>Один ряд из 6 фишек, и выигрывает тот, кто берёт последнюю фишку. Ход берёт одну или несколько фишек из одного ряда и может взять весь ряд. Значит, партия ваша за один ход: возьмите 6 из ряда 3.</translation>
    </message>
    <message>
        <source>Two rows</source>
        <translation>Два ряда</translation>
    </message>
    <message>
        <source>Two equal rows are lost for the player to move: whatever the other player takes from one row, you take as many from the other, and the last token is yours. Here the rows hold 5 and 3 tokens, so make them equal: take 2 from row 1. Then copy every move of the computer in the other row.</source>
        <translation>Два равных ряда проигрышны для того, чей ход: сколько бы соперник ни взял из одного ряда, вы берёте столько же из другого, и последняя фишка достаётся вам. Здесь в рядах 5 и 3 фишки, так что уравняйте их: возьмите 2 из ряда 1. Затем повторяйте каждый ход компьютера в другом ряду.</translation>
    </message>
    <message>
        <source>Three rows</source>
        <translation>Три ряда</translation>
    </message>
    <message>
        <source>Rows of 1, 2 and 3 tokens are lost for the player to move: every move there lets the other player leave two equal rows and nothing else. So make 1, 2 and 3: take 2 from row 3. Then answer the computer by leaving two equal rows, and copy its moves from there.</source>
        <translation>Ряды из 1, 2 и 3 фишек проигрышны для того, чей ход: после любого хода соперник может оставить два равных ряда и больше ничего. Поэтому сделайте 1, 2 и 3: возьмите 2 из ряда 3. Затем отвечайте компьютеру так, чтобы остались два равных ряда, и дальше повторяйте его ходы.</translation>
    </message>
    <message>
        <source>Groups of 1, 2 and 4</source>
        <translation>Группы по 1, 2 и 4</translation>
    </message>
    <message>
        <source>Every row is a sum of groups of 4, 2 and 1 tokens: 7 is 4 + 2 + 1, 5 is 4 + 1 and 3 is 2 + 1. Two groups of the same size cancel each other out, and a position where every size comes an even number of times is lost for the player to move. Here the 4s and the 2s come in pairs, but there are three 1s. Take a single token from any row to pair them: take 1 from row 1, 2 or 3.</source>
        <translation>Каждый ряд — это сумма групп по 4, 2 и 1 фишке: 7 — это 4 + 2 + 1, 5 — это 4 + 1, а 3 — это 2 + 1. Две группы одного размера взаимно уничтожаются, и позиция, в которой каждый размер встречается чётное число раз, проигрышна для того, чей ход. Здесь четвёрки и двойки идут парами, а единиц три. Возьмите одну фишку из любого ряда, чтобы всё разбилось на пары: возьмите 1 из ряда 1, 2 или 3.</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичная запись</translation>
    </message>
    <message>
        <source>The groups are the digits of a row&apos;s size in binary, as the coach writes them: 6 is 00110, a 4 and a 2. The nim-sum has a 1 in each column that holds an odd number of 1s; here it is 00111. A nim-sum of 0, every column even, is lost for the player to move. Find a move that makes every column even; the coach beside the board shows the rows and their nim-sum after every move.</source>
        <translation>Эти группы — цифры размера ряда в двоичной записи, как их пишет тренер: 6 — это 00110, одна четвёрка и одна двойка. У ним-суммы стоит 1 в каждом столбце, где нечётное число единиц; здесь она равна 00111. Ним-сумма 0, когда все столбцы чётные, проигрышна для того, чей ход. Найдите ход, после которого все столбцы станут чётными; тренер рядом с доской после каждого хода показывает ряды и их ним-сумму.</translation>
    </message>
    <message>
        <source>The leftmost odd column</source>
        <translation>Крайний левый нечётный столбец</translation>
    </message>
    <message>
        <source>When several columns are odd, look at the leftmost of them: the row to take from must have a 1 there. Here the nim-sum is 01111, and only row 1 (9, 01001) has a 1 in the column of 8, so exactly one move wins. Row 1 must become 00110, which is 6: take 3 from row 1.</source>
        <translation>Если нечётных столбцов несколько, смотрите на крайний левый: в ряду, из которого вы берёте, там должна стоять 1. Здесь ним-сумма равна 01111, и только у ряда 1 (9, 01001) есть 1 в столбце восьмёрок, поэтому выигрывает ровно один ход. Ряд 1 должен стать 00110, то есть 6: возьмите 3 из ряда 1.</translation>
    </message>
    <message>
        <source>Five rows</source>
        <translation>Пять рядов</translation>
    </message>
    <message>
        <source>Five rows are played the same way: write each row in binary and make every column even. On 3, 4, 5, 6 and 7 the nim-sum is 00011, and its leftmost 1 is in the column of 2. Three rows have a 1 there, and each gives one winning move: take 3 from row 1, 1 from row 4 or 3 from row 5.</source>
        <translation>Пять рядов играются так же: запишите каждый ряд в двоичной записи и сделайте все столбцы чётными. При 3, 4, 5, 6 и 7 ним-сумма равна 00011, и её крайняя левая 1 стоит в столбце двоек. У трёх рядов там 1, и каждый даёт один выигрышный ход: возьмите 3 из ряда 1, 1 из ряда 4 или 3 из ряда 5.</translation>
    </message>
    <message>
        <source>A large board</source>
        <translation>Большая доска</translation>
    </message>
    <message>
        <source>Rows of up to 30 tokens need five binary digits (30 is 11110), and the rule stays the same: after each of your moves the nim-sum must be 0. The game is long and the computer does not err, so check the columns before every move. The coach (C) shows them whenever you want.</source>
        <translation>Для рядов до 30 фишек нужно пять двоичных цифр (30 — это 11110), а правило остаётся прежним: после каждого вашего хода ним-сумма должна быть 0. Партия длинная, а компьютер не ошибается, поэтому проверяйте столбцы перед каждым ходом. Тренер (C) покажет их, когда захотите.</translation>
    </message>
    <message>
        <source>Last token taker loses</source>
        <translation>Последний ход проигрывает</translation>
    </message>
    <message>
        <source>Now whoever takes the last token loses. While two or more rows hold two or more tokens, nothing changes: leave a nim-sum of 0, here by taking 2 from row 1. Only at the end does the play change: once only one row holds two or more tokens, leave an odd number of rows with one token. The next lessons show that end game.</source>
        <translation>Теперь тот, кто берёт последнюю фишку, проигрывает. Пока в двух или более рядах по две фишки или больше, ничего не меняется: оставляйте ним-сумму 0, здесь — взяв 2 из ряда 1. Игра меняется только в конце: как только две фишки или больше останутся лишь в одном ряду, оставьте нечётное число рядов с одной фишкой. Следующие уроки показывают этот эндшпиль.</translation>
    </message>
    <message>
        <source>The end game</source>
        <translation>Эндшпиль</translation>
    </message>
    <message>
        <source>When at most one row holds two or more tokens, the nim-sum no longer decides: count the rows with one token instead. Leave an odd number of them and nothing else, and the computer will have to take the last token. Here take 5 from row 4 to leave three single tokens; taking all 6, as the nim-sum would, leaves two and loses.</source>
        <translation>Когда две фишки или больше остаются не более чем в одном ряду, ним-сумма больше не решает: считайте вместо неё ряды с одной фишкой. Оставьте их нечётное число и больше ничего, и компьютеру придётся взять последнюю фишку. Здесь возьмите 5 из ряда 4, чтобы осталось три одиночные фишки; если взять все 6, как велит ним-сумма, останутся две, и это проигрыш.</translation>
    </message>
    <message>
        <source>Many single tokens</source>
        <translation>Много одиночных фишек</translation>
    </message>
    <message>
        <source>Rows of one token count in the nim-sum like any other: here the three single tokens give 00001, and rows 4 and 5 cancel out. So any move that takes one token leaves a nim-sum of 0 with two larger rows still on the board: take 1 from any row. When the computer leaves only one row of two or more tokens, count the single tokens and leave an odd number of them.</source>
        <translation>Ряды из одной фишки входят в ним-сумму, как и все остальные: здесь три одиночные фишки дают 00001, а ряды 4 и 5 взаимно уничтожаются. Поэтому любой ход, берущий одну фишку, оставляет ним-сумму 0, и на доске остаются два ряда побольше: возьмите 1 из любого ряда. Когда компьютер оставит только один ряд из двух фишек или больше, сосчитайте одиночные фишки и оставьте их нечётное число.</translation>
    </message>
    <message>
        <source>A large board, last taker loses</source>
        <translation>Большая доска, последний ход проигрывает</translation>
    </message>
    <message>
        <source>A large board where the last taker loses, against a computer that does not err. Play by the nim-sum while two or more rows hold two or more tokens, then count the rows with one token once only one larger row is left. The switch comes once, and playing on by the nim-sum there loses.</source>
        <translation>Большая доска, на которой проигрывает тот, кто берёт последнюю фишку, против компьютера, который не ошибается. Играйте по ним-сумме, пока в двух или более рядах по две фишки или больше, а когда останется лишь один ряд побольше, считайте ряды с одной фишкой. Этот переход случается один раз, и если там продолжить играть по ним-сумме, партия проиграна.</translation>
    </message>
    <message>
        <source>%1. %2, done</source>
        <translation>%1. %2, пройден</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Урок %1: %2</translation>
    </message>
    <message>
        <source> · Lesson %1</source>
        <translation> · Урок %1</translation>
    </message>
    <message>
        <source>Lesson %1 done.</source>
        <translation>Урок %1 пройден.</translation>
    </message>
    <message>
        <source>Not yet: win without a hint or undo to finish the lesson.</source>
        <translation>Пока нет: выиграйте без подсказки и отмены хода, чтобы пройти урок.</translation>
    </message>
    <message>
        <source>Start lesson</source>
        <translation>Начать урок</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>TLessonsWindow</name>
    <message>
        <source>NIM lessons</source>
        <translation>Уроки NIM</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Уроки</translation>
    </message>
    <message>
        <source>Ten questions on boards drawn at random: can the player to move win?</source>
        <translation>Десять вопросов о случайно выбранных досках: может ли выиграть игрок, чей сейчас ход?</translation>
    </message>
</context>
<context>
    <name>TQuizTexts</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Ряды: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can the player to move win?</source>
        <translation>Может ли выиграть игрок, чей сейчас ход?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Верно.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>Не совсем.</translation>
    </message>
    <message>
        <source>Last token taker loses, and at most one row holds two or more tokens: the player to move wins by taking %1 from row %2, which leaves an odd number of rows with one token.</source>
        <translation>Последний ход проигрывает, и две фишки или больше есть не более чем в одном ряду: игрок, чей сейчас ход, выигрывает, взяв %1 из ряда %2, — тогда остаётся нечётное число рядов с одной фишкой.</translation>
    </message>
    <message>
        <source>Last token taker loses, and no row holds two or more tokens: every move leaves an even number of rows with one token, and loses.</source>
        <translation>Последний ход проигрывает, и ни в одном ряду нет двух фишек или больше: любой ход оставляет чётное число рядов с одной фишкой и проигрывает.</translation>
    </message>
    <message>
        <source>The nim-sum is %1, not 0: the player to move wins by taking %2 from row %3.</source>
        <translation>Ним-сумма равна %1, а не 0: игрок, чей сейчас ход, выигрывает, взяв %2 из ряда %3.</translation>
    </message>
    <message>
        <source>Every column is even: every move loses.</source>
        <translation>Все столбцы чётные: любой ход проигрывает.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>Верно: %1 из %2.</translation>
    </message>
    <message>
        <source>Best: %1 of %2.</source>
        <translation>Лучший результат: %1 из %2.</translation>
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
        <translation>Введите число фишек
в каждом ряду
(0 — пропустить ряд).

Или нажмите кнопку
«Случайная доска».</translation>
    </message>
    <message>
        <source>Make a new NIM board</source>
        <translation>Новая доска NIM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Случайная доска</translation>
    </message>
    <message>
        <source>Close the dialog and keep these counts</source>
        <translation>Закрыть окно и оставить эти числа</translation>
    </message>
    <message>
        <source>Token counts</source>
        <translation>Число фишек</translation>
    </message>
    <message>
        <source>The number of tokens of each row; 0 skips the row</source>
        <translation>Число фишек в каждом ряду; 0 — пропустить ряд</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Fill in random token counts</source>
        <translation>Заполнить ряды случайным числом фишек</translation>
    </message>
    <message>
        <source>Pile Nbr</source>
        <translation>Ряд</translation>
    </message>
    <message>
        <source># of tokens</source>
        <translation>Фишек</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message numerus="yes">
        <source>%n game(s) played</source>
        <translation>
            <numerusform>сыграна %n партия</numerusform>
            <numerusform>сыграно %n партии</numerusform>
            <numerusform>сыграно %n партий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted game(s)</source>
        <translation>
            <numerusform>%n партия с помощью</numerusform>
            <numerusform>%n партии с помощью</numerusform>
            <numerusform>%n партий с помощью</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #1: %1</source>
        <translation>Человек №1: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #1 won %n game(s)</source>
        <translation>
            <numerusform>Человек №1 выиграл %n партию</numerusform>
            <numerusform>Человек №1 выиграл %n партии</numerusform>
            <numerusform>Человек №1 выиграл %n партий</numerusform>
        </translation>
    </message>
    <message>
        <source>Human #2: %1</source>
        <translation>Человек №2: %1</translation>
    </message>
    <message numerus="yes">
        <source>Human #2 won %n game(s)</source>
        <translation>
            <numerusform>Человек №2 выиграл %n партию</numerusform>
            <numerusform>Человек №2 выиграл %n партии</numerusform>
            <numerusform>Человек №2 выиграл %n партий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>won %n game(s)</source>
        <translation>
            <numerusform>выиграна %n партия</numerusform>
            <numerusform>выиграно %n партии</numerusform>
            <numerusform>выиграно %n партий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n game(s)</source>
        <translation>
            <numerusform>проиграна %n партия</numerusform>
            <numerusform>проиграно %n партии</numerusform>
            <numerusform>проиграно %n партий</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Сыграно</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграно</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Проиграно</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>С помощью</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Сыгранные партии</translation>
    </message>
    <message>
        <source>A row for each pairing, play type and computer strength. Assisted games, in which a hint, undo or redo was used, are counted apart from the wins and losses.</source>
        <translation>По строке на каждый состав игроков, тип игры и силу компьютера. Партии с помощью, в которых использовались подсказка, отмена или повтор хода, считаются отдельно от побед и поражений.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Clear the record of games, after asking</source>
        <translation>Очистить историю партий (после подтверждения)</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Завершённых партий пока нет.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) finished.</source>
        <translation>
            <numerusform>Завершена %n партия.</numerusform>
            <numerusform>Завершено %n партии.</numerusform>
            <numerusform>Завершено %n партий.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Сброс статистики</translation>
    </message>
    <message>
        <source>Clear the record of every game played? This cannot be undone.</source>
        <translation>Очистить историю всех сыгранных партий? Это действие нельзя отменить.</translation>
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
            <numerusform>%1… и ещё %Ln символ</numerusform>
            <numerusform>%1… и ещё %Ln символа</numerusform>
            <numerusform>%1… и ещё %Ln символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read; the defaults are used, and changes are not saved</source>
        <translation>Не удаётся прочитать %1; используются значения по умолчанию, изменения не сохраняются</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read, and it cannot be moved aside; the defaults are used, and changes are not saved</source>
        <translation>%1 не является файлом настроек, который NIM может прочитать, и его не удаётся отложить в сторону; используются значения по умолчанию, изменения не сохраняются</translation>
    </message>
    <message>
        <source>%1 is not a settings file NIM can read; it is kept as %2, and the defaults are used</source>
        <translation>%1 не является файлом настроек, который NIM может прочитать; он сохранён как %2, используются значения по умолчанию</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) could not be read (%1); their default(s) are used</source>
        <translation>
            <numerusform>не удалось прочитать %n параметр (%1); используется его значение по умолчанию</numerusform>
            <numerusform>не удалось прочитать %n параметра (%1); используются их значения по умолчанию</numerusform>
            <numerusform>не удалось прочитать %n параметров (%1); используются их значения по умолчанию</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown key(s) left as they are (%1)</source>
        <translation>
            <numerusform>%n неизвестный ключ оставлен как есть (%1)</numerusform>
            <numerusform>%n неизвестных ключа оставлены как есть (%1)</numerusform>
            <numerusform>%n неизвестных ключей оставлены как есть (%1)</numerusform>
        </translation>
    </message>
</context>
</TS>
