// The help text. The keys come from MainWindowKeys(), so the help lists exactly the keys the
// main window answers; the rest is prose.
#include "ui/help_text.h"

#include "ui/key_table.h"

namespace {

QString Escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString KeyTable() {
    QString rows;
    for (const TKeyBinding& binding : MainWindowKeys()) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(Escaped(binding.KeysLabel), Escaped(binding.Help));
    }
    return QStringLiteral(
               "<table cellpadding=\"3\">\n"
               "<tr><th align=\"left\">Keys</th><th align=\"left\">What they do</th></tr>"
               "\n%1</table>\n")
        .arg(rows);
}

}  // namespace

QString HelpHtml(const QString& version) {
    const QString issues = QString::fromLatin1(IssuesAddress);
    return QStringLiteral(
               "<h1>NIM</h1>\n"
               "<p>Five rows of round tokens lie on the board. The players take turns; a turn "
               "takes one or more tokens from a single row.</p>\n"

               "<h2>The rules</h2>\n"
               "<p><b>Play type</b> decides what the last token means:</p>\n<ul>\n"
               "<li><b>Last token taker wins</b>: whoever takes the last token wins.</li>\n"
               "<li><b>Last token taker loses</b>: whoever takes the last token loses.</li>\n"
               "</ul>\n"
               "<p><b>Players (in play order)</b> chooses who plays:</p>\n<ul>\n"
               "<li><b>Human 1 vs. Human 2</b>: two people take turns at the same "
               "computer.</li>\n"
               "<li><b>Computer vs. Human</b>: you play the computer, and the computer opens "
               "every game.</li>\n"
               "<li><b>Human vs. Computer</b>: you play the computer, and you open every "
               "game.</li>\n</ul>\n"
               "<p>The computer plays perfectly. It shows its move token by token, half a second "
               "each; the window stays usable meanwhile, but tokens and Take wait for your turn. "
               "The box above Take names the player to move, the move log lists every move, and "
               "the result stands on the board. A change of Players or Play type starts a new "
               "game.</p>\n"

               "<h2>Playing with the mouse</h2>\n"
               "<p>Click the tokens you want to take: they turn silver, and a second click turns "
               "them blue again. Shift-click marks (or unmarks) every token from the last one you "
               "clicked without Shift up to this one. All marked tokens lie in one row: a click in "
               "another row drops the marks of the row before. Press <b>Take</b> to take the "
               "marked tokens.</p>\n"
               "<p><b>New Game</b> opens the board setup: type a count for each row, or press "
               "<b>Random Board</b> (0 to 10 tokens a row), then OK. <b>Restore game</b> starts "
               "again on the board last set up. Resizing the window also starts a new game.</p>\n"

               "<h2>Playing with the keyboard</h2>\n"
               "<p><b>Tab</b> and <b>Shift+Tab</b> move the keyboard focus between Take, New Game, "
               "Play type, Players, the move log and Restore game. <b>Space</b> presses the "
               "button that has the focus. The <b>arrow keys</b> choose within Players and Play "
               "type (which starts a new game) and move through the move log.</p>\n"
               "<p><b>Hint</b>: H marks the move the computer would make in your place and says "
               "whether it wins. <b>Undo</b>: Ctrl+Z takes back the last move; against the "
               "computer, it takes back the computer's reply and your move before it. "
               "<b>Redo</b>: Ctrl+Shift+Z or Ctrl+Y makes the moves taken back again.</p>\n"
               "<h2>The coach</h2>\n"
               "<p><b>C</b> opens the coach beside the game, and closes it again. It shows the "
               "position of the player to move: every row and the nim-sum (the rows' sizes "
               "combined by exclusive or) in binary, whether that player can win against perfect "
               "play, every winning move, and how many more moves the game lasts when the winner "
               "ends it as fast as possible. A position is won exactly when some move leaves a "
               "nim-sum of 0; with <b>Last token taker loses</b>, once no more than one row holds "
               "two or more tokens, the winning move leaves an odd number of rows with one token "
               "instead. Check <b>Show winning moves on the board</b> to see the tokens each "
               "winning move takes framed by a square on your turn. While the coach is open, a "
               "screen reader hears the verdict at the end of each move's announcement.</p>\n"
               "<p>A right click on the board or the window's background, the <b>Menu</b> key and "
               "<b>Shift+F10</b> open a menu with Hint, Undo, Redo, the coach, Help and Quit, "
               "each with its key.</p>\n"
               "<p>Every key of the game window:</p>\n"
               "%1"

               "<h2>Unusual input</h2>\n<ul>\n"
               "<li>A row count is a whole number, such as <tt>12</tt>, <tt>+4</tt> or "
               "<tt>-3</tt>, or a hexadecimal one such as <tt>$1F</tt> or <tt>0x1F</tt>. Any other "
               "text, an empty box included, counts as 8 tokens. A count of 0 or less leaves its "
               "row empty.</li>\n"
               "<li>A row holds at most 30 tokens, whatever its count says; the setup grid keeps "
               "the text as you typed it.</li>\n"
               "<li>When every count is 0 or less, no game starts: the board says so, Take does "
               "nothing and the computer does not move.</li>\n"
               "<li>Take with no token marked is not a move: nothing happens and the turn does not "
               "pass. After the end of a game, Take does nothing.</li>\n"
               "<li>Any new game (Restore game, New Game, a change of Players or Play type, a "
               "resize of the window) stops a computer move in progress; nothing of it reaches "
               "the new board.</li>\n"
               "<li>The setup grid keeps what you typed however you close the setup: the next new "
               "game uses it.</li>\n"
               "<li>While the board setup is open, the game window waits: nothing you do to it "
               "counts, and a resize meanwhile starts one new game when the setup closes.</li>\n"
               "<li>A very long count text (a large paste, say) is kept whole; beyond 1,000 "
               "characters it is edited around the cursor, and part of it cannot be "
               "selected.</li>\n"
               "<li>The window cannot be made smaller than its first size, so every control and "
               "token stays visible, unless the screen itself is smaller.</li>\n</ul>\n"

               "<h2>About NIM</h2>\n"
               "<p>NIM, version %2, made by the NIM developers.</p>\n"
               "<p>NIM is free software under the MIT License: you may use, copy, change and share "
               "it; it comes without any warranty.</p>\n"
               "<p>Report a problem at <a href=\"%3\">%3</a>.</p>\n")
        .arg(KeyTable(), version.toHtmlEscaped(), issues);
}
