// The help text. The keys come from MainWindowKeys(), so the help lists exactly the keys the
// main window answers; the controls' captions and items come from game/texts.h, where the window
// takes them; the rest is prose.
#include "ui/help_text.h"

#include "game/texts.h"
#include "ui/key_table.h"

namespace {

// Blanks kept as written: a described text may hold two in a row.
QString Escaped(std::string_view text) {
    const QString escaped = QString::fromUtf8(text).toHtmlEscaped();
    return escaped.contains(u"  "_qs)
               ? QStringLiteral("<span style=\"white-space: pre-wrap\">%1</span>").arg(escaped)
               : escaped;
}

QString Bold(std::string_view text) {
    return QStringLiteral("<b>%1</b>").arg(Escaped(text));
}

// A radio group: its caption in bold and what it chooses, then its items, each in bold with what
// it means.
template <std::size_t Size>
QString RadioGroupHelp(std::string_view caption, const char* chooses,
                       const std::array<std::string_view, Size>& items,
                       const std::array<const char*, Size>& meanings) {
    QString list =
        QStringLiteral("<p>%1 %2:</p>\n<ul>\n").arg(Bold(caption), QString::fromUtf8(chooses));
    for (std::size_t item = 0; item < Size; ++item) {
        list += QStringLiteral("<li>%1: %2</li>\n")
                    .arg(Bold(items[item]), QString::fromUtf8(meanings[item]));
    }
    return list + QStringLiteral("</ul>\n");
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
               "%4%5"
               "<p>The computer plays perfectly unless a weaker level is chosen (see Computer "
               "strength below). It shows its move token by token, half a second "
               "each; the window stays usable meanwhile, but tokens and Take wait for your turn. "
               "The box above Take names the player to move, the move log lists every move, and "
               "the result stands on the board. A change of Players or Play type starts a new "
               "game.</p>\n"

               "<h2>Playing with the mouse</h2>\n"
               "<p>Click the tokens you want to take: they turn silver, and a second click turns "
               "them blue again. Shift-click marks (or unmarks) every token from the last one you "
               "clicked without Shift up to this one. All marked tokens lie in one row: a click in "
               "another row drops the marks of the row before. Press %6 to take the "
               "marked tokens.</p>\n"
               "<p>%7 opens the board setup: type a count for each row, or press "
               "<b>Random Board</b> (0 to 10 tokens a row), then OK. %8 starts "
               "again on the board last set up. Resizing the window also starts a new game.</p>\n"

               "<h2>Playing with the keyboard</h2>\n"
               "<p><b>Tab</b> and <b>Shift+Tab</b> move the keyboard focus between Take, New Game, "
               "Play type, Players, the move log and Restore game. <b>Space</b> presses the "
               "button that has the focus. The <b>arrow keys</b> choose within Players and Play "
               "type (which starts a new game) and move through the move log.</p>\n"
               "<p><b>Hint</b>: H marks the perfect move in your place and says whether it "
               "wins. <b>Undo</b>: Ctrl+Z takes back the last move; against the "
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
               "<b>Shift+F10</b> open a menu with Hint, Undo, Redo, the coach, the computer "
               "strength (a submenu of the levels, the one in play checked), Statistics, Help and "
               "Quit, each with its key.</p>\n"
               "<p>Every key of the game window:</p>\n"
               "%1"

               "<h2>Computer strength</h2>\n"
               "<p>The computer plays at one of four levels: <b>Perfect</b> (the default: it "
               "never errs), <b>Strong</b>, <b>Fair</b> and <b>Beginner</b>. At each of its "
               "moves Strong plays the perfect move 85 times in 100, Fair 60 and Beginner 30; "
               "otherwise it makes a move drawn at random from all the moves allowed. <b>L</b> "
               "chooses the next level and <b>Shift+L</b> the level before; a change of level "
               "starts a new game. The board's menu chooses a level too, under <b>Computer "
               "strength</b>. While the level is not Perfect, the status bar names it, and "
               "a screen reader hears it as each game against the computer starts. A hint always "
               "shows the perfect move, whatever the level.</p>\n"

               "<h2>Statistics</h2>\n"
               "<p>NIM keeps a record of finished games: for each pairing, play type and level, "
               "the games played, won and lost, and apart from these the assisted games, in "
               "which a hint, undo or redo was used. Between two humans, Won and Lost are the "
               "wins of Human #1 and of Human #2. A game counts once, when its result first "
               "appears; a game left for a new one does not count. <b>S</b> (or the board's menu) "
               "opens the Statistics window; its <b>Reset</b> button clears the record after "
               "asking.</p>\n"

               "<h2>What NIM remembers</h2>\n"
               "<p>The record of games is kept in <tt>~/.local/share/NIM/statistics.txt</tt> "
               "(under <tt>$XDG_DATA_HOME</tt> when it is set); the computer strength, whether "
               "the coach is open and shows the winning moves, and the sizes and places of the "
               "help, coach and statistics windows in "
               "<tt>~/.config/NIM/nimgame.conf</tt> (under <tt>$XDG_CONFIG_HOME</tt>). The "
               "pairing, the play type, the window's size and the board are not remembered: "
               "every start is the same.</p>\n"
               "<p>A record NIM cannot read (damaged, cut off, or written by another program or "
               "a newer NIM) is never deleted: it is kept beside, under the same name followed "
               "by <tt>.damaged-</tt> and the date, and a new record starts. NIM says so once, "
               "on standard error and in the Statistics window. When the record cannot be saved "
               "(a folder that cannot be written), the game plays on and says so once. A setting "
               "NIM cannot read gives its default, and standard error names it.</p>\n"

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
        .arg(KeyTable(), version.toHtmlEscaped(), issues,
             RadioGroupHelp(
                 PlayTypeCaption, "decides what the last token means", PlayTypeItems,
                 {"whoever takes the last token wins.", "whoever takes the last token loses."}),
             RadioGroupHelp(PlayersCaption, "chooses who plays", PairingItems,
                            {"two people take turns at the same computer.",
                             "you play the computer, and the computer opens every game.",
                             "you play the computer, and you open every game."}),
             Bold(TakeCaption), Bold(NewGameCaption), Bold(RestoreCaption));
}
